// Track, obstacles and power-ups: the pool registry.
#include "world/PoolManager.h"

#include "core/SceneInstance.h"
#include "profile/GameDataInfo.h"
#include "world/SpawnPool.h"

namespace {
// Keeps the scene's pools by name and relays the profile's change notice to the named one. Pools
// add themselves at creation; an unknown name yields null, and a reset for it does nothing.
SceneInstance<PoolManager> _instance;
}

PoolManager* PoolManager::Instance() { return _instance.Get(); }

SpawnPool* PoolManager::GetSpawnPool(std::string_view name) const {
  auto it = pools.find(name);
  return it == pools.end() ? nullptr : it->second.get();
}

void PoolManager::AddSpawnPool(SpawnPool& pool) { pools[pool.poolName] = engine::Handle<SpawnPool>(&pool); }

void PoolManager::ResetSpawnedObjects(std::string_view name, bool active) {
  // The routine runs on this manager, not on the pool.
  if (SpawnPool* pool = GetSpawnPool(name)) StartRoutine(pool->OnObjectsChange(active));
}

void PoolManager::OnStarted() { GameDataInfo::Instance().onSpawnedObjectChanged.Add(this, &PoolManager::ResetSpawnedObjects); }
