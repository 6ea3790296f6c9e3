// Run core: the four directions of a swipe, as the input hands them to the runner states.
#pragma once

#include <cstdint>

enum class SwipeDir : std::int32_t {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
  None = 4,
};
