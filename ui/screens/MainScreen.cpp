// Screens and popups: the main menu's start buttons and the start of a run.
#include "ui/screens/MainScreen.h"

#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/FreeViewBox.h"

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
}

void MainScreen::Show() {
  UIBaseScreen::Show();
  if (engine::ui::Sprite* race = athletics.get())
    race->setSpriteName(GameDataInfo::Instance().coinsCollectByRun() >= kRaceUnlockCoins ? athleticsEnable
                                                                                         : athleticsDisable);
  engine::Resources::Store().UnloadUnused();
}

void MainScreen::TapEndlessStartOnClick() {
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
  if (!game || !game->IsInRaceGame()) {
    screens->PushScreen("EndlessGameoverUI");
    return;
  }
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    screens->PushPopup("NoNetworkPopup");
    return;
  }
  screens->PushScreen("SearchingUI");
  if (FreeViewBox* box = game->box.get()) box->OnIntroRun();
}
