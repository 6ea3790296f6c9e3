// Track, obstacles and power-ups: the spring-shoe state's look-up and stand-in jump.
#include "world/powerups/SpringJump.h"

#include "core/Game.h"
#include "core/Running.h"
#include "core/SceneInstance.h"

namespace {
SceneInstance<SpringJump> instance;
}  // namespace

SpringJump* SpringJump::Instance() { return instance.Get(); }

engine::Routine SpringJump::Begin() {
  if (Game* game = Game::Instance()) game->ChangeState(Running::Instance());
  co_return;
}
