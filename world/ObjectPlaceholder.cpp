// Track, obstacles and power-ups: the single coin.
#include "world/ObjectPlaceholder.h"

#include "world/CoinPlacer.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"

// Borrows one coin from the pool found at creation and returns it on deactivation. Without a pool,
// BaseO's creation step is skipped and activation does nothing.
void ObjectPlaceholder::OnCreated() {
  pool = coinplacer::FindPool(poolName, *this);
  if (!pool) return;
  BaseO::OnCreated();
}

void ObjectPlaceholder::OnActivate() {
  if (!pool) return;
  spawnObject = coinplacer::Place(*pool, object(), transform().position());
}

void ObjectPlaceholder::OnDeactivate() {
  SpawnObject* coin = spawnObject.get();
  if (!coin) return;
  // Put raises no notice, so the coin is deactivated first.
  coin->Deactivate();
  if (pool) pool->Put(*coin);
  spawnObject = nullptr;
}
