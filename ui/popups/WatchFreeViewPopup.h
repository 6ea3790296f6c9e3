// Screens and popups: the free-video offer ("WatchVideoPopup") that the menu's video box opens:
// a rewarded video whose finish the game controller pays with coins or gems.
#pragma once

#include "ui/framework/UIBaseScreen.h"

class WatchFreeViewPopup : public UIBaseScreen {
 public:
  static constexpr const char* kPopupName = "WatchVideoPopup";

  // Binds the watch button "Panel/Watch".
  void Init() override;

  void OnFreeViewClick();
};
