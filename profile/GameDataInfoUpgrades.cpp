// Profile, tables and progression: the consumable items the player holds (hover-board uses,
// head starts, score boosters, stored silver chests).
#include <algorithm>

#include "engine/Log.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

namespace {
bool IsConsumable(PropType kind) {
  return kind == PropType::helmet || kind == PropType::headsprint || kind == PropType::sliverChest ||
         kind == PropType::scorebooster;
}
}  // namespace

void GameDataInfo::IncreaseUpgradeAmount(PropType kind, std::int32_t amount) {
  std::int32_t* owned = IsConsumable(kind) ? _upgradeAmounts.Find(kind) : nullptr;
  if (!owned) {
    engine::Log::Error("Trying to increase upgrade amount for a non-consumable");
    return;
  }
  *owned = SaturatingAdd(*owned, amount);
  // One chest may wait beside a full holder.
  if (kind == PropType::sliverChest)
    *owned = std::clamp(*owned, 0, std::max(SaturatingAdd(_sliverChestContainerCount, 1), 0));
  _dirty = true;
  onPowerupAmountChanged.Raise();
}
