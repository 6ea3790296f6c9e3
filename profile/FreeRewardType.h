// Profile, tables and progression: the kinds of reward the free-reward popup pays (daily
// awards, achievement rewards, rewarded-video bonuses).
#pragma once

#include <cstdint>

enum class FreeRewardType : std::int32_t {
  notset = 0,
  coins = 1,
  keys = 2,
  viewcoins = 3,  // coins for a rewarded video
  viewkeys = 4,   // keys for a rewarded video
  doublecoins = 5,
  headsprint = 6,
  scorebooster = 7,
  characterToken = 8,  // fragments
  cm = 9,              // coin-magnet upgrade tokens
  dc = 10,             // double-coins upgrade tokens
  ds = 11,             // double-multiplier upgrade tokens
  fp = 12,             // jet-pack upgrade tokens
};
