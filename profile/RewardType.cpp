// Profile, tables and progression: the name table of the achievement rewards, for the writers
// and the developer tools.
#include "profile/RewardType.h"

const engine::EnumTable<RewardType>& RewardTypeNames() {
  static const engine::EnumTable<RewardType> table{
      {RewardType::Coin, "Coin"},
      {RewardType::Key, "Key"},
      {RewardType::CharacterToken, "CharacterToken"},
      {RewardType::CM, "CM"},
      {RewardType::DS, "DS"},
      {RewardType::DC, "DC"},
      {RewardType::FP, "FP"},
      {RewardType::Notset, "Notset"},
  };
  return table;
}
