// Track, obstacles and power-ups: taking the jet pack.
#include "world/powerups/FlypackPickup.h"

#include "core/Game.h"
#include "core/GameStats.h"

void FlypackPickup::NotifyPickup(PickupParticles* particles) {
  if (!canPickup) return;
  CountOne(GameStats::Instance().flypackPickups);
  if (Game* game = Game::Instance()) game->StartFlypack();
  CollectWithPowerUpPop(particles);
}
