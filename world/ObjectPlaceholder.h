// Track, obstacles and power-ups: a single coin of a track piece, taken from its pool while the
// piece is laid.
#pragma once

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "world/BaseO.h"

class SpawnObject;
class SpawnPool;

class ObjectPlaceholder : public BaseO {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::string poolName = "Coin";
  engine::Handle<SpawnPool> pool;
  engine::Handle<SpawnObject> spawnObject;

 protected:
  void OnCreated() override;
};
