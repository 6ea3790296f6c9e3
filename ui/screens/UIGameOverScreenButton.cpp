// Screens and popups: the replay button's press.
#include "ui/screens/UIGameOverScreenButton.h"

#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "ui/framework/UIScreenController.h"

void UIGameOverScreenButton::Send() {
  if (messageType != GameMessage::StartNewRun) return;
  UIScreenController* screens = UIScreenController::Instance();
  Game* game = Game::Instance();
  if (!game) {
    if (screens) screens->PushScreen("EndlessGameoverUI");
    return;
  }
  if (!endless) {
    // The race's matchmaking screen; without its template the stack names it and stays.
    if (screens) screens->PushScreen("SearchingUI");
    return;
  }
  SaveMeManager::ResetSaveMeForNewRun();
  game->StartNewRun();
  if (screens) screens->PushScreen("IngameUI");
}
