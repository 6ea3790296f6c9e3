// Run core: a critically damped follower of a point, one damped step per axis each frame. The
// running state keeps its camera offsets in one.
#pragma once

#include "engine/Math.h"

class SmoothDampVector3 {
 public:
  SmoothDampVector3(const engine::Vector3& initialValue, float initialSmoothTime)
      : smoothTime(initialSmoothTime), target(initialValue), value(initialValue) {}

  // One damped step per axis over this frame's game time. With no frame time the value and the
  // velocity stand still.
  void Step();

  const engine::Vector3& Value() const { return value; }
  void SetValue(const engine::Vector3& v) { value = v; }
  const engine::Vector3& Target() const { return target; }
  void SetTarget(const engine::Vector3& t) { target = t; }
  const engine::Vector3& Velocity() const { return velocity; }
  void SetVelocity(const engine::Vector3& v) { velocity = v; }
  float SmoothTime() const { return smoothTime; }
  void SetSmoothTime(float t) { smoothTime = t; }

 private:
  float smoothTime;
  engine::Vector3 target;
  engine::Vector3 value;
  engine::Vector3 velocity;
};
