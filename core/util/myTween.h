// Run core: value tweens as routines. The chase camera's shake and pulses, the intro pan, coin
// pulls and several effects step one each frame and read the value through its callback.
#pragma once

#include <functional>

#include "engine/Routine.h"

class myTween {
 public:
  using Callback = std::function<void(float)>;

  // Called after a game-time tween ends, when set.
  static std::function<void()> complete;

  // Game-time tween from 0 to 1.
  static engine::Routine To(float duration, Callback callback);
  // Game-time tween: the clock starts at the first step, not at creation; the callback sees
  // `startValue` first, then values growing with elapsed game time, and exactly `endValue` at the
  // last step. A duration of 0 or less gives `endValue` at the first step and ends.
  static engine::Routine To(float duration, float startValue, float endValue, Callback callback);
  // The same on real time (goes on while the time scale is 0); `complete` is not called.
  static engine::Routine RealtimeTo(float duration, float startValue, float endValue, Callback callback);

 private:
  static engine::Routine Run(double (*clock)(), bool gameTime, float duration, float startValue, float endValue,
                             Callback callback);
};
