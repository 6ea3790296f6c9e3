// Run core: small helpers: the upward search for a track piece, version texts, digit counts and
// layers of whole hierarchies.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/Utils.h"

class Utility {
 public:
  // The first T on `transform`'s object or its nearest ancestor that has one.
  template <class T>
  static T* GetTypeFromParent(const engine::Transform* transform) {
    return Utils::FindComponentInThisOrParents<T>(transform);
  }
  // Dotted versions part by part as integers, a missing part counting 0: left − right at the
  // first difference, else 0. A part that is not a number logs an error and counts 0.
  static std::int32_t CompareVersions(std::string_view leftVersion, std::string_view rightVersion);
  // Decimal digits without the sign; 1 for 0.
  static std::int32_t NumberOfDigits(std::int32_t n);
  // The object and, depth first, all its descendants.
  static void SetLayerRecursively(engine::Transform* transform, std::int32_t layer);
};
