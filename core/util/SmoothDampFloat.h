// Run core: a critically damped follower of one number. The running state's camera heights and
// offsets, and the jet pack's, spring jump's and guard's heights, chase their targets with it.
#pragma once

#include <cmath>

class SmoothDampFloat {
 public:
  SmoothDampFloat(float initialValue, float initialSmoothTime)
      : smoothTime(initialSmoothTime), target(initialValue), value(initialValue) {}

  // One damped step over this frame's game time. With no frame time the value stands still.
  void Step();

  float Value() const { return value; }
  void SetValue(float v) { value = v; }
  float Target() const { return target; }
  void SetTarget(float t) { target = t; }
  float SmoothTime() const { return smoothTime; }
  void SetSmoothTime(float t) { smoothTime = t; }
  float ValueSpeed() const { return valueSpeed; }
  float Delta() const { return std::fabs(value - target); }

 private:
  float smoothTime;  // roughly the seconds the follower takes to reach the target
  float target;
  float value;
  float valueSpeed = 0;  // units per second
};
