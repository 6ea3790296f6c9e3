// Track, obstacles and power-ups: shared steps of the coin placers.
#include "world/CoinPlacer.h"

#include <cstddef>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"

namespace {

// The most coins one placer holds: the longest authored line has 20, an arc at top speed fewer.
constexpr std::size_t kCoinRoom = 24;

// An object keeps the room its children once took. The engine's objects offer no other way to
// make it, so stand-in children are made and dropped once, while the placer is made.
void MakeRoomForCoins(engine::SceneObject& placer) {
  engine::SceneObject* standIns[kCoinRoom];
  for (auto*& s : standIns) s = &engine::SceneObject::Create("CoinRoom", &placer);
  for (std::size_t i = kCoinRoom; i-- > 0;) engine::DestroyImmediate(*standIns[i]);
}

}  // namespace

namespace coinplacer {

SpawnPool* FindPool(const std::string& poolName, engine::Component& placer) {
  PoolManager* manager = PoolManager::Instance();
  SpawnPool* pool = manager ? manager->GetSpawnPool(poolName) : nullptr;
  if (!pool) {
    engine::Log::Warning("The PoolManager has not a " + poolName + " spawnPool!!!", &placer.object());
    return nullptr;
  }
  MakeRoomForCoins(placer.object());
  return pool;
}

SpawnObject* Place(SpawnPool& pool, engine::SceneObject& parent, const engine::Vector3& position) {
  SpawnObject* coin = pool.Get();
  if (!coin) return nullptr;
  coin->object().SetParent(&parent);
  coin->transform().setPosition(position);
  coin->Activate();
  return coin;
}

void ReturnAll(SpawnPool* pool, std::vector<engine::Handle<SpawnObject>>& coins) {
  for (auto& c : coins)
    if (c) c->Deactivate();
  if (pool) pool->Put(coins);
  coins.clear();
}

}  // namespace coinplacer
