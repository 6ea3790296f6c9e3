// Track, obstacles and power-ups: the coin-magnet pickup: starts the magnet, or gives a running one
// its full time again.
#pragma once

#include <memory>

#include "world/powerups/IPickup.h"

class CoinMagnetPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
