// Track, obstacles and power-ups: the jet-pack state's look-up and stand-in flight.
#include "world/powerups/Flypack.h"

#include "core/Game.h"
#include "core/Running.h"
#include "core/SceneInstance.h"

namespace {
SceneInstance<Flypack> instance;
}  // namespace

Flypack* Flypack::Instance() { return instance.Get(); }

engine::Routine Flypack::Begin() {
  if (Game* game = Game::Instance()) game->ChangeState(Running::Instance());
  co_return;
}
