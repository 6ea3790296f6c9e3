// Menus: the board offer popup ("HelmetPopup"): the hover board's name and descriptions from the
// upgrade table, the coins and keys kept live, and buttons that buy boards for coins.
#pragma once

#include "engine/Handle.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

class HelmetPopup : public UIBaseScreen {
 public:
  void UpdateCoinsUI();
  void UpdateGemsUI();

  engine::Handle<engine::ui::Label> popupTitle;
  engine::Handle<engine::ui::Label> helmetButtonPriceLabel;
  engine::Handle<engine::ui::Label> helmetDescription1;
  engine::Handle<engine::ui::Label> helmetDescription2;
  engine::Handle<engine::ui::Label> coinsLabel;
  engine::Handle<engine::ui::Label> gemsLabel;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};
