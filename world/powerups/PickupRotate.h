// Track, obstacles and power-ups: the spin of a pickup about its up axis, phased by its place along
// the track so that a line of coins turns as a wave. Coins spin until the runner is past them.
#pragma once

#include <memory>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "world/BaseO.h"

class Character;

// What both spinners share: the turn and the z it is phased by.
class PickupSpinner : public BaseO {
 public:
  // The target's local rotation: (game time x speed + z x rotatePhase) degrees about up.
  void PhasedRotate();
  float Z() const { return z; }

  // The transform to spin; none spins nothing.
  engine::Handle<engine::SceneObject> target;
  // Degrees per second.
  float speed = 180;
  // Degrees per unit of z.
  float rotatePhase = 0.9f;

 protected:
  // The object's world z at activation.
  float z = 0;
};

// The coins' spinner: enabled from activation to deactivation, turned by its coin each frame.
class PickupRotate : public PickupSpinner {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  // The coins' per-frame step: the spin while the runner (none counts as far behind) is less
  // than 50 past the pickup; after that the spinner stays off until the next activation.
  void SpinAheadOf(const Character* runner);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;
};
