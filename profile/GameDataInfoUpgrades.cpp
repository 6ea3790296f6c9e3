// Profile, tables and progression: the consumable items the player holds (hover-board uses,
// head starts, score boosters, stored silver chests) and the power-up parameters the run reads.
#include <algorithm>

#include "engine/Log.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"
#include "profile/Upgrades.h"

// The gate for the amount methods below: other kinds are never looked up, so they read as 0 and
// can't be stored through them.
bool GameDataInfo::IsConsumable(PropType kind) {
  return kind == PropType::helmet || kind == PropType::headsprint || kind == PropType::sliverChest ||
         kind == PropType::scorebooster;
}

std::int32_t GameDataInfo::GetUpgradeAmount(PropType kind) const {
  const std::int32_t* owned = IsConsumable(kind) ? _upgradeAmounts.Find(kind) : nullptr;
  return owned ? *owned : 0;
}

// A negative amount is accepted and lowers the holding, but never below 0. Listeners are told even
// when the floor or the chest limit leaves the number unchanged.
void GameDataInfo::IncreaseUpgradeAmount(PropType kind, std::int32_t amount) {
  std::int32_t* owned = IsConsumable(kind) ? _upgradeAmounts.Find(kind) : nullptr;
  if (!owned) {
    engine::Log::Error("Trying to increase upgrade amount for a non-consumable");
    return;
  }
  *owned = std::max(SaturatingAdd(*owned, amount), 0);
  // One chest may wait beside a full holder.
  if (kind == PropType::sliverChest)
    *owned = std::clamp(*owned, 0, std::max(SaturatingAdd(_sliverChestContainerCount, 1), 0));
  _dirty = true;
  onPowerupAmountChanged.Raise();
}

// Takes exactly one item and returns whether it did; the caller should grant the effect only on
// true. On false nothing changes and no event is raised.
bool GameDataInfo::UseUpgrade(PropType kind) {
  std::int32_t* owned = IsConsumable(kind) ? _upgradeAmounts.Find(kind) : nullptr;
  if (!owned) return false;
  // A use of something not owned would leave a debt the next gain silently pays off.
  if (*owned <= 0) {
    engine::Log::Warning("GameDataInfo: a " + std::string(PropTypeNames().NameOf(kind)) +
                         " was used, but none is owned");
    return false;
  }
  --*owned;
  _dirty = true;
  onPowerupAmountChanged.Raise();
  return true;
}

// Sets the number directly, without the chest limit, the dirty mark or the event that
// IncreaseUpgradeAmount applies. Kinds that are not consumable are ignored.
void GameDataInfo::SetUpgradeAmount(PropType kind, std::int32_t number) {
  if (std::int32_t* owned = IsConsumable(kind) ? _upgradeAmounts.Find(kind) : nullptr) *owned = std::max(number, 0);
}

bool GameDataInfo::HasRoomForSliverChest() const {
  // Uses the same limit as IncreaseUpgradeAmount: with 3 containers there is room while 3 or fewer
  // chests are held, and none at 4. The two must change together.
  return GetUpgradeAmount(PropType::sliverChest) < SaturatingAdd(_sliverChestContainerCount, 1);
}

bool GameDataInfo::CheckCanShowHelmetPopup() const {
  if (GetUpgradeAmount(PropType::helmet) > 0) return false;
  // Whole UTC days are compared, not 24 hours: a popup shown late on the 5th may show again from
  // the start of the 6th, provided no helmet is held.
  return engine::WallClock::UtcToday() >= _lastShowHelmetPopupDate.Date().AddDays(1);
}

void GameDataInfo::HasShowHelmetPopup() { Always(_lastShowHelmetPopupDate, engine::WallClock::UtcToday()); }

float GameDataInfo::GetPowerupDuration(Characters::CharacterType character, PropType kind) const {
  const AttributeType attribute = ConvertPropTypeToAttributeType(kind);
  // Kinds with no matching attribute use tier 0, whatever the character has upgraded.
  const int tier = attribute == AttributeType::NOTSET ? 0 : GetTiersOfCurrentCharacter(character, attribute);
  return Upgrades::GetDuration(kind, tier);
}

float GameDataInfo::GetPowerupSpeed(PropType kind) const { return Upgrades::GetSpeed(kind); }

float GameDataInfo::GetPowerupLandSpeed(PropType kind) const { return Upgrades::GetLandSpeed(kind); }
