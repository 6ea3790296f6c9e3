// Run core: a three-axis key curve. The running state builds one on entering a tunnel or a
// stair and reads the camera offset from it by distance.
#pragma once

#include <cstddef>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"

class Curve {
 public:
  // Three empty curves; values before the first and after the last key hold the end keys' values.
  Curve() = default;

  // Keys with automatic smooth tangents; a key at a time that already has one is left out, but
  // the time still counts for min and max.
  void AddKey(float t, const engine::Vector3& value);
  void AddKey(float t, const engine::Vector3& value, const engine::Vector3& inTangent,
              const engine::Vector3& outTangent);
  // Replaces key `index` on each axis (flat tangents in the first form); min and max stay.
  void MoveKey(int index, float t, const engine::Vector3& value);
  void MoveKey(int index, float t, const engine::Vector3& value, const engine::Vector3& inTangent,
               const engine::Vector3& outTangent);
  void SmoothTangents(int index, float weight);
  // No keys again, with min and max unset; the curves keep their room, so the next keys need none.
  void Clear();
  // Room for `keys` keys on each axis, so that keys added later allocate nothing.
  void Reserve(std::size_t keys) {
    curveX_.Reserve(keys);
    curveY_.Reserve(keys);
    curveZ_.Reserve(keys);
  }

  engine::Vector3 Evaluate(float t) const {
    return {curveX_.Evaluate(t), curveY_.Evaluate(t), curveZ_.Evaluate(t)};
  }

  // Scene-view debug lines; there is no scene view headless, so nothing is drawn.
  void DrawGizmos(const engine::Color& colour) const {}

  const engine::AnimationCurve& curveX() const { return curveX_; }
  const engine::AnimationCurve& curveY() const { return curveY_; }
  const engine::AnimationCurve& curveZ() const { return curveZ_; }
  // The largest and smallest key time added through AddKey (minus and plus infinity before any).
  float max() const { return max_; }
  float min() const { return min_; }

 private:
  void NoteTime(float t);

  engine::AnimationCurve curveX_, curveY_, curveZ_;
  float max_ = -engine::math::Infinity;
  float min_ = engine::math::Infinity;
};
