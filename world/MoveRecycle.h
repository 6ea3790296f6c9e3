// Track, obstacles and power-ups: swings an obstacle from one lane to another and back while its
// piece is laid.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "world/BaseO.h"

class MoveRecycle : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  // One step of the swing; false once it has been stopped.
  bool Move();

  bool Moving() const { return moving; }
  const engine::AnimationCurve& Curve() const { return curve; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  float duration = 1;
  int begin = 0;
  int end = 2;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  // The swing is stepped by the component's own frame step rather than a started routine, so a
  // laying starts no routine and allocates nothing; the steps fall in the same frames.
  engine::AnimationCurve curve;
  bool curveBuilt = false;
  bool moving = false;
  float t = 0;
  engine::Vector3 start;
  std::int64_t lastStepFrame = -1;
};
