// Screens and popups: the main menu's layout, its popup sequence, its start buttons and the start
// of a run.
#include "ui/screens/MainScreen.h"

#include <string>

#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "ui/framework/NotificationsObserver.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/screens/FreeViewBox.h"

namespace {

// Counted from 0 at Sunday to match the int that OpenOfferGate gets from DayOfWeek().
enum Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Whole days, truncated, from `since` to `now`.
int DaysSince(engine::DateTime now, engine::DateTime since) { return (now - since).Days(); }

}  // namespace

void MainScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  if (engine::ui::Button* start = parts.Get<engine::ui::Button>("Endless")) {
    endless.reset(&start->object());
    start->onClick.Add(this, &MainScreen::TapEndlessStartOnClick);
  }
  parts.Get(athletics, "Athletics");
  if (athletics)
    if (engine::ui::Button* race = parts.Get<engine::ui::Button>("Athletics"))
      race->onClick.Add(this, &MainScreen::TapAthleticsStartOnClick);
  // Taken before bound_ lets ApplyLayout move the button; taken later, it could record the
  // tutorial position as the template's.
  if (engine::SceneObject* start = endless.get()) endlessOriginalLPos = start->transform().localPosition();
  bound_ = true;
  NotificationsObserver::instance().RegisterNotificationAction(object());
  // A screen made active heard its enable notice before its parts were bound.
  if (object().activeInHierarchy()) ApplyLayout();
}

void MainScreen::OnEnabled() {
  ApplyLayout();
  GameDataInfo& profile = GameDataInfo::Instance();
  // Removed first, so that a repeated enable notice does not leave the listener in twice.
  profile.onPowerupAmountChanged.Remove(this, &MainScreen::UpdatehelmLabel);
  profile.onPowerupAmountChanged.Add(this, &MainScreen::UpdatehelmLabel);
}

void MainScreen::OnDisabled() { GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &MainScreen::UpdatehelmLabel); }

void MainScreen::OnDestroyed() { GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &MainScreen::UpdatehelmLabel); }

void MainScreen::ApplyLayout() {
  // An enable notice can come before Init; the layout is then left to Init's own call.
  if (!bound_) return;
  const bool completed = GameDataInfo::Instance().tutorialCompleted();
  for (const engine::Handle<engine::SceneObject>* group : {&topLeft, &topRight, &bottomCenter, &bottomRight})
    SetActive(*group, completed);
  engine::SceneObject* start = endless.get();
  if (!start) return;
  if (completed) {
    start->transform().setLocalPosition(endlessOriginalLPos);
    return;
  }
  // Before the tutorial is done the endless button stands alone, left of centre and above the middle.
  const UIScreenController* screens = UIScreenController::Instance();
  const float width = screens ? screens->UIWidth() : 0.0f;
  const float height = screens ? screens->UIHeight() : 0.0f;
  // At a UI size of 720 by 1280 this gives x -216 and y 256; with no controller both sizes are 0
  // and so is the position.
  start->transform().setLocalPosition({width * -0.3f, height * 0.2f, 0.0f});
}

void MainScreen::Show() {
  UIBaseScreen::Show();
  // RunPopupSequence is true only after it has opened the character screen, and the refresh below
  // is then left out. A helmet popup or an open gate does not set hasShowAd, so the next showing
  // runs the sequence again.
  if (!hasShowAd && RunPopupSequence()) return;
  UpdatehelmLabel();
  if (ChestButtonInFrontUI* chest = chestBtn.get()) chest->Show();
  // Uses the same limit as TapAthleticsStartOnClick, so the locked look and the refused start go
  // together: 5000 coins is locked, 5001 is unlocked.
  if (engine::ui::Sprite* race = athletics.get())
    race->setSpriteName(GameDataInfo::Instance().coinsCollectByRun() >= kRaceUnlockCoins ? athleticsEnable
                                                                                         : athleticsDisable);
  engine::Resources::Store().UnloadUnused();
}

// The gates are tried in order and the first open one wins. Each needs a full 24 hours since its
// own last date, and then either a high enough count or one of its weekdays. The weekdays do not
// overlap: Monday and Thursday, Tuesday and Friday, Wednesday and Saturday, and Sunday for the
// last.
int MainScreen::OpenOfferGate(const GameDataInfo& profile, engine::DateTime now) {
  const int day = now.DayOfWeek();
  // With 2 earlier shows the count must exceed 2 * 5 + 10 = 20, so 21 opens the gate on any
  // weekday.
  if (!profile.hasRemoveAds() && DaysSince(now, profile.lastShowRemoveAdDate()) >= 1 &&
      (profile.dieAdShowCount() > profile.removeAdShowCount() * 5 + 10 || day == Monday || day == Thursday))
    return 1;
  if (!profile.doubleCoinForever() && DaysSince(now, profile.lastShowDoubleCoinAdDate()) >= 1 &&
      (profile.coinAbove1000Count() > profile.doubleAdShowCount() * 5 + 1 || day == Tuesday || day == Friday))
    return 2;
  // Unlike the other three, this gate has no ownership test that shuts it for good.
  if (DaysSince(now, profile.lastShowUpgradeCharacterAttributeAdDate()) >= 1 &&
      (profile.UpgradeCharacterAttributeCount() > 2 || day == Wednesday || day == Saturday))
    return 3;
  if (!profile.HasBuySpecialPack() && DaysSince(now, profile.lastShowSpecialPackAdDate()) >= 1 &&
      (day == Sunday || profile.ReviveCount() > 4))
    return 4;
  return 0;
}

// One call asks for at most one popup or screen. The helmet popup comes first, even on the install
// day; the reminders come last, each when its "should" flag is set and its "has" flag is not. Both
// flags are flipped as the reminder goes out, so the same setting does not bring it twice.
bool MainScreen::RunPopupSequence() {
  GameDataInfo& profile = GameDataInfo::Instance();
  UIScreenController* screens = UIScreenController::Instance();
  const engine::DateTime now = engine::WallClock::UtcNow();
  if (profile.CheckCanShowHelmetPopup()) {
    if (screens) screens->QueuePopup("HelmetPopup");
    profile.HasShowHelmetPopup();
    return false;
  }
  // Nothing else on the install day.
  if ((now.Date() - profile.firstInstallDate().Date()).Days() < 1) return false;
  if (OpenOfferGate(profile, now) != 0) return false;
  if (profile.shouldShowDailyLandingPopup() && !profile.hasShowDailyLandingPopup()) {
    hasShowAd = true;
    if (screens) screens->QueuePopup("DailyRewardsPopup");
    profile.shouldShowDailyLandingPopup(false);
    profile.hasShowDailyLandingPopup(true);
  } else if (profile.shouldShowTaskPopup() && !profile.hasShownTaskPopup()) {
    hasShowAd = true;
    if (screens) screens->QueuePopup("Task_Popup");
    profile.hasShownTaskPopup(true);
    profile.shouldShowTaskPopup(false);
  } else if (profile.shouldShowPlayerMenuPopup() && !profile.hasShownPlayerMenuPopup()) {
    hasShowAd = true;
    profile.hasShownPlayerMenuPopup(true);
    profile.shouldShowPlayerMenuPopup(false);
    if (screens) screens->PushScreen("CharacterScreen");
    return true;
  }
  return false;
}

void MainScreen::UpdatehelmLabel() {
  if (engine::ui::Label* label = helmetNumLabel.get())
    label->setText(std::to_string(GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet)));
}

void MainScreen::TapEndlessStartOnClick() {
  // The mode is set first because StartGame picks its path by asking the game which mode it is in.
  if (Game* game = Game::Instance()) game->SetGameManager(true);
  StartGame();
}

void MainScreen::TapAthleticsStartOnClick() {
  if (GameDataInfo::Instance().coinsCollectByRun() < kRaceUnlockCoins) {
    if (UIScreenController* screens = UIScreenController::Instance()) screens->QueuePopup("UnLockRacePopup");
    return;
  }
  if (Game* game = Game::Instance()) game->SetGameManager(false);
  StartGame();
}

void MainScreen::StartGame() {
  // Set before the checks, so the flag is true even when the call ends without a run or a race
  // search.
  UIScreenController::isGetBtnPressed = true;
  UIScreenController* screens = UIScreenController::Instance();
  if (!screens) return;
  Game* game = Game::Instance();
  if (game && game->IsInEndlessGame()) {
    game->StartNewRun(false);
    if (FreeViewBox* box = game->box.get()) box->OnIntroRun();
    screens->PushScreen("IngameUI");
    SaveMeManager::ResetSaveMeForNewRun();
    return;
  }
  // A missing game also ends here, so the lines below can use game without a test.
  if (!game || !game->IsInRaceGame()) {
    screens->PushScreen("EndlessGameoverUI");
    return;
  }
  // Only the race asks for a connection; the endless branch has already returned.
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    screens->PushPopup("NoNetworkPopup");
    return;
  }
  // Unlike the endless branch this does not call StartNewRun: the race goes to the search screen
  // first.
  screens->PushScreen("SearchingUI");
  if (FreeViewBox* box = game->box.get()) box->OnIntroRun();
}
