// Run core: a zone of the tutorial track piece: when the runner leaves it, it shows its hint,
// decides whether the hover board may be used, and the last zone ends the tutorial for good.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "world/BaseO.h"

class Character;
class Game;
class Helmet;
class Track;

class Tutorial : public BaseO {
 public:
  // The zone's settings, as the track piece sets them.
  bool displayText = false;
  std::string text;
  bool displayMesh = false;
  float meshDir = 0;
  float time = 1;
  bool allowHelmet = false;
  bool endTutorial = false;

  // The hint arrow: the camera's child "Arrow", found on first use; null when the camera has none.
  engine::SceneObject* Mesh();
  engine::Routine ShowMesh();

  // A new laying of the piece arms the zone again.
  void OnActivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void PlaceArrow(float t);

  engine::Handle<engine::SceneObject> _mesh;
  bool meshSearched = false;
  engine::Handle<Character> character;
  engine::Handle<Game> game;
  engine::Handle<Helmet> helmet;
  engine::Handle<Track> track;
  bool hasInited = false;
};
