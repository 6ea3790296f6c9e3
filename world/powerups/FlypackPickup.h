// Track, obstacles and power-ups: the jet-pack pickup: the runner takes off; taken in the air it
// starts the flight afresh.
#pragma once

#include <memory>

#include "world/powerups/IPickup.h"

class FlypackPickup : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
