// Screens and popups: the chest screen's gold chest panel, a gold chest sold for keys.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

class GoldChestHelp : public engine::Component {
 public:
  // The price label: the gold chest's total price in keys.
  void Show();
  // Keys taken and the chest opened, or the key shortage offer for the price.
  void OnBuyButtonClick();
  void Open();

  // The click of the "Buy" object below the panel.
  void OnCreated() override;

  // The gold chest's price in keys; -1 without its table record.
  static int Price();

  engine::Handle<engine::ui::Label> price;

 private:
  bool bound_ = false;
};
