// Run core: value tweens as routines. The chase camera's shake and pulses, the intro pan, coin
// pulls and several effects step one each frame and read the value through its callback.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"
#include "engine/Time.h"

// A callable a tween can call back with its value, other than the std::function of the plain overloads.
template <class F>
concept TweenCallable = std::invocable<F&, float> && !std::is_same_v<std::decay_t<F>, std::function<void(float)>>;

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

  // The same with any callable, kept in the routine's own frame: a lambda holding more than a
  // std::function keeps inline (a coin pull's handles) then costs no allocation of its own.
  template <TweenCallable F>
  static engine::Routine To(float duration, F callback) {
    return To(duration, 0.0f, 1.0f, std::move(callback));
  }
  template <TweenCallable F>
  static engine::Routine To(float duration, float startValue, float endValue, F callback) {
    ForgetCompleteWithTheRuntime();
    return Run(&GameClock, true, duration, startValue, endValue, std::move(callback));
  }

 private:
  static double GameClock();
  static double RealClock();
  static void ForgetCompleteWithTheRuntime();
  // An empty std::function is no callback; any other callable is one.
  template <class F>
  static bool Set(const F& callback) {
    if constexpr (std::is_same_v<F, Callback>)
      return static_cast<bool>(callback);
    else
      return true;
  }

  // The clock is read in double precision, so a tween late in a long session is as smooth as an early one.
  template <class F>
  static engine::Routine Run(double (*clock)(), bool gameTime, float duration, float startValue, float endValue,
                             F callback) {
    const double start = clock();
    const double end = start + duration;
    const bool set = Set(callback);
    for (;;) {
      const double now = clock();
      if (engine::TimeReached(now, end)) break;
      const double progress = std::clamp((now - start) / duration, 0.0, 1.0);
      if (set) callback(startValue + (endValue - startValue) * static_cast<float>(progress));
      co_yield nullptr;
    }
    if (set) callback(endValue);
    if (gameTime && complete) complete();
  }
};
