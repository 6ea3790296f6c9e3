// Run core: value tweens as routines, on game time or on real time.
#include "core/util/myTween.h"

#include <algorithm>

#include "core/RuntimeReset.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

std::function<void()> myTween::complete;

namespace {
double GameTime() { return engine::Time::timeExact(); }
double RealTime() { return engine::Runtime::Current().time.realtimeSinceStartup; }
}  // namespace

engine::Routine myTween::To(float duration, Callback callback) { return To(duration, 0.0f, 1.0f, std::move(callback)); }

engine::Routine myTween::To(float duration, float startValue, float endValue, Callback callback) {
  // A completion handler set for one runtime is not heard by the next.
  static bool resetRegistered = false;
  RuntimeReset::Once(resetRegistered, [] { complete = nullptr; });
  return Run(&GameTime, true, duration, startValue, endValue, std::move(callback));
}

engine::Routine myTween::RealtimeTo(float duration, float startValue, float endValue, Callback callback) {
  return Run(&RealTime, false, duration, startValue, endValue, std::move(callback));
}

// The clock is read in double precision, so a tween late in a long session is as smooth as an early one.
engine::Routine myTween::Run(double (*clock)(), bool gameTime, float duration, float startValue, float endValue,
                             Callback callback) {
  const double start = clock();
  const double end = start + duration;
  for (;;) {
    const double now = clock();
    if (!(now < end)) break;
    const double progress = std::clamp((now - start) / duration, 0.0, 1.0);
    if (callback) callback(startValue + (endValue - startValue) * static_cast<float>(progress));
    co_yield nullptr;
  }
  if (callback) callback(endValue);
  if (gameTime && complete) complete();
}
