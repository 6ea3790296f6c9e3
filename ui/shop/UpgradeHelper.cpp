// Screens and popups: an upgrade row's texts, price and held amount.
#include "ui/shop/UpgradeHelper.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "profile/Upgrades.h"
#include "ui/shop/UITierHelper.h"
#include "ui/shop/UngradeBuyButtonHelp.h"
#include "ui/shop/UpgradeScreen.h"

// Fills one shop row and keeps it current. InitSingle and InitPermanent both go through ShowItem,
// which refuses a kind without a usable first price, and end in FinishInit, which binds the buy
// button and draws the changing part. Later purchase notices arrive at RefreshUpgrade and are
// redrawn by UpgradePurchased: tiered kinds get new marks and a new price, single-use kinds a new
// amount. A first price of 0 counts as sellable, a negative one does not.
bool UpgradeHelper::IsSellable(PropType type) {
  const Upgrade* row = Upgrades::TryGet(type);
  return row && row->pricesLadder && !row->pricesLadder->empty() && (*row->pricesLadder)[0] >= 0;
}

bool UpgradeHelper::ShowItem(PropType type) {
  _type = type;
  if (!IsSellable(type)) {
    engine::Log::Error("UpgradeHelper: the upgrades table has no price for " +
                           std::string(PropTypeNames().NameOf(type)) + "; its row sells nothing",
                       &object());
    return false;
  }
  const Upgrade& row = *Upgrades::TryGet(type);
  if (engine::ui::Sprite* icon = powerupIcon.get()) icon->setSpriteName(row.iconName);
  if (engine::ui::Label* title = titleLabel.get()) title->setText(engine::ToUpper(row.name));
  if (_upgradeScreen == nullptr) _upgradeScreen.reset(object().GetComponentInParent<UpgradeScreen>());
  return true;
}

void UpgradeHelper::ShowPrice(int price) {
  engine::ui::Label* label = priceLabel.get();
  if (!label) return;
  // A tier without a price sells nothing; the row says so rather than "-1".
  if (price < 0)
    label->setText("-");
  else
    label->SetNumber(price);
}

bool UpgradeHelper::InitSingle(PropType type) {
  if (!ShowItem(type)) return false;
  ShowPrice(Upgrades::TryGet(type)->getPrice(0));
  FinishInit(type);
  return true;
}

bool UpgradeHelper::InitPermanent(PropType type) {
  _attribute = GameDataInfo::ConvertPropTypeToAttributeType(type);
  if (!ShowItem(type)) return false;
  const Upgrade& row = *Upgrades::TryGet(type);
  const int tier = GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(_attribute);
  if (UITierHelper* tiers = tierHelper.get()) tiers->SetupTiers(type);
  // The number of tiers reached is also the index of the next price: with 2 tiers reached the row
  // shows getPrice(2). At the top tier nothing is left to buy, so the button goes.
  if (tier < row.numberOfTiers)
    ShowPrice(row.getPrice(tier));
  else
    DestroyBuyButton();
  FinishInit(type);
  return true;
}

void UpgradeHelper::FinishInit(PropType type) {
  // The handle is empty here when InitPermanent has just dropped the button of a finished upgrade.
  if (UngradeBuyButtonHelp* button = buyButton.get()) {
    button->_type = type;
    button->updater.reset(this);
  }
  // Until this is set RefreshUpgrade does nothing, so a row enabled before its init does not draw
  // an unset kind.
  _hasInited = true;
  UpgradePurchased(type);
}

void UpgradeHelper::DestroyBuyButton() {
  if (UngradeBuyButtonHelp* button = buyButton.get()) engine::Destroy(button->object());
  // Emptying the handle makes a repeated call do nothing, as when InitPermanent and then
  // UpgradePurchased both find the top tier.
  buyButton.reset(nullptr);
}

void UpgradeHelper::UpgradePurchased(PropType type) {
  switch (type) {
    case PropType::flypack:
    case PropType::coinmagnet:
    case PropType::doubleMultiplier:
    case PropType::letters: {
      // ResetTiers redraws the marks as well as giving the answer. A row without a strip skips
      // this and only has its price refreshed below.
      if (UITierHelper* tiers = tierHelper.get(); tiers && tiers->ResetTiers()) {
        DestroyBuyButton();
        return;
      }
      const Upgrade* row = Upgrades::TryGet(_type);
      const int tier = GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(_attribute);
      ShowPrice(row ? row->getPrice(tier) : -1);
      return;
    }
    case PropType::scorebooster:
    case PropType::headsprint:
    case PropType::helmet:
      if (engine::ui::Label* amount = amountLabel.get())
        amount->setText("You Have: " + engine::ToText(GameDataInfo::Instance().GetUpgradeAmount(type)));
      return;
    default:
      return;
  }
}

void UpgradeHelper::RefreshUpgrade() {
  if (_hasInited) UpgradePurchased(_type);
}

void UpgradeHelper::OnEnabled() {
  PurchaseHandler& purchases = PurchaseHandler::Instance();
  // Removing first keeps a single subscription even if the row is enabled twice in a row; the
  // refresh afterwards catches purchases made while it was disabled.
  purchases.onUpgradePurchase.Remove(this, &UpgradeHelper::RefreshUpgrade);
  purchases.onUpgradePurchase.Add(this, &UpgradeHelper::RefreshUpgrade);
  RefreshUpgrade();
}

void UpgradeHelper::OnDisabled() { PurchaseHandler::Instance().onUpgradePurchase.Remove(this, &UpgradeHelper::RefreshUpgrade); }
