// Presentation: the jet-pack thruster flame's follower: it keeps up with its target along and
// above the track at once, and trails it sideways.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

class ParticleFollow : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  engine::Handle<engine::SceneObject> Target;
  // Seconds the sideways follow takes to settle.
  float TweenTime = 0.1f;
  float tweenVelocity = 0;
};
