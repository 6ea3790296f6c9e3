// Screens and popups: the free-video offer's watch button.
#include "ui/popups/WatchFreeViewPopup.h"

#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "ui/framework/RewardVideoRequest.h"
#include "ui/framework/UIScreenController.h"

void WatchFreeViewPopup::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  if (engine::ui::Button* watch = parts.Get<engine::ui::Button>("Panel/Watch"))
    watch->onClick.Add(this, &WatchFreeViewPopup::OnFreeViewClick);
}

void WatchFreeViewPopup::OnFreeViewClick() {
  // The popup stays open under the video: the reward comes back to it and may be watched again.
  if (RewardVideoRequest::Ask(RewardAdId::FreeReward) != RewardVideoRequest::Outcome::NotReady) return;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(std::string(kPopupName));
}
