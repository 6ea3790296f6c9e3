// Run core: value tweens as routines, on game time or on real time.
#include "core/util/myTween.h"

#include "core/RuntimeReset.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

std::function<void()> myTween::complete;

double myTween::GameClock() { return engine::Time::timeExact(); }
double myTween::RealClock() { return engine::Runtime::Current().time.realtimeSinceStartup; }

void myTween::ForgetCompleteWithTheRuntime() {
  // A completion handler set for one runtime is not heard by the next.
  static bool resetRegistered = false;
  RuntimeReset::Once(resetRegistered, [] { complete = nullptr; });
}

engine::Routine myTween::To(float duration, Callback callback) { return To(duration, 0.0f, 1.0f, std::move(callback)); }

engine::Routine myTween::To(float duration, float startValue, float endValue, Callback callback) {
  ForgetCompleteWithTheRuntime();
  return Run(&GameClock, true, duration, startValue, endValue, std::move(callback));
}

engine::Routine myTween::RealtimeTo(float duration, float startValue, float endValue, Callback callback) {
  return Run(&RealClock, false, duration, startValue, endValue, std::move(callback));
}
