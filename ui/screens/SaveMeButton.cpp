// Screens and popups: the paid save-me.
#include "ui/screens/SaveMeButton.h"

#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"

void SaveMeButton::ReviveGameSuc() {
  UIScreenController* screens = UIScreenController::Instance();
  if (screens && screens->GetTopScreenName() == "IngameUI") {
    if (auto* hud = dynamic_cast<IngameScreen*>(screens->GetScreenFromCache("IngameUI")))
      hud->SetPauseButtonVisibility(true);
    else
      engine::Log::Error("IngameScreen == NULL");
  }
  if (screens) screens->ClosePopup(nullptr);
  SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
  SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
}
