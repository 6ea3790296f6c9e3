// Profile, tables and progression: the kinds of power-up and item that the pickups, the upgrades
// table and the profile's consumable counts share; they travel by name in tables and the save file.
#pragma once

#include <cstdint>

#include "engine/Json.h"

enum class PropType : std::int32_t {
  flypack = 0,
  coinmagnet = 1,
  doubleMultiplier = 2,
  doubleCoins = 3,
  scorebooster = 4,
  headsprint = 5,
  helmet = 6,
  sliverChest = 7,
  gem = 8,
  letters = 9,
  _notset = 10,
  copperChest = 11,
  goldChest = 12,
};

// Names in value order.
const engine::EnumTable<PropType>& PropTypeNames();
