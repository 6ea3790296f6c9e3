// Track, obstacles and power-ups: the clouds over the track: scattered once along the sky, each
// turned to face the camera while it can be seen.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class Clouds : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnStarted() override;

  float skyLength = 1700;
  float cloudDistance = 200;
  int numberOfClouds = 10;
  float cloudSize = 50;
  // The cloud template's path.
  std::string cloudPrefab;
};

// On the object of the cloud's renderer: the visibility notices switch it on and off.
class Cloud : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnCreated() override;
  void OnFrame() override;
  void OnBecameVisible() override { setEnabled(true); }
  void OnBecameInvisible() override { setEnabled(false); }

  engine::Handle<engine::SceneObject> cameraTransform;
};
