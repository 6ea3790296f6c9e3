// Track, obstacles and power-ups: the spawn point hands its choice to the one spawn manager.
#include "world/SpawnUpgrade.h"

#include "world/SpawnUpgradeManager.h"

void SpawnUpgrade::PerformRandomizer(std::vector<engine::SceneObject*>& objects) {
  SpawnUpgradeManager::Instance().PerformSelection(*this, objects);
}
