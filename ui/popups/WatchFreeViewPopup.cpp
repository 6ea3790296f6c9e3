// Screens and popups: the free-video offer's watch button.
#include "ui/popups/WatchFreeViewPopup.h"

#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "services/QueltSdk.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

void WatchFreeViewPopup::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  if (engine::ui::Button* watch = parts.Get<engine::ui::Button>("Panel/Watch"))
    watch->onClick.Add(this, &WatchFreeViewPopup::OnFreeViewClick);
}

void WatchFreeViewPopup::OnFreeViewClick() {
  UIScreenController* screens = UIScreenController::Instance();
  if (!UIScreenController::CheckNetwork()) {
    if (screens) screens->PushPopup("NoNetworkPopup");
    return;
  }
  QueltSdk& sdk = QueltSdk::Instance();
  // The popup stays open under the video: the reward comes back to it and may be watched again.
  if (sdk.HasRewardAd()) {
    sdk.ShowRewardAd(static_cast<int>(RewardAdId::FreeReward));
    return;
  }
  if (UISliderInController* banners = UISliderInController::Instance()) banners->OnNetErrorPickedUp();
  if (screens) screens->ClosePopup(std::string(kPopupName));
}
