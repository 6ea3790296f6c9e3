// Track, obstacles and power-ups: the hover-board catalogue queries.
#include "world/powerups/HelmetManager.h"

#include <string>

#include "engine/Log.h"
#include "profile/GameDataInfo.h"

namespace {
// A board the table does not know is neither owned nor listed.
const Helmets::Helm* Lookup(Helmets::HelmType type) {
  const Helmets::Helm* helm = Helmets::TryGetHelm(type);
  if (!helm)
    engine::Log::Error("HelmetManager: the board " + std::string(Helmets::HelmTypeNames().NameOf(type)) +
                       " is not in the hover-board table");
  return helm;
}
}  // namespace

HelmetManager& HelmetManager::Instance() {
  // No state: one for the whole process is enough.
  static HelmetManager manager;
  return manager;
}

bool HelmetManager::isHelmetUnlocked(Helmets::HelmType type) const {
  const Helmets::Helm* helm = Lookup(type);
  if (!helm) return false;
  if (helm->unlockType == Helmets::UnlockType::alwaysUnlocked || helm->unlockType == Helmets::UnlockType::free)
    return true;
  const bool* owned = GameDataInfo::Instance().helmetUnlockStatus().Find(type);
  return owned && *owned;
}

bool HelmetManager::isHelmActive(Helmets::HelmType type) const {
  const Helmets::Helm* helm = Lookup(type);
  return helm && helm->unlockType != Helmets::UnlockType::hiddenUntillUnlocked;
}

Helmets::HelmType HelmetManager::CurrentlyEquippedHelmet() const { return GameDataInfo::Instance().currentHelmet(); }
