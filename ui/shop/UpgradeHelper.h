// Screens and popups: a row of the upgrade tab: the power-up's icon, name and coin price, how many
// the player holds, and its buy button; tiered rows also draw the shown character's tiers.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/AttributeType.h"
#include "profile/PropType.h"

class UngradeBuyButtonHelp;
class UITierHelper;
class UpgradeScreen;

class UpgradeHelper : public engine::Component {
 public:
  // A single-use row. False (logged, nothing shown) when the upgrades table has no row for the
  // kind or no price for it: such a row would sell at -1 coins.
  bool InitSingle(PropType type);
  // A tiered row, priced at the shown character's tier; false as InitSingle.
  bool InitPermanent(PropType type);
  // Refreshes the row after a purchase of any kind.
  void UpgradePurchased(PropType type);
  void RefreshUpgrade();
  // A row can sell the kind: the table has it, with a first price.
  static bool IsSellable(PropType type);

  engine::Handle<engine::ui::Sprite> powerupIcon;
  engine::Handle<engine::ui::Label> titleLabel;
  engine::Handle<engine::ui::Label> priceLabel;
  // Both may be absent on tiered rows.
  engine::Handle<engine::ui::Label> amountLabel;
  engine::Handle<UngradeBuyButtonHelp> buyButton;
  // May be absent.
  engine::Handle<UITierHelper> tierHelper;
  engine::Handle<engine::ui::Sprite> coin;
  engine::Handle<engine::ui::Sprite> _fullBG;

  bool _hasInited = false;
  PropType _type = PropType::_notset;
  AttributeType _attribute = AttributeType::NOTSET;
  engine::Handle<UpgradeScreen> _upgradeScreen;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Icon and upper-case name; false when the kind cannot be sold.
  bool ShowItem(PropType type);
  void ShowPrice(int price);
  // Both kinds of row: the buy button sells the kind, then the row shows what is held.
  void FinishInit(PropType type);
  void DestroyBuyButton();
};
