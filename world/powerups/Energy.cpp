// Track, obstacles and power-ups: taking the race's energy.
#include "world/powerups/Energy.h"

// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/GameStats.h"
#include "world/SpawnObject.h"
#include "world/powerups/PickupParticles.h"
#include "world/powerups/PickupRotate.h"

// Adds one energy to the run statistics when taken, shows the effect if there are particles, and
// ends in the base pickup's handling. OnCreated has to come first: it subscribes OnUpdate and
// finds the runner and the spin part used there.
void Energy::OnCreated() {
  SpawnObject& spawned = HearPoolNotices();
  character.reset(Character::Instance());
  spawned.onUpdate.Add(this, &Energy::OnUpdate);
  rotate.reset(GetComponent<PickupRotate>());
}

void Energy::OnUpdate() {
  if (PickupRotate* spin = rotate.get()) spin->SpinAheadOf(character.get());
}

void Energy::NotifyPickup(PickupParticles* particles) {
  if (!canPickup) return;
  GameStats& stats = GameStats::Instance();
  stats.energy = stats.energy + 1;
  if (particles) particles->PickedupEnergy();
  IPickup::NotifyPickup(particles);
}
