// Screens and popups: the rating popup's confirm button.
#include "ui/popups/RatingPopup.h"

#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"

// Binds the confirm button once, so a repeated Init cannot make one click run OkClicked twice; the
// click closes the popup, calls Rate and records the rating without looking at any result.
void RatingPopup::Init() {
  UIBaseScreen::Init();
  if (_bound) return;
  _bound = true;
  if (engine::SceneObject* ok = object().FindChild("Panel/Ok"))
    if (auto* button = ok->GetComponent<engine::ui::Button>()) button->onClick.Add(this, &RatingPopup::OkClicked);
}

void RatingPopup::OkClicked() {
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(object().name());
  QueltSdk::Instance().Rate();
  GameDataInfo::Instance().hasRated(true);
}
