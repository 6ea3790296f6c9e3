// Profile, tables and progression: what an achievement pays when its reward is collected; the
// free-reward popup turns it into its own kinds.
#pragma once

#include <cstdint>

#include "engine/Json.h"

enum class RewardType : std::int32_t {
  Coin = 0,            // coins
  Key = 1,             // keys
  CharacterToken = 2,  // fragments
  CM = 3,              // coin-magnet upgrade tokens
  DS = 4,              // double-multiplier upgrade tokens
  DC = 5,              // double-coins upgrade tokens
  FP = 6,              // jet-pack upgrade tokens
  Notset = 7,          // nothing
};

// Names in value order.
const engine::EnumTable<RewardType>& RewardTypeNames();
