// Platform services: the ids of the rewarded videos; a caller asks for a video with its id and
// every ad event carries the id of the video last asked for.
#pragma once

#include <cstdint>

enum class RewardAdId : std::int32_t {
  FreeReward = 0,
  FreeGemsTimed = 1,
  FreeCoinsTimed = 2,
  SaveMe = 3,
  CopperChest = 4,
  RaceDoubleCoins = 5,
  DoubleCoins = 6,
  ShortageTopUp = 7,
  FreeAttribute = 8,
  FreeHelmet = 9,
  CharacterVideo = 10,
};
