// Track, obstacles and power-ups: the key on the track, shown to the player as a gem: one more key
// in the profile.
#pragma once

#include <memory>

#include "world/powerups/IPickup.h"

class GemPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
