// Profile, tables and progression: the character attributes and upgrade-token kinds; a character's
// attribute tiers are indexed by this number, and the names travel in tables and the save file.
#pragma once

#include <cstdint>

#include "engine/Json.h"

enum class AttributeType : std::int32_t {
  CM = 0,  // coin magnet
  DM = 1,  // double multiplier
  DC = 2,  // double coins
  FP = 3,  // jet pack
  NOTSET = 4,
};

// Names in value order.
const engine::EnumTable<AttributeType>& AttributeTypeNames();
