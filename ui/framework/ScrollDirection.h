// UI framework: the four ways a row of slots or a sliding panel can run, and none; the slot rows
// and the menu slider share it.
#pragma once

#include <cstdint>

enum class ScrollDirection : std::int32_t {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
  Stationary = 4,
};
