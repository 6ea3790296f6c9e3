// Platform layer: the keyframed float curve: key bookkeeping, automatic tangents and evaluation.
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
  keys_.reserve(keys.size());
  automatic_.reserve(keys.size());
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  AnimationCurve c;
  if (timeStart == timeEnd) {
    c.AddKey(Keyframe{timeStart, valueEnd, 0, 0});
    return c;
  }
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  c.AddKey(Keyframe{timeStart, valueStart, slope, slope});
  c.AddKey(Keyframe{timeEnd, valueEnd, slope, slope});
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  AnimationCurve c;
  if (timeStart == timeEnd) {
    c.AddKey(Keyframe{timeStart, valueEnd, 0, 0});
    return c;
  }
  c.AddKey(Keyframe{timeStart, valueStart, 0, 0});
  c.AddKey(Keyframe{timeEnd, valueEnd, 0, 0});
  return c;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return EaseInOut(timeStart, value, timeEnd, value);
}

int AnimationCurve::AddKey(float time, float value) { return Insert(Keyframe{time, value, 0, 0}, true); }

int AnimationCurve::AddKey(const Keyframe& key) { return Insert(key, false); }

int AnimationCurve::Insert(const Keyframe& key, bool automatic) {
  if (!std::isfinite(key.time)) return -1;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  const auto index = it - keys_.begin();
  keys_.insert(it, key);
  automatic_.insert(automatic_.begin() + index, automatic ? 1 : 0);
  UpdateAutomaticTangents();
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length() || !std::isfinite(key.time)) return -1;
  for (int i = 0; i < length(); ++i)
    if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
  RemoveKey(index);
  return Insert(key, false);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
  automatic_.erase(automatic_.begin() + index);
  UpdateAutomaticTangents();
}

void AnimationCurve::ClearKeys() {
  keys_.clear();
  automatic_.clear();
}

// Slope of the segment from key `from` to the next one.
float AnimationCurve::SegmentSlope(std::size_t from) const {
  const Keyframe& a = keys_[from];
  const Keyframe& b = keys_[from + 1];
  return (b.value - a.value) / (b.time - a.time);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length()) return;
  const auto i = static_cast<std::size_t>(index);
  Keyframe& k = keys_[i];
  float meanSlope = 0;
  if (keys_.size() > 1) {
    if (i == 0)
      meanSlope = SegmentSlope(0);
    else if (i + 1 == keys_.size())
      meanSlope = SegmentSlope(i - 1);
    else
      meanSlope = 0.5f * (SegmentSlope(i - 1) + SegmentSlope(i));
  }
  const float even = 0.5f * (k.inTangent + k.outTangent);
  const float w = std::clamp(weight, 0.0f, 1.0f);
  const float tangent = even + (meanSlope - even) * w;
  k.inTangent = tangent;
  k.outTangent = tangent;
  automatic_[i] = 0;
}

// Automatic tangents are clamped so the curve never overshoots its keys: flat at the end keys (the
// held values continue smoothly), flat at a peak, a valley or the edge of a level stretch, and
// elsewhere the mean of the two segment slopes, limited to three times the gentler one, which
// keeps each segment monotone.
void AnimationCurve::UpdateAutomaticTangents() {
  const std::size_t n = keys_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!automatic_[i]) continue;
    float tangent = 0;
    if (i > 0 && i + 1 < n) {
      const float before = SegmentSlope(i - 1);
      const float after = SegmentSlope(i);
      if (before * after > 0) {
        const float limit = 3.0f * std::min(std::fabs(before), std::fabs(after));
        tangent = std::clamp(0.5f * (before + after), -limit, limit);
      }
    }
    keys_[i].inTangent = tangent;
    keys_[i].outTangent = tangent;
  }
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  if (!(t > first.time)) return first.value;  // also a NaN time
  if (t >= last.time) return last.value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (t - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // h00 = 1 - h01, so the value part reads as a blend that stays within the two key values.
  const float h01 = -2 * s3 + 3 * s2;
  const float h10 = s3 - 2 * s2 + s;
  const float h11 = s3 - s2;
  return a.value + (b.value - a.value) * h01 + span * (h10 * a.outTangent + h11 * b.inTangent);
}

}  // namespace engine
