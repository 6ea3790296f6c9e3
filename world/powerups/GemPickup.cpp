// Track, obstacles and power-ups: taking a key.
#include "world/powerups/GemPickup.h"

#include "core/GameStats.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

// Adds one key to the profile through a saturating sum, counts it for the run and pops; a blocked
// pickup changes nothing.
void GemPickup::NotifyPickup(PickupParticles* particles) {
  if (!canPickup) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.amountOfKeys(SaturatingAdd(profile.amountOfKeys(), 1));
  CountOne(GameStats::Instance().gemsPickup);
  CollectWithPowerUpPop(particles);
}
