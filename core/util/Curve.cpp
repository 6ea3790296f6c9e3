// Run core: the three-axis key curve's keys.
#include "core/util/Curve.h"

using engine::Keyframe;
using engine::Vector3;

void Curve::NoteTime(float t) {
  // Two independent tests, because the first key after construction or Clear has to set both
  // limits: a key at 3 gives min 3 and max 3.
  if (t < min_) min_ = t;
  if (t > max_) max_ = t;
}

void Curve::Clear() {
  curveX_.ClearKeys();
  curveY_.ClearKeys();
  curveZ_.ClearKeys();
  max_ = -engine::math::Infinity;
  min_ = engine::math::Infinity;
}

// Each axis gets its key at the same time, so one index names the same key on all three curves,
// which MoveKey and SmoothTangents rely on.
void Curve::AddKey(float t, const Vector3& value) {
  curveX_.AddKey(t, value.x);
  curveY_.AddKey(t, value.y);
  curveZ_.AddKey(t, value.z);
  NoteTime(t);
}

void Curve::AddKey(float t, const Vector3& value, const Vector3& inTangent, const Vector3& outTangent) {
  curveX_.AddKey(Keyframe{t, value.x, inTangent.x, outTangent.x});
  curveY_.AddKey(Keyframe{t, value.y, inTangent.y, outTangent.y});
  curveZ_.AddKey(Keyframe{t, value.z, inTangent.z, outTangent.z});
  NoteTime(t);
}

void Curve::MoveKey(int index, float t, const Vector3& value) {
  MoveKey(index, t, value, Vector3::Zero(), Vector3::Zero());
}

// NoteTime is not called here: moving the last key from 10 to 12 leaves max() at 10.
void Curve::MoveKey(int index, float t, const Vector3& value, const Vector3& inTangent, const Vector3& outTangent) {
  curveX_.MoveKey(index, Keyframe{t, value.x, inTangent.x, outTangent.x});
  curveY_.MoveKey(index, Keyframe{t, value.y, inTangent.y, outTangent.y});
  curveZ_.MoveKey(index, Keyframe{t, value.z, inTangent.z, outTangent.z});
}

void Curve::SmoothTangents(int index, float weight) {
  curveX_.SmoothTangents(index, weight);
  curveY_.SmoothTangents(index, weight);
  curveZ_.SmoothTangents(index, weight);
}
