// Track, obstacles and power-ups: drifts a scenery object with the chase camera's speed and
// scales its model by how far it has drifted sideways.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class CharacterCamera;

class MoveSceneObject : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Vector3 vector;
  float scaleFactor = 1;
  engine::Handle<engine::SceneObject> model;
  float startScale = 1;

 protected:
  void OnFrame() override;

 private:
  engine::Handle<CharacterCamera> followCamera;
  bool searchedCamera = false;
};
