// Profile, tables and progression: a reward waiting in the profile to be paid out and celebrated,
// with the compact text form the save file keeps it in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"
#include "profile/Helmets.h"
#include "profile/PropType.h"
#include "world/powerups/Helmet.h"

// What a reward gives.
enum class CelebrationRewardType : std::int32_t {
  coins = 0,
  keys = 1,
  AttributeToken = 2,
  powerup = 3,
  fragment = 4,
  _notset = 5,
  character = 6,
  helmet = 7,
  highscore = 8,
};

// What produced a reward.
enum class CelebrationRewardOrigin : std::int32_t {
  Notset = 0,
  CharacterUnlock = 1,
  HelmetUnlock = 2,
  NewHighScore = 3,
};

const engine::EnumTable<CelebrationRewardType>& CelebrationRewardTypeNames();
const engine::EnumTable<CelebrationRewardOrigin>& CelebrationRewardOriginNames();

struct CelebrationReward {
  static constexpr int FieldCount = 12;

  // Twelve fields, each followed by ",": enumerations by name, numbers in decimal.
  std::string ToString() const;
  // Resets, then reads the twelve fields in order. A text of fewer than twelve fields leaves the
  // reset values (and is true); a field that does not parse gives false, with the reset values.
  bool PopulateFromString(std::string_view text);
  void ResetToDefaultValues();

  bool operator==(const CelebrationReward&) const = default;

  // A new record is all zeros but its rank; its makers set what they need.
  ::CelebrationRewardOrigin CelebrationRewardOrigin = ::CelebrationRewardOrigin::Notset;
  CelebrationRewardType rewardType = CelebrationRewardType::coins;
  std::int32_t amount = 0;
  Characters::CharacterType characterType = Characters::CharacterType::vunto;
  std::int32_t characterThemeIndex = 0;
  Helmets::HelmType helmType = Helmets::HelmType::notset;
  Helmet::HelmAbility helmPower = Helmet::HelmAbility::None;
  PropType powerupType = PropType::flypack;
  AttributeType attributeTokenType = AttributeType::CM;
  std::int32_t rank = 1;
  std::int32_t score = 0;
  std::int64_t Uid = 0;  // identity of the reward in the pending list
};
