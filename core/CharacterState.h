// Run core: a runner state, whose iterator the game controller steps as the body of a run phase
// and which receives the swipes, double taps and fatal hits of that phase.
#pragma once

#include "core/SwipeDir.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class CharacterCamera;

class CharacterState : public engine::Component {
 public:
  // The state's frame-by-frame iterator; the base one waits one frame and ends.
  virtual engine::Routine Begin() { co_yield nullptr; }
  virtual void HandleCriticalHit(bool isShake) {}
  virtual void HandleDoubleTap() {}
  virtual void HandleSwipe(SwipeDir swipeDir) {}
  virtual bool PauseActiveModifiers() const { return false; }

 protected:
  // A state's camera offset from the runner is authored for a 9:16 portrait screen: its z is
  // fitted to the screen's aspect (width over height) once, the first time this is called.
  void FitCameraOffsetToScreen(engine::Vector3& cameraOffset, const CharacterCamera* chase);

 private:
  bool cameraOffsetFitted = false;
};
