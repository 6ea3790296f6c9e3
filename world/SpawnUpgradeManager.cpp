// Track, obstacles and power-ups: the pickup spawn choice.
#include "world/SpawnUpgradeManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/RuntimeReset.h"
#include "engine/Log.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "world/SpawnUpgrade.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"

namespace {
std::unique_ptr<SpawnUpgradeManager> instance;
bool instanceReset = false;

constexpr float kDefaultUnitsPerMetre = 8;
constexpr float kFirstPickupMetres = 250;
constexpr float kSpacingMetres = 300;
// Keeps the running sums of the draw well inside int.
constexpr int kMostWeight = 1000000;

// Follows the runtime's seed without drawing from the shared source: the track's own draws stay
// the same whenever the manager is made.
std::uint64_t OwnSeed() {
  engine::Prng peek = engine::Random::Generator();
  return peek.NextU32() ^ 0x9e3779b97f4a7c15ULL;
}

float UnitsPerMetre() {
  const Game* game = Game::Instance();
  return game && game->distancePerMeter > 0 ? game->distancePerMeter : kDefaultUnitsPerMetre;
}
}  // namespace

SpawnUpgradeManager& SpawnUpgradeManager::Instance() {
  RuntimeReset::Once(instanceReset, [] { instance.reset(); });
  if (!instance) instance.reset(new SpawnUpgradeManager());
  return *instance;
}

SpawnUpgradeManager::SpawnUpgradeManager() : randomGen(OwnSeed()) {
  const float unit = UnitsPerMetre();
  // The launch loads the tables; a game scene opened on its own reads it now.
  if (Upgrades::upgrades.empty()) Upgrades::LoadFile();
  Read(doubleScoreMultiplier, PropType::doubleMultiplier, &SpawnUpgrade::doubleScoreMultiplier, unit);
  Read(flypackPickup, PropType::flypack, &SpawnUpgrade::flypackPickup, unit);
  Read(doubleCoins, PropType::doubleCoins, &SpawnUpgrade::doubleCoins, unit);
  Read(magnetBooster, PropType::coinmagnet, &SpawnUpgrade::magnetBooster, unit);
  Read(mysteryBox, PropType::sliverChest, &SpawnUpgrade::mysteryBox, unit);
  Read(gem, PropType::gem, &SpawnUpgrade::gem, unit);
  pickups = {&doubleScoreMultiplier, &flypackPickup, &doubleCoins, &magnetBooster, &gem, &mysteryBox};
  sliverDefaultRate = mysteryBox.spawnProbability;
  coinMagentDefaultRate = magnetBooster.spawnProbability;
}

void SpawnUpgradeManager::Read(PickupType& type, PropType kind,
                               engine::Handle<engine::SceneObject> SpawnUpgrade::*field, float unit) {
  type.kind = kind;
  type.ExtractObject = field;
  const Upgrade* row = Upgrades::TryGet(kind);
  if (!row) {
    engine::Log::Error("The upgrades table has no row for " + std::string(PropTypeNames().NameOf(kind)) +
                       "; that pickup never spawns.");
    return;
  }
  type.listed = true;
  type.spawnProbability = std::clamp(row->spawnProbability, 0, kMostWeight);
  type.spawnDistanceMin = unit * static_cast<float>(row->minMeters);
}

const SpawnUpgradeManager::PickupType& SpawnUpgradeManager::Pickup(PropType kind) const {
  for (const PickupType* p : pickups)
    if (p->kind == kind) return *p;
  static const PickupType none;
  return none;
}

void SpawnUpgradeManager::Restart() {
  const float unit = UnitsPerMetre();
  spawnSpacing = kSpacingMetres * unit;
  spawnZ = kFirstPickupMetres * unit;
  for (PickupType* p : pickups) p->spawnZ = std::numeric_limits<float>::lowest();
}

void SpawnUpgradeManager::CheckSliverChestSpawnRate() {
  const int owned = ProfileLink::GetUpgradeAmount(PropType::sliverChest);
  const bool room = owned < GameDataInfo::Instance().SliverChestContainerCount() + 1;
  mysteryBox.spawnProbability = room ? sliverDefaultRate : 0;
}

void SpawnUpgradeManager::CheckMagentChestSpawnRate() {
  const Game* game = Game::Instance();
  CharacterAttachmentCollection* attachments = game ? game->Attachment() : nullptr;
  const CoinMagnet* magnet = attachments ? attachments->CoinMagnet() : nullptr;
  magnetBooster.spawnProbability = magnet && magnet->withHelmet ? 0 : coinMagentDefaultRate;
}

SpawnUpgradeManager::PickupType* SpawnUpgradeManager::Choose(const SpawnUpgrade& spawnPoint, float z) {
  if (!(spawnZ < z)) return nullptr;
  std::array<PickupType*, kKinds> candidates{};
  std::size_t count = 0;
  int sum = 0;
  for (PickupType* p : pickups) {
    if (!p->listed || !(p->spawnZ < z) || !(spawnPoint.*(p->ExtractObject))) continue;
    candidates[count++] = p;
    sum += p->spawnProbability;
  }
  // Kept on purpose: the draw runs from 1 to the sum of the weights, not from 0, so that it
  // honours them exactly. From 0, a kind of weight 0 at the head of the candidates would be
  // chosen whenever 0 came up, though it was left out (the board's magnet, a full chest holder).
  // With nothing to weigh nothing is chosen.
  if (sum <= 0) return nullptr;
  const int r = randomGen.Next(1, sum + 1);
  int running = 0;
  for (std::size_t i = 0; i < count; ++i) {
    running += candidates[i]->spawnProbability;
    if (running >= r) return candidates[i];
  }
  return nullptr;
}

void SpawnUpgradeManager::PerformSelection(SpawnUpgrade& spawnPoint, std::vector<engine::SceneObject*>& objects) {
  const float z = spawnPoint.transform().position().z;
  CheckSliverChestSpawnRate();
  CheckMagentChestSpawnRate();
  PickupType* chosen = Choose(spawnPoint, z);
  if (chosen) {
    chosen->spawnZ = z + chosen->spawnDistanceMin;
    spawnZ = z + spawnSpacing;
  }
  for (const PickupType* p : pickups) {
    engine::SceneObject* o = (spawnPoint.*(p->ExtractObject)).get();
    if (!o) continue;
    if (p == chosen)
      objects.push_back(o);
    else
      o->SetActive(false);
  }
}
