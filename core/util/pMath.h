// Run core: small curves of one number: the bell of the lane-change tilt, a clamped remap and a
// square wave.
#pragma once

#include <cmath>

#include "engine/Math.h"

class pMath {
 public:
  // 0 at x = 0 and x = 1, 1 at x = 0.5, smooth in between.
  static float Bell(float x) {
    const float t = engine::math::Clamp(1.0f - 2.0f * std::fabs(x - 0.5f), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  }
  // x from xFrom..xTo mapped onto yFrom..yTo, clamped. An empty range is a step at xTo.
  static float Lerp(float xFrom, float xTo, float x, float yFrom, float yTo) {
    if (xFrom == xTo) return x >= xTo ? yTo : yFrom;
    return yFrom + (yTo - yFrom) * engine::math::Clamp((x - xFrom) / (xTo - xFrom), 0.0f, 1.0f);
  }
  // 1 in the upper half of every unit interval, else 0.
  static float Square(float x) { return x - std::floor(x) >= 0.5f ? 1.0f : 0.0f; }
};
