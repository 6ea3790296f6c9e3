// Presentation: the loops and jingles the sound manager can make current.
#pragma once

#include <cstdint>

enum class LoopType : std::int32_t {
  flypack = 0,
  magnet = 1,
  revive = 2,
  unlock = 3,
  endlessStart = 4,
  raceStart = 5,
  chestopen = 6,
  chestshow = 7,
  ingame = 8,
  race = 9,
  none = 10,
};
