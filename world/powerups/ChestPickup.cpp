// Track, obstacles and power-ups: taking a silver chest.
#include "world/powerups/ChestPickup.h"

#include "core/GameStats.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "world/powerups/PickupParticles.h"

// Credits one chest to the profile, then records the run's count, effect and score before the base
// class finishes; a chest with canPickup off credits nothing.
void ChestPickup::NotifyPickup(PickupParticles* particles) {
  if (!canPickup) return;
  GameDataInfo::Instance().IncreaseUpgradeAmount(PropType::sliverChest, 1);
  GameStats& stats = GameStats::Instance();
  CountOne(stats.chestPickups);
  if (particles) particles->PickedupPowerUp();
  stats.AddScoreForPickup(PropType::sliverChest);
  IPickup::NotifyPickup(particles);
}
