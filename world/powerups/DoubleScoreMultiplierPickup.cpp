// Track, obstacles and power-ups: taking double score.
#include "world/powerups/DoubleScoreMultiplierPickup.h"

#include "core/GameStats.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/DoubleScore.h"

// Passes the collection's double-score member and the double-multiplier counter to the shared
// collecting template, which does the rest of the work.
void DoubleScoreMultiplierPickup::NotifyPickup(PickupParticles* particles) {
  CollectStartingAttachment<&CharacterAttachmentCollection::DoubleScore>(
      GameStats::Instance().doubleMultiplierPickups, particles);
}
