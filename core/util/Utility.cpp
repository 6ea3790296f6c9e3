// Run core: the small helpers' versions, digits and layers.
#include "core/util/Utility.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace {

// Compares dotted version texts, counts decimal digits and sets the layer of an object tree.
// Version parts are parsed as 32-bit numbers but kept in 64 bits, so the comparison can subtract
// any two of them without overflow.
std::vector<std::int64_t> VersionParts(std::string_view version) {
  std::vector<std::int64_t> parts;
  for (const std::string& part : engine::Split(version, ".")) {
    const auto number = engine::ParseInt32(part);
    if (!number)
      engine::Log::Error("Version part '" + part + "' of '" + std::string(version) + "' is not a number");
    parts.push_back(number.value_or(0));
  }
  return parts;
}

}  // namespace

std::int32_t Utility::CompareVersions(std::string_view leftVersion, std::string_view rightVersion) {
  const std::vector<std::int64_t> left = VersionParts(leftVersion);
  const std::vector<std::int64_t> right = VersionParts(rightVersion);
  const std::size_t n = std::max(left.size(), right.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Padding the shorter version with zeros makes "1.2" equal to "1.2.0". Parts compare as
    // numbers, not as text, so "1.10" against "1.9" gives 10 - 9 = 1.
    const std::int64_t l = i < left.size() ? left[i] : 0;
    const std::int64_t r = i < right.size() ? right[i] : 0;
    if (l != r) {
      // The difference of two int32 parts can leave the int32 range; its sign is what counts.
      return static_cast<std::int32_t>(std::clamp<std::int64_t>(l - r, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    }
  }
  return 0;
}

std::int32_t Utility::NumberOfDigits(std::int32_t n) {
  // Widened before the sign is dropped, because the smallest int32 has no positive counterpart in
  // 32 bits.
  std::int64_t v = n;
  if (v < 0) v = -v;
  std::int32_t digits = 1;
  while (v >= 10) {
    v /= 10;
    ++digits;
  }
  return digits;
}

void Utility::SetLayerRecursively(engine::Transform* transform, std::int32_t layer) {
  // Only the outermost call can meet a null here; the recursion passes addresses of existing child
  // transforms.
  if (!transform) return;
  engine::SceneObject& object = transform->object();
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) SetLayerRecursively(&object.child(i).transform(), layer);
}
