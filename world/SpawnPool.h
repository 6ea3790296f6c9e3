// Track, obstacles and power-ups: hands out instances of one template (coins), makes new ones
// only when none is idle, parks returned ones below the track and trims the idle stock slowly.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class SpawnObject;

class SpawnPool : public engine::Component {
 public:
  SpawnPool();

  SpawnObject* Get();
  SpawnObject* MakeNewObject(int coinIndex);
  // Back into the pool: a child of it again, at world y −2000 with x and z kept. Neither
  // deactivates the object nor raises a notice: users raise OnDeactivate first. An instance
  // already idle is refused and reported.
  void Put(SpawnObject& instance);
  void Put(std::span<SpawnObject* const> instances);
  void Put(std::vector<engine::Handle<SpawnObject>>& instances);
  // Raises onSpawnedObjectChange(active) on every instance handed out, then waits a frame.
  engine::Routine OnObjectsChange(bool active);
  engine::Routine CleanUpObjs();

  std::size_t ActiveCount() const { return activeObject.size(); }
  std::size_t IdleCount() const { return deactiveObject.size(); }
  // Instances made since the pool was created.
  std::int64_t MadeCount() const { return madeCount; }
  // Idle instances destroyed by the clean-up since the pool was created.
  std::int64_t DestroyedCount() const { return destroyedCount; }
  const std::vector<engine::Handle<SpawnObject>>& ActiveObjects() const { return activeObject; }
  const std::vector<engine::Handle<SpawnObject>>& IdleObjects() const { return deactiveObject; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::string poolName;
  // The template path it instantiates.
  std::string objectTemplate;
  int numDeletedPerCleanup = 4;
  float cleanupIntervalInSeconds = 5;
  engine::Vector3 spawnPoint{0, -1000, 0};
  engine::Vector3 spawnSpacing{-20, 0, 0};
  // Idle instances made when the pool is created, so a scene that knows its need starts with it.
  int preloadCount = 0;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  void RaiseObjectsChange(bool active);

  std::vector<engine::Handle<SpawnObject>> activeObject;
  std::vector<engine::Handle<SpawnObject>> deactiveObject;
  std::vector<engine::Handle<SpawnObject>> changeNotices;
  bool raisingChange = false;
  std::int64_t madeCount = 0;
  std::int64_t destroyedCount = 0;
};
