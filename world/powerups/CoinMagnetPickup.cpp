// Track, obstacles and power-ups: taking the coin magnet.
#include "world/powerups/CoinMagnetPickup.h"

#include "core/GameStats.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"

void CoinMagnetPickup::NotifyPickup(PickupParticles* particles) {
  CollectStartingAttachment<&CharacterAttachmentCollection::CoinMagnet>(
      GameStats::Instance().coinMagnetsPickups, particles);
}
