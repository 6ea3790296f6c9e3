// Track, obstacles and power-ups: the straight coin line.
#include "world/ObjectLine.h"

// Character.h needs the piece type complete.
#include "world/TrackPiece.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "world/CoinPlacer.h"
#include "world/LineManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"

// Lays pooled coins at even steps along the object's forward axis and keeps their handles until
// they go back. A line above the height limit also registers with the LineManager, which can then
// hide, show or empty it from outside. Without a pool, creation stops early and activation does
// nothing.
void ObjectLine::OnCreated() {
  pool = coinplacer::FindPool(poolName, *this);
  if (!pool) return;
  BaseO::OnCreated();
  lineManager = LineManager::Instance();
  activeobjs.reserve(coinplacer::kCoinRoom);
}

bool ObjectLine::IsHighLine() const { return transform().position().y > topLevelHight; }

void ObjectLine::OnActivate() {
  if (!pool) return;
  if (spacing <= 0) {
    engine::Log::Error("A coin line needs a spacing above 0.", &object());
    return;
  }
  const engine::Vector3 start = transform().position();
  const engine::Vector3 forward = transform().forward();
  // The far end is exclusive: length 100 and spacing 15 give seven coins, from 0 to 90.
  for (float d = 0; d < length; d += spacing)
    if (SpawnObject* coin = coinplacer::Place(*pool, object(), start + forward * d)) activeobjs.emplace_back(coin);
  if (!IsHighLine()) return;
  // The flag keeps a repeated activation from entering the line twice.
  if (lineManager && !listed) {
    lineManager->AddLine(*this);
    listed = true;
  }
  const Character* runner = Character::Instance();
  const Game* game = Game::Instance();
  const bool runnerBelow = runner && runner->transform().position().y < topLevelHight;
  // Hiding comes after listing, so a line that starts hidden can still be shown through the
  // manager.
  if (runnerBelow || (game && game->IsInFlypackMode())) ToggleCoinVisibility(false);
}

void ObjectLine::OnDeactivate() {
  if (listed && lineManager) lineManager->RemoveLine(*this);
  // Cleared even when the manager is gone, so the next laying can register again.
  listed = false;
  RemoveCoins();
}

void ObjectLine::ToggleCoinVisibility(bool active) {
  for (auto& coin : activeobjs) {
    if (!coin) continue;
    if (active)
      coin->Activate();
    else
      coin->Deactivate();
  }
}

// Can run twice for one laying: from LineManager::ClearTopLevelLines, then again when the piece is
// deactivated.
void ObjectLine::RemoveCoins() { coinplacer::ReturnAll(pool.get(), activeobjs); }
