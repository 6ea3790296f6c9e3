// Track, obstacles and power-ups: the double-score pickup: starts double score, or gives a running
// one its full time again.
#pragma once

#include <memory>

#include "world/powerups/IPickup.h"

class DoubleScoreMultiplierPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
