// Track, obstacles and power-ups: taking the spring shoes.
#include "world/powerups/SpringJumpPickup.h"

#include "core/Game.h"
#include "core/GameStats.h"

void SpringJumpPickup::NotifyPickup(PickupParticles* particles) {
  if (!canPickup) return;
  Game* game = Game::Instance();
  // Touched during a flight, it stays where it is, still to be taken.
  if (game && game->IsInFlypackMode()) return;
  CountOne(GameStats::Instance().springJumperPickups);
  if (game) game->StartSpringJump(willShowPickup);
  CollectWithPowerUpPop(particles);
}
