// Profile, tables and progression: opening the chest the screens show and paying its items.
#include "profile/ChestScreenManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

// Turns the grade selected in chestTypeOfOpened into a drawn outcome, and a drawn outcome into
// payments to the profile. OpenChest counts the opening and draws but pays nothing; the caller
// hands its result to PayPrize. Amounts are drawn only at payout, so paying the same outcome twice
// can give different amounts.
std::optional<Chest::PrizeEntry> ChestScreenManager::OpenChest() {
  switch (chestTypeOfOpened) {
    case Chest::Type::Copper:
    case Chest::Type::Sliver:
    case Chest::Type::Gold:
      return Chest::Roll(chestTypeOfOpened);
  }
  engine::Log::Warning("ChestScreenManager: there is no chest of kind " +
                       engine::ToText(static_cast<std::int32_t>(chestTypeOfOpened)) + " to open");
  return std::nullopt;
}

std::int32_t ChestScreenManager::DrawAmount(const Chest::Entry& entry) {
  const std::int32_t low = std::min(entry.min, entry.max);
  const std::int32_t high = std::max(entry.min, entry.max);
  // A range of 5 to 2 is drawn as 2 up to but excluding 6; the saturating step keeps the upper
  // bound from wrapping.
  return std::max(engine::Random::Range(low, SaturatingAdd(high, 1)), 0);
}

void ChestScreenManager::PayPrize(const Chest::PrizeEntry& prize) {
  GameDataInfo& profile = GameDataInfo::Instance();
  for (const Chest::Entry& entry : prize.entries)
    profile.PayReward(entry.itemType, DrawAmount(entry), entry.propType, entry.upgradeTokenType);
}
