// Track, obstacles and power-ups: the per-theme variant.
#include "world/RandomizerHold.h"

#include "core/Game.h"
#include "world/EnvironmentSet.h"
#include "world/TrackPiece.h"

// Asks the environment set for a theme index, passing the piece only outside a race; with neither
// game nor piece it stays 0.
void RandomizerHold::PerformRandomizer(std::vector<engine::SceneObject*>& objects) {
  if (!tp) tp = GetComponentInParent<TrackPiece>();
  int k = 0;
  Game* game = Game::Instance();
  if (game && game->IsInRaceGame())
    k = EnvironmentSet::PerformRandomizer();
  else if (tp)
    k = EnvironmentSet::PerformRandomizer(transform(), *tp);
  // KeepOne would hide every entry for such an index.
  if (k < 0 || k >= static_cast<int>(children.size())) k = 0;
  KeepOne(children, k, objects);
}
