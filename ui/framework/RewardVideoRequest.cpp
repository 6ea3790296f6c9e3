// UI framework: the rewarded-video request shared by the video buttons.
#include "ui/framework/RewardVideoRequest.h"

#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

// The network is checked first, so an offline tap never reaches the ad SDK. The popup and the
// banner are skipped when their controller is absent, but the outcome returned stays the same.
RewardVideoRequest::Outcome RewardVideoRequest::Ask(RewardAdId id) {
  if (!UIScreenController::CheckNetwork()) {
    if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("NoNetworkPopup");
    return Outcome::NoNetwork;
  }
  QueltSdk& sdk = QueltSdk::Instance();
  if (sdk.HasRewardAd()) {
    sdk.ShowRewardAd(static_cast<int>(id));
    return Outcome::Shown;
  }
  if (UISliderInController* banners = UISliderInController::Instance()) banners->OnNetErrorPickedUp();
  return Outcome::NotReady;
}
