// Screens and popups: an upgrade row's buy button: one unit for coins through the purchase
// handler, which opens the coin shortage offer when the coins are short.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"
#include "profile/IPurchase.h"
#include "profile/PropType.h"

class UpgradeHelper;

class UngradeBuyButtonHelp : public engine::Component, public engine::ui::EventHandler, public IPurchase {
 public:
  void OnClick() override;
  void PurchaseFailure() override { _purchaseInProgress = false; }
  void PurchaseSuccess() override { _purchaseInProgress = false; }
  void initBuyButton(PropType type) { _type = type; }

  bool _purchaseInProgress = false;
  PropType _type = PropType::_notset;
  engine::Handle<UpgradeHelper> updater;
};
