// Platform layer: the keyframed float curve behind camera offsets, animation clips, particle
// emission and authored curves: cubic Hermite between keys, end values held at both ends.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key; an infinite slope holds the value to the next key
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; a key at a time that already has one is left out.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::span<const Keyframe> keys);

  // Two keys with the slope of the line as tangents (one key when the times agree).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Two keys with flat tangents: eases out of the start and into the end.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // A key with automatic smooth tangents, which follow its neighbours as keys come and go.
  // Returns the key's index, or -1 when a key already has that time (or the time is not finite).
  int AddKey(float time, float value);
  // A key with the tangents it carries; same result as above.
  int AddKey(const Keyframe& key);
  // Replaces key `index` (its tangents become the given ones); the keys stay sorted. Returns the
  // key's new index, or -1 with nothing changed for a bad index or a time another key holds.
  int MoveKey(int index, const Keyframe& key);
  // Out-of-range indices are ignored.
  void RemoveKey(int index);
  // Room for `keys` keys, so a curve rebuilt in play (a flight's coin trail) grows nothing.
  void Reserve(std::size_t keys) {
    keys_.reserve(keys);
    automatic_.reserve(keys);
  }
  void ClearKeys();
  // Gives key `index` one tangent on both sides, so the curve passes through it smoothly: weight 0
  // evens out its own in and out tangents, weight 1 takes the mean slope of its two segments, and
  // weights between blend the two (clamped to 0..1). The key stops following its neighbours.
  void SmoothTangents(int index, float weight);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

  // Cubic Hermite between the two keys around t; before the first key and after the last the
  // end values hold. One key: its value; no keys: 0. Allocates nothing.
  float Evaluate(float t) const;

 private:
  int Insert(const Keyframe& key, bool automatic);
  float SegmentSlope(std::size_t from) const;
  void UpdateAutomaticTangents();

  std::vector<Keyframe> keys_;
  std::vector<std::uint8_t> automatic_;  // per key: tangents follow the neighbours
};

}  // namespace engine
