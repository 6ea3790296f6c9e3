// Track, obstacles and power-ups: plays its object's animation only while its track piece is
// laid (waving signals, swinging barriers).
#pragma once

#include <memory>

#include "engine/Handle.h"
#include "world/BaseO.h"

namespace engine {
class Animation;
}

class AnimationActivator : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Enables the player and plays its default clip (when it has one); the reverse stops it.
  static void Start(engine::Animation& anim);
  static void Halt(engine::Animation& anim);

 protected:
  void OnCreated() override;

 private:
  engine::Handle<engine::Animation> anim;
};
