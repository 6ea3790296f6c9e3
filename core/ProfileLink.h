// Run core: the profile, task-engine and free-reward calls of the run core in one narrow place,
// forwarded where the profile has them and hooked until its services land.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Transform.h"
#include "profile/Characters.h"
#include "profile/FreeRewardType.h"
#include "profile/Helmets.h"
#include "profile/PropType.h"
#include "profile/TaskTarget.h"

class ProfileLink {
 public:
  using Callback = std::function<void()>;

  // Filled by the services that answer them; cleared with every runtime.
  struct Hooks {
    std::function<void(Helmets::HelmType)> UnlockHelmet;
    std::function<void(Characters::CharacterType, int amount)> CollectCharacterPrice;
    std::function<bool(Characters::CharacterType)> IsCharacterTypeUnlock;
    std::function<void(TaskTarget, int magnitude, int ignoreSlot)> PlayerDidThis;
    std::function<void(TaskTarget)> RemoveProgressForThis;
    std::function<void(engine::Transform&)> OnChangeIsCharacterOnGround;
    std::function<void(FreeRewardType, int amount, bool showAd, bool useCloseBtn, Callback getCallback,
                       Callback closeCallback)>
        SetFreeRewardType;
    std::function<void(int slot)> SetFreeTime;
  };
  static Hooks& hooks();

  // GameDataInfo.
  static int GetUpgradeAmount(PropType type);
  static int WatchvideoForCharacter();
  static void SetWatchvideoForCharacter(int views);
  static void UnlockHelmet(Helmets::HelmType type);
  static void CollectCharacterPrice(Characters::CharacterType character, int amount);
  static bool IsCharacterTypeUnlock(Characters::CharacterType character);
  // TasksManager.
  static void PlayerDidThis(TaskTarget target, int magnitude, int ignoreSlot);
  static void RemoveProgressForThis(TaskTarget target);
  static void OnChangeIsCharacterOnGround(engine::Transform& runner);
  // FreeRewardManager and WatchFreeViewSystem.
  static void SetFreeRewardType(FreeRewardType type, int amount, bool showAd, bool useCloseBtn, Callback getCallback,
                                Callback closeCallback);
  static void SetFreeTime(int slot);
};
