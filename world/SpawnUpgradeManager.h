// Track, obstacles and power-ups: the choice of the pickup at each spawn point: at most one per
// point, weighted by the upgrades table, spaced out along the run, two kinds left out at times.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "profile/PropType.h"

class SpawnUpgrade;

// One per runtime, made on first use: the upgrades table (loaded on demand when a scene runs
// without the launch) and the game controller's metre length are read then.
class SpawnUpgradeManager {
 public:
  struct PickupType {
    PropType kind = PropType::_notset;
    // The spawn point's object of this kind.
    engine::Handle<engine::SceneObject> SpawnUpgrade::*ExtractObject = nullptr;
    int spawnProbability = 0;
    // Least distance (z units) from this kind's last appearance to its next.
    float spawnDistanceMin = 0;
    // The kind may be chosen only at a spawn point beyond this z.
    float spawnZ = 0;
    // Has its row in the upgrades table; a kind without one is never chosen.
    bool listed = false;
  };
  static constexpr std::size_t kKinds = 6;

  SpawnUpgradeManager(const SpawnUpgradeManager&) = delete;
  SpawnUpgradeManager& operator=(const SpawnUpgradeManager&) = delete;

  static SpawnUpgradeManager& Instance();

  // A new run: nothing before 250 metres, 300 metres between any two pickups, and no kind
  // waiting for its own distance.
  void Restart();
  // Chooses at one spawn point: the chosen object joins `objects` (the track switches it on),
  // every other object of the point goes off.
  void PerformSelection(SpawnUpgrade& spawnPoint, std::vector<engine::SceneObject*>& objects);
  // The silver chest is left out once the player holds one more than the holder's size.
  void CheckSliverChestSpawnRate();
  // The coin magnet is left out while the hover board carries one.
  void CheckMagentChestSpawnRate();
  bool CanSpawnPickup(float z) const { return spawnZ < z; }
  void SetNextSpawnPositionZ(float z) { spawnZ = spawnSpacing + z; }

  // The kinds in candidate order, which decides the draw.
  const std::array<PickupType*, kKinds>& Pickups() const { return pickups; }
  const PickupType& Pickup(PropType kind) const;
  float SpawnZ() const { return spawnZ; }
  float SpawnSpacing() const { return spawnSpacing; }
  // Seeded from the runtime's seed when the manager is made; it draws apart from the game's
  // shared random source.
  engine::Prng& RandomGen() { return randomGen; }

 private:
  SpawnUpgradeManager();
  void Read(PickupType& type, PropType kind, engine::Handle<engine::SceneObject> SpawnUpgrade::*field, float unit);
  // The kind to show at z, or none.
  PickupType* Choose(const SpawnUpgrade& spawnPoint, float z);

  PickupType doubleScoreMultiplier;
  PickupType flypackPickup;
  PickupType doubleCoins;
  PickupType magnetBooster;
  PickupType mysteryBox;
  std::array<PickupType*, kKinds> pickups{};
  engine::Prng randomGen;
  PickupType gem;
  float spawnSpacing = 0;
  float spawnZ = 0;
  int sliverDefaultRate = 0;
  int coinMagentDefaultRate = 0;
};
