// Test support: a returning player's profile, made without playing for them: past the tutorial,
// with savings, chests to open and an achievement to claim. The profile tool and the tests that
// play the menus by script share it.
#pragma once

#include <cstdint>

#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "profile/TasksManager.h"

namespace testsupport {

struct ReturningPlayer {
  std::int32_t coins = -1;  // -1 leaves the amount as it is
  std::int32_t keys = -1;
  bool tutorialDone = false;
  std::int32_t silverChests = 0;
  int completedAchievement = -1;  // an index into the achievements, or -1

  // The design tables must be loaded (GlobalInit::LoadTables) for the achievement's aim.
  void ApplyTo(GameDataInfo& profile) const {
    if (coins >= 0) profile.amountOfCoins(coins);
    if (keys >= 0) profile.amountOfKeys(keys);
    if (tutorialDone) profile.tutorialCompleted(true);
    if (silverChests > 0) profile.IncreaseUpgradeAmount(PropType::sliverChest, silverChests);
    if (completedAchievement >= 0) {
      const int slot = completedAchievement + TasksManager::TASK_SLOTS;
      profile.SetCurrentTaskProgress(slot, TasksManager::Instance().GetTaskInfo(slot).task.aim);
    }
  }
};

}  // namespace testsupport
