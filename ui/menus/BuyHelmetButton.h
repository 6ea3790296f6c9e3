// Menus: a buy button of the board offer popup: a fixed number of hover boards for coins at the
// hover board's first price per board.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"
#include "profile/IPurchase.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

class BuyHelmetButton : public engine::Component, public engine::ui::EventHandler, public IPurchase {
 public:
  // The price of `number` boards; -1 when the upgrade table gives the hover board no price.
  static int PriceOf(int number);

  void UpdateLabels();
  void OnClick() override;
  void PurchaseFailure() override;
  void PurchaseSuccess() override;

  int number = 1;
  engine::Handle<engine::ui::Label> amountLabel;
  engine::Handle<engine::ui::Label> priceLabel;

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
};
