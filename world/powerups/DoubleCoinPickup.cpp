// Track, obstacles and power-ups: taking double coins.
#include "world/powerups/DoubleCoinPickup.h"

#include "core/GameStats.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/DoubleCoins.h"

// Passes the collection's double-coins member and the matching run counter to the shared
// collecting template, which does the rest.
void DoubleCoinPickup::NotifyPickup(PickupParticles* particles) {
  CollectStartingAttachment<&CharacterAttachmentCollection::DoubleCoins>(
      GameStats::Instance().doubleCoinsPickups, particles);
}
