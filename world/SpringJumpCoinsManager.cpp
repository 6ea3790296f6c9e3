// Track, obstacles and power-ups: the spring-jump coin rows.
#include "world/SpringJumpCoinsManager.h"

#include "engine/SceneObject.h"
#include "world/CoinPlacer.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/Track.h"

// Takes one coin per lane from the "Coin" pool, places it at the given z and height and keeps it
// in objs until ReleaseCoins passes that list to coinplacer::ReturnAll.
void SpringJumpCoinsManager::OnCreated() {
  if (PoolManager* manager = PoolManager::Instance()) pool = manager->GetSpawnPool("Coin");
  track = Track::Instance();
  objs.reserve(64);
}

void SpringJumpCoinsManager::placeRow(float z, float height) {
  if (!track) track = Track::Instance();
  for (float x : {0.0f, 20.0f, 40.0f}) {
    // Without a track, x 0, 20 and 40 become -20, 0 and 20, the lanes that a left marker at x -20
    // gives.
    const engine::Vector3 at = track ? track->GetPosition(x, z) : engine::Vector3(x - 20.0f, 0, z);
    MoveCoin(at + engine::Vector3::Up() * height);
  }
}

void SpringJumpCoinsManager::MoveCoin(const engine::Vector3& point) {
  if (!pool) return;
  SpawnObject* coin = pool->Get();
  if (!coin) return;
  coin->transform().setPosition(point);
  coin->Activate();
  objs.emplace_back(coin);
}

void SpringJumpCoinsManager::ReleaseCoins() { coinplacer::ReturnAll(pool.get(), objs); }
