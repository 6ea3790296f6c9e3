// Run core: one touch gesture as the input reads it, from the frame its finger went down.
#pragma once

#include "engine/Math.h"

class Swipe {
 public:
  Swipe() = default;

  // Screen positions in pixels, z 0.
  engine::Vector3 start;
  engine::Vector3 end;
  // Game times in seconds.
  float startTime = 0;
  float endTime = 0;
};
