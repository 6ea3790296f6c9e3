// Track, obstacles and power-ups: the silver chest on the track: one more chest in the holder, and
// a pickup score.
#pragma once

#include <memory>

#include "world/powerups/IPickup.h"

class ChestPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
