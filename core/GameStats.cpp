// Run core: the run statistics' reset and power-up timers.
#include "core/GameStats.h"

#include <memory>

#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/RuntimeReset.h"
#include "world/powerups/Flypack.h"

namespace {
std::unique_ptr<GameStats> instance;
bool instanceReset = false;
}  // namespace

GameStats::GameStats() { listOfActivePowerups.reserve(8); }

GameStats& GameStats::Instance() {
  if (!instance) {
    instance.reset(new GameStats());
    RuntimeReset::Once(instanceReset, [] { instance.reset(); });
  }
  return *instance;
}

void GameStats::Reset() {
  duration = meterScore = metersLastUsedForScore = 0;
  score = 0;
  coins = 0;
  OnCoinsChanged.Raise();
  scoreBoosterActivated = false;
  meters = metersRunLeftTrack = metersRunCenterTrack = metersRunRightTrack = 0;
  metersFly = metersRunGround = metersRunTrain = metersRunStation = 0;
  trackChanges = 0;
}

void GameStats::ClearPowerups() {
  listOfActivePowerups.clear();
  ProfileLink::RemoveProgressForThis(TaskTarget::ActivePowerups);
}

// The board's cool-down and the magnet carried by the board come with the power-up issue.
void GameStats::UpdatePowerupTimes(float deltaTime) {
  if (pausePowerups) return;
  const Game* game = Game::Instance();
  const bool flying = game && game->IsInFlypackMode();
  bool removed = false;
  for (std::size_t i = listOfActivePowerups.size(); i-- > 0;) {
    ActiveProp& prop = listOfActivePowerups[i];
    prop.timeLeft -= deltaTime;
    if (prop.timeLeft >= 0 || (prop.type == PropType::flypack && flying)) continue;
    listOfActivePowerups.erase(listOfActivePowerups.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  if (removed) {
    ProfileLink::RemoveProgressForThis(TaskTarget::ActivePowerups);
    ProfileLink::PlayerDidThis(TaskTarget::ActivePowerups, static_cast<int>(listOfActivePowerups.size()), -1);
  }
}
