// Screens and popups: a currency-pack row of the shop's coin tab. It shows its product and, since
// nothing in the game takes real money, its button does nothing.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "ui/shop/DiscountButton.h"

class CoinScreen;

class CoinButtonHelper : public DiscountButton {
 public:
  // The row for the product key `sendIndex`.
  void Init(int sendIndex);
  // The product's texts: its description, else "{0} Coins" or "{0} Gems" with its amount.
  void _Setup();
  // The description a product without one shows.
  static std::string BackupDescription(const InAppProfile& product);
  void OnClick() override {}

  engine::Handle<CoinScreen> coinScreen;
  int index = 0;
  bool inited = false;
  engine::Handle<engine::SceneObject> onDisplayParent;
  bool scheduleSetup = true;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
};
