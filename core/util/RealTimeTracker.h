// Run core: real time and the real frame delta, readable while the game is paused. The
// leaderboard clock, the ranking screen and the slide-in banners time themselves on it.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class RealTimeTracker : public engine::Component {
 public:
  // Real time since start-up as of the last frame step; makes the tracker when there is none.
  static float time();
  // Unscaled length of the last frame, 0..1 s; makes the tracker when there is none.
  static float deltaTime();
  // Makes the tracker on a "_RealTimeTracker" object that survives scene loads.
  static void Spawn();

  void OnFrame() override;

 private:
  static RealTimeTracker& Live();

  static engine::Handle<RealTimeTracker> mInst;
  float mRealDelta = 0;
  // Kept in double precision: late in a long session a float clock would blur the frame delta.
  double mRealTime = 0;
};
