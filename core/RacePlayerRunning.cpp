// Run core: the race opponent's runner state: a wait, one settling step down onto the ground,
// then nothing but waits.
#include "core/RacePlayerRunning.h"

#include "core/Game.h"
#include "core/SceneInstance.h"

namespace {
SceneInstance<RacePlayerRunning> instance;
constexpr float kSettleDrop = 2;
}  // namespace

RacePlayerRunning* RacePlayerRunning::Instance() { return instance.Get(); }

void RacePlayerRunning::OnCreated() { game.reset(Game::Instance()); }

engine::Routine RacePlayerRunning::Begin() {
  co_yield nullptr;
  // A controller switched off (or gone) is not moved: the move would only be refused.
  if (engine::CharacterController* body = characterController.get();
      body && body->enabled() && body->object().activeInHierarchy())
    body->Move({0, -kSettleDrop, 0});
  for (;;) co_yield nullptr;
}
