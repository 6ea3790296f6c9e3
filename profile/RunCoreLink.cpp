// Profile, tables and progression: the run core's calls into the profile and the task engine.
#include "profile/RunCoreLink.h"

#include "core/ProfileLink.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "profile/WatchFreeViewSystem.h"

// Fills the run core's hooks with lambdas that forward to the profile, the task engine, the free
// rewards and the free views. A slot is filled only while it is empty, so a hook installed earlier
// stays and a second call changes nothing. The lambdas capture nothing and ask for Instance() when
// they run, so connecting creates none of these objects and no hook holds on to one.
void RunCoreLink::Connect() {
  ProfileLink::Hooks& hooks = ProfileLink::hooks();
  if (!hooks.UnlockHelmet) hooks.UnlockHelmet = [](Helmets::HelmType type) { GameDataInfo::Instance().UnlockHelmet(type); };
  if (!hooks.CollectCharacterPrice) {
    hooks.CollectCharacterPrice = [](Characters::CharacterType character, int amount) {
      GameDataInfo::Instance().CollectCharacterPrice(character, amount);
    };
  }
  // The task engine is made on the first report, after the profile it works on.
  if (!hooks.PlayerDidThis) {
    hooks.PlayerDidThis = [](TaskTarget target, int magnitude, int ignoreSlot) {
      TasksManager::Instance().PlayerDidThis(target, magnitude, ignoreSlot);
    };
  }
  if (!hooks.RemoveProgressForThis) {
    hooks.RemoveProgressForThis = [](TaskTarget target) { TasksManager::Instance().RemoveProgressForThis(target); };
  }
  if (!hooks.OnChangeIsCharacterOnGround) {
    hooks.OnChangeIsCharacterOnGround = [](engine::Transform& runner) {
      TasksManager::Instance().OnChangeIsCharacterOnGround(runner);
    };
  }
  if (!hooks.SetFreeRewardType) {
    hooks.SetFreeRewardType = [](FreeRewardType type, int amount, bool showAd, bool useCloseBtn,
                                 ProfileLink::Callback getCallback, ProfileLink::Callback closeCallback) {
      // The callbacks arrive by value, so they are moved on instead of being copied again.
      FreeRewardManager::Instance().SetFreeRewardType(type, amount, showAd, useCloseBtn, std::move(getCallback),
                                                      std::move(closeCallback));
    };
  }
  // Like the others, this slot keeps a hook that is already there.
  if (!hooks.SetFreeTime) hooks.SetFreeTime = [](int slot) { WatchFreeViewSystem::Instance().SetFreeTime(slot); };
}
