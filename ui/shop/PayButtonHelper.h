// Screens and popups: a paid-offer row of the shop's coin tab (remove ads, double coins, value
// pack): its buy mark or its owned mark, and the offer popup it opens.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"

class PayButtonHelper : public engine::Component, public engine::ui::EventHandler {
 public:
  static constexpr int kRemoveAds = 0;
  static constexpr int kDoubleCoins = 7;
  static constexpr int kValuePack = 8;

  void Init(int id);
  // Owned: double coins with the profile's doubleCoinForever, remove ads with hasRemoveAds.
  void Refresh();
  bool IsOwned() const;
  // The row's button: the offer's popup; any other bill id does nothing.
  void OnBuyClick();
  void OnClick() override { OnBuyClick(); }

  engine::Handle<engine::SceneObject> buyBtn;
  // May be absent.
  engine::Handle<engine::SceneObject> check;
  int billId = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};
