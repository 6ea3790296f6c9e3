// Platform layer: a half-line in world space, as cameras cast it through a screen point and
// physics queries take it.
#pragma once

#include "engine/Math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length (a zero direction stays zero)
  Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
