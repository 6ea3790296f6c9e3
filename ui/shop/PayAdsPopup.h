// Screens and popups: the popup of a paid offer ("RemoveAdsPopup", "DoubleCoinsPopup",
// "ValuePackPopup", "SpecialPackPopup"). The game takes no real money: its buy button does nothing.
#pragma once

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIBaseScreen.h"

class PayAdsPopup : public UIBaseScreen {
 public:
  void OnBuyButtonClick() {}

  // Read by nothing.
  int billId = 17;
  engine::Handle<engine::ui::Button> buyButton;

 protected:
  void OnCreated() override;
};
