// Run core: a runner state, whose iterator the game controller steps as the body of a run phase
// and which receives the swipes, double taps and fatal hits of that phase.
#pragma once

#include "core/SwipeDir.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class CharacterState : public engine::Component {
 public:
  // The state's frame-by-frame iterator; the base one waits one frame and ends.
  virtual engine::Routine Begin() { co_yield nullptr; }
  virtual void HandleCriticalHit(bool isShake) {}
  virtual void HandleDoubleTap() {}
  virtual void HandleSwipe(SwipeDir swipeDir) {}
  virtual bool PauseActiveModifiers() const { return false; }
};
