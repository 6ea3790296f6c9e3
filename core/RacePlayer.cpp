// Run core: the race opponent's set-up, its contacts (never a crash: it climbs), its restart
// and its halo.
#include "core/RacePlayer.h"

#include "core/Game.h"
#include "core/RacePlayerRunning.h"
#include "core/Speed.h"
#include "core/util/Layers.h"
#include "engine/SceneObject.h"

namespace {
// How far above a solid's top a climbing opponent is put.
constexpr float kClimbClearance = 1;
}  // namespace

void RacePlayer::Initialize() {
  BasePlayer::Initialize();
  nextId = 0;
  RacePlayerRunning* state = GetComponent<RacePlayerRunning>();
  running = state ? state->Begin() : engine::Routine();
}

void RacePlayer::OnCharacterColliderEnter(engine::Collider& collider) {
  const Game* g = game.get();
  if (!g || !g->IsInGame.Value() || !g->IsInRaceGame() || stopColliding) return;
  const engine::SceneObject& other = collider.object();
  if (layers && other.layer() == layers->KeepOnHelmet) return;
  const int defaultLayer = layers ? layers->Default : 0;
  if (collider.isTrigger()) {
    if (other.layer() == defaultLayer && ControllerGrounded()) IsGrounded.SetValue(true);
    return;
  }
  // No crash for an opponent: it climbs.
  engine::Vector3 p = transform().position();
  p.y = collider.bounds().Max().y + kClimbClearance;
  transform().setPosition(p);
}

void RacePlayer::Restart() {
  BasePlayer::Restart();
  isActive = true;
}

void RacePlayer::HandleOnHalo(engine::Transform* collider) {
  BasePlayer::HandleOnHalo(collider);
  if (Speed* runSpeed = speed.get()) runSpeed->ActivateHalo();
}
