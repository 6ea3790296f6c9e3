// Track, obstacles and power-ups: the scene's pools by name, and the profile's change of the pooled
// look (double coins) passed on to the named pool.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

class SpawnPool;

class PoolManager : public engine::Component {
 public:
  static PoolManager* Instance();

  SpawnPool* GetSpawnPool(std::string_view name) const;
  // Replaces a pool registered under the same name.
  void AddSpawnPool(SpawnPool& pool);
  void ResetSpawnedObjects(std::string_view name, bool active);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

 protected:
  void OnStarted() override;

 private:
  std::map<std::string, engine::Handle<SpawnPool>, std::less<>> pools;
};
