// Track, obstacles and power-ups: the coin arc.
#include "world/ObjectJumpCurve.h"

#include <cmath>

// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/Speed.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "world/CoinPlacer.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"

// Lays pooled coins on a parabola whose length comes from the runner's jump at the current level
// speed, and moves them when that speed changes. OnActivate places the coins by spacing and
// subscribes to the runner's speed; PositionCoins then spreads the same coins by index.
// OnDeactivate ends the subscription and returns the coins. Without a pool, nothing is laid.
void ObjectJumpCurve::OnCreated() {
  if (!pool) pool = coinplacer::FindPool(poolName, *this);
  if (!pool) return;
  BaseO::OnCreated();
  objs.reserve(coinplacer::kCoinRoom);
}

void ObjectJumpCurve::OnDestroyed() { Unsubscribe(); }

float ObjectJumpCurve::JumpHeight() const {
  const Character* runner = Character::Instance();
  return runner ? runner->jumpHeightNormal : 20.0f;
}

// The slope is the derivative of 4z(1 - z), and the root is the length of the tangent for one unit
// of z. At the top, z = 0.5, the slope is 0 and the result is 1; at take-off and landing it is 0.
float ObjectJumpCurve::InvertedSpeed(float z) {
  const float slope = 4 - 8 * z;
  return NormalizedJumpCurve(z) / std::sqrt(slope * slope + 1);
}

// Without a runner the length is 0, and OnActivate then lays no coins.
float ObjectJumpCurve::JumpLengthAt(float speed) const {
  const Character* runner = Character::Instance();
  return runner ? runner->JumpLength(speed, runner->jumpHeightNormal) : 0.0f;
}

// curveOffset shifts the arc back along the forward axis: 0.5 puts its top above the object's
// place. With a jump height of 20, a ratio of 0.25 gives 0.75 * 20 = 15 units up.
engine::Vector3 ObjectJumpCurve::CalcJumpCurve(float ratio, float speed) const {
  const float length = JumpLengthAt(speed);
  return transform().position() + transform().forward() * (length * (ratio - curveOffset)) +
         transform().up() * (NormalizedJumpCurve(ratio) * JumpHeight());
}

engine::Vector3 ObjectJumpCurve::CalcJumpCurve(float ratio) const {
  const Game* game = Game::Instance();
  return CalcJumpCurve(ratio, game ? game->CurrentLevelSpeed() : 0.0f);
}

void ObjectJumpCurve::OnActivate() {
  if (!pool) return;
  // Tested before the increment, so it reports a second activation that had no deactivation in
  // between.
  if (activation == 1)
    engine::Log::Warning("CoinJumpCurve has been activate twice. " + Utils::GetLongName(&transform()), &object());
  ++activation;
  const Game* game = Game::Instance();
  const float speed = game ? game->CurrentLevelSpeed() : 0.0f;
  const float length = JumpLengthAt(speed);
  if (length > 0 && coinSpacing > 0) {
    // The end is exclusive: length 100, spacing 15 and ratios 0 to 1 give coins at 0, 15 and so on
    // to 90, seven in all. Dividing by length turns the distance into a jump ratio.
    for (float b = length * beginRatio; b < length * endRatio; b += coinSpacing)
      if (SpawnObject* coin = coinplacer::Place(*pool, object(), CalcJumpCurve(b / length, speed)))
        objs.emplace_back(coin);
  } else if (coinSpacing <= 0) {
    engine::Log::Error("A coin arc needs a spacing above 0.", &object());
  }
  // A lambda holding only this stays inside the event's slot: subscribing allocates nothing.
  Unsubscribe();
  if (Character* runner = Character::Instance(); runner && runner->speed) {
    // The Speed object is remembered so that the token is later removed from the object that
    // issued it, even if the runner has changed.
    subscribedSpeed = runner->speed;
    speedToken = subscribedSpeed->OnSpeedChanged.Add([this](float s) { PositionCoins(s); });
  }
}

void ObjectJumpCurve::PositionCoins(float forSpeed) {
  const std::size_t n = objs.size();
  if (n == 0) return;
  // A single coin has no spread: it keeps its place at the start of its stretch.
  if (n == 1) {
    if (objs[0]) objs[0]->transform().setPosition(CalcJumpCurve(beginRatio, forSpeed));
    return;
  }
  // Dividing by n - 1 puts the last coin exactly on the landing: of seven coins, index 3 gets 0.5,
  // the top. A vanished coin still counts in n, so its place stays a gap.
  for (std::size_t i = 0; i < n; ++i)
    if (objs[i])
      objs[i]->transform().setPosition(CalcJumpCurve(static_cast<float>(i) / static_cast<float>(n - 1), forSpeed));
}

void ObjectJumpCurve::Unsubscribe() {
  if (subscribedSpeed && speedToken) subscribedSpeed->OnSpeedChanged.Remove(speedToken);
  subscribedSpeed = nullptr;
  speedToken = 0;
}

void ObjectJumpCurve::OnDeactivate() {
  // Comes before the return, so that a speed change can no longer move coins this arc has given
  // up.
  Unsubscribe();
  // A piece cleared twice (menu, then restart) must not leave the count below zero.
  if (activation > 0) --activation;
  coinplacer::ReturnAll(pool.get(), objs);
}
