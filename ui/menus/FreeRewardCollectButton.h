// Screens and popups: the free-reward popup's take button: pays the waiting request and closes
// the popup.
#pragma once

#include "ui/framework/UIBasicButton.h"

class FreeRewardCollectButton : public UIBasicButton {
 public:
  void Send() override;

  static constexpr const char* kPopupName = "GetFreeRewardPopup";
};
