// UI framework: the run-start button's start.
#include "ui/framework/UIButtonGame.h"

#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "ui/framework/UIScreenController.h"

void UIButtonGame::Send() {
  if (messageType != GameMessage::StartNewRun) return;
  UIScreenController* screens = UIScreenController::Instance();
  Game* game = Game::Instance();
  if (!game) {
    if (screens) screens->PushScreen("EndlessGameoverUI");
    return;
  }
  // The run is started before its display is pushed. The save-me reset follows even when there is
  // no screen controller to show anything.
  game->StartNewRun(false);
  if (screens) screens->PushScreen("IngameUI");
  SaveMeManager::ResetSaveMeForNewRun();
}
