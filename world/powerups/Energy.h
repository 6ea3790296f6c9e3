// Track, obstacles and power-ups: the race's energy, a pooled pickup that fills the sprint; it
// spins like a coin until the runner is past it.
#pragma once

#include <memory>

#include "engine/Handle.h"
#include "world/powerups/IPickup.h"

class Character;
class PickupRotate;

class Energy : public IPickup {
 public:
  void NotifyPickup(PickupParticles* particles) override;
  // Each frame while handed out by the pool.
  void OnUpdate();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnCreated() override;

 private:
  engine::Handle<Character> character;
  engine::Handle<PickupRotate> rotate;
};
