// Run core: a race opponent: a runner with the base motion of every runner whose contacts never
// crash it; it climbs onto whatever solid it touches.
#pragma once

#include "core/BasePlayer.h"
#include "engine/Routine.h"

class RacePlayer : public BasePlayer {
 public:
  // The base set-up; takes the Begin of its own opponent state (none without one).
  void Initialize() override;
  void OnCharacterColliderEnter(engine::Collider& collider) override;
  // The base restart; the opponent is active from then on.
  void Restart() override;
  // The base halo, then the race ramp starts again from its minimum.
  void HandleOnHalo(engine::Transform* collider) override;

  bool IsActive() const { return isActive; }

  int nextId = 0;
  float duration = 0;
  // Its opponent state's iterator; the one who moves the opponent steps it.
  engine::Routine running;

 private:
  bool isActive = false;
};
