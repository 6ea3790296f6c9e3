// Screens and popups: the free-reward popup's take button.
#include "ui/menus/FreeRewardCollectButton.h"

#include "profile/FreeRewardManager.h"
#include "ui/framework/UIScreenController.h"

void FreeRewardCollectButton::Send() {
  // Closed before paying: the collect callback may ask for the next reward, whose popup must not
  // be the one closed here.
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(std::string(kPopupName));
  FreeRewardManager::Instance().Collect();
}
