// Track, obstacles and power-ups: the spring-shoe pickup: the runner springs into a long jump; it
// cannot be taken during a jet-pack flight.
#pragma once

#include <memory>

#include "world/powerups/IPickup.h"

class SpringJumpPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Whether the jump shows a pickup beyond its landing point.
  bool willShowPickup = true;
};
