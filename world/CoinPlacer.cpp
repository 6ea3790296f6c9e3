// Track, obstacles and power-ups: shared steps of the coin placers.
#include "world/CoinPlacer.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"

namespace coinplacer {

// Looks up a coin pool once for a placer, then moves coins from that pool to a place under the
// placer's piece and back again. The caller holds the pool pointer and the coin handles between
// these calls.
SpawnPool* FindPool(const std::string& poolName, engine::Component& placer) {
  PoolManager* manager = PoolManager::Instance();
  SpawnPool* pool = manager ? manager->GetSpawnPool(poolName) : nullptr;
  if (!pool) {
    engine::Log::Warning("The PoolManager has not a " + poolName + " spawnPool!!!", &placer.object());
    return nullptr;
  }
  engine::SceneObject& holder = placer.object();
  holder.ReserveChildren(holder.childCount() + kCoinRoom);
  return pool;
}

SpawnObject* Place(SpawnPool& pool, engine::SceneObject& parent, const engine::Vector3& position) {
  SpawnObject* coin = pool.Get();
  if (!coin) return nullptr;
  coin->object().SetParent(&parent);
  coin->transform().setPosition(position);
  // Activated last, so the coin already has its parent and position when its own code runs.
  coin->Activate();
  return coin;
}

void ReturnAll(SpawnPool* pool, std::vector<engine::Handle<SpawnObject>>& coins) {
  for (auto& c : coins)
    if (c) c->Deactivate();
  // Handles that no longer resolve are not deactivated, yet they still go to Put with the rest.
  if (pool) pool->Put(coins);
  coins.clear();
}

}  // namespace coinplacer
