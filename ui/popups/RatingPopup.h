// Screens and popups: the rating popup ("RatingPopup") that the game-over screen opens: its
// confirm button leads to the store's page and records that the player has rated.
#pragma once

#include "ui/framework/UIBaseScreen.h"

class RatingPopup : public UIBaseScreen {
 public:
  // Binds the click of "Panel/Ok"; declining goes through the template's generic close button.
  void Init() override;
  void OkClicked();

 private:
  bool _bound = false;
};
