// Run core: the save-me price ladder and the ends of an in-run key purchase.
#include "core/SaveMeManager.h"

#include "core/ProfileLink.h"
#include "core/Revive.h"
#include "core/RuntimeReset.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/SaveMeButton.h"

namespace {
bool resetRegistered = false;

// The price and the flags start afresh with every runtime.
void RegisterReset() {
  RuntimeReset::Once(resetRegistered, [] {
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 1;
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
  });
}

// The screen stack, when the purchase ended over the in-run display with a purchase from there.
UIScreenController* PurchaseScreens() {
  UIScreenController* screens = UIScreenController::Instance();
  if (!screens) engine::Log::Warning("SaveMeManager: UIScreenController instance null");
  return screens;
}
}  // namespace

int SaveMeManager::GetNumberOfKeysToSaveMe() {
  RegisterReset();
  return _numberOfUsedKeysInCurrentRun;
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
  RegisterReset();
  _numberOfUsedKeysInCurrentRun = _numberOfUsedKeysInCurrentRun <= 0 ? 1 : _numberOfUsedKeysInCurrentRun * 2;
}

void SaveMeManager::ResetSaveMeForNewRun() {
  RegisterReset();
  _numberOfUsedKeysInCurrentRun = 1;
}

bool SaveMeManager::IsSaveMePopupEnabled() { return GameDataInfo::Instance().isSaveMePopupEnabled(); }

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
  RegisterReset();
  UIScreenController* screens = PurchaseScreens();
  if (!screens) return;
  if (screens->GetTopScreenName() != "IngameUI" || !IS_PURCHASE_MADE_FROM_INGAME) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  const int price = _numberOfUsedKeysInCurrentRun;
  // A revive is only ever paid for: with the keys still short the purchase counts as failed.
  if (profile.amountOfKeys() < price) {
    engine::Log::Warning("SaveMeManager: too few keys for the save-me after the purchase");
    SkipReviveIfPurchaseFailed();
    return;
  }
  profile.amountOfKeys(profile.amountOfKeys() - price);
  ProfileLink::PlayerDidThis(TaskTarget::SpendKeys, price, -1);
  SaveMeButton::ReviveGameSuc();
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
  RegisterReset();
  UIScreenController* screens = PurchaseScreens();
  if (!screens) return;
  if (screens->GetTopScreenName() == "IngameUI" && IS_PURCHASE_MADE_FROM_INGAME) {
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
    // The offer goes with the run; left open, its clock would skip again later.
    if (screens->GetCurrentPopupName() == "SaveMePopup") screens->ClosePopup(nullptr);
    if (Revive* reviver = Revive::Instance())
      reviver->SendSkipRevive();
    else
      engine::Log::Warning("SaveMeManager: reviveInstance is null");
  }
  engine::Time::setTimeScale(1);
}
