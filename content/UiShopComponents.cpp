// The scene contract: the shop's components as UI templates name them, each with the settings it
// reads (the component's field names; parts are paths, rows are template paths).
#include "content/UiShopComponents.h"

#include <optional>
#include <string>
#include <vector>

#include "content/UiComponents.h"
#include "engine/ui/Toggle.h"
#include "profile/PropType.h"
#include "ui/shop/CoinButtonHelper.h"
#include "ui/shop/CoinScreen.h"
#include "ui/shop/PayAdsPopup.h"
#include "ui/shop/PayButtonHelper.h"
#include "ui/shop/RestorePurchaseHelper.h"
#include "ui/shop/ShopBackgroundScreen.h"
#include "ui/shop/ShopPopup.h"
#include "ui/shop/UITierHelper.h"
#include "ui/shop/UngradeBuyButtonHelp.h"
#include "ui/shop/UpgradeHelper.h"
#include "ui/shop/UpgradeScreen.h"

namespace {

// "powerupSingleUse": a list of power-up names, in the order of their rows.
void ReadKinds(UiSettings& s, std::vector<PropType>& kinds) {
  // An absent key leaves the list as the component had it. Take also counts the key as read, so it
  // does not turn up among the unread settings.
  const engine::Json* value = s.Take("powerupSingleUse");
  if (!value) return;
  // Names are gathered in a local list so that a bad entry cannot leave half a list in the
  // component. With ["helmet", 5] the first name parses, the number does not, and the old kinds
  // stay as they were.
  std::vector<PropType> read;
  bool good = value->is_array();
  if (good)
    for (const engine::Json& name : *value) {
      // The type is tested first because get_ref to a string throws on any other JSON type.
      const std::optional<PropType> kind =
          name.is_string() ? PropTypeNames().Parse(name.get_ref<const std::string&>()) : std::nullopt;
      // Once false, this stays false: a later good name is still collected, but the list is not
      // used.
      good = good && kind.has_value();
      if (kind) read.push_back(*kind);
    }
  // An empty array passes as good and replaces the kinds with an empty list.
  if (good)
    kinds = std::move(read);
  else
    s.BadValue("powerupSingleUse", *value, "a list of power-up names (\"helmet\", \"scorebooster\" ...)");
}

// The coin tab's screen, its rows and the restore button. The prefab settings are plain values,
// since rows are made from other templates, while the table and the drag panel are objects within
// the screen's own template.
void RegisterCoinTab(UiComponentRegistry& r) {
  r.Register<CoinScreen>("CoinScreen", [](CoinScreen& screen, UiSettings& s) {
    s.Read("RemoveAdPrefab", screen.RemoveAdPrefab);
    s.Read("DoubleCoinPrefab", screen.DoubleCoinPrefab);
    s.Read("ValuePackPrefab", screen.ValuePackPrefab);
    s.Read("coinPrefab", screen.coinPrefab);
    s.Read("listTitleComponent", screen.listTitleComponent);
    Refer(s, "_table", screen, &CoinScreen::_table);
    Refer(s, "_parentDragPanel", screen, &CoinScreen::_parentDragPanel);
  });
  r.Register<PayButtonHelper>("PayButtonHelper", [](PayButtonHelper& row, UiSettings& s) {
    Refer(s, "buyBtn", row, &PayButtonHelper::buyBtn);
    Refer(s, "check", row, &PayButtonHelper::check);
  });
  r.Register<CoinButtonHelper>("CoinButtonHelper", [](CoinButtonHelper& row, UiSettings& s) {
    // The three parts are members of the base class, and a pointer to an inherited member has the
    // base's type. Viewing the row as a DiscountButton makes the object and the member pointers
    // agree on one class.
    DiscountButton& face = row;
    Refer(s, "icon", face, &DiscountButton::icon);
    Refer(s, "description", face, &DiscountButton::description);
    Refer(s, "price", face, &DiscountButton::price);
  });
  r.Register<RestorePurchaseHelper>("RestorePurchaseHelper", [](RestorePurchaseHelper& button, UiSettings& s) {
    Refer(s, "FreeDelayTime", button, &RestorePurchaseHelper::FreeDelayTime);
  });
}

// The upgrade tab, built on the same pattern as the coin tab, with one extra setting: the ordered
// list of single-use power-ups, which needs its own parser because it holds names of PropType
// values.
void RegisterUpgradeTab(UiComponentRegistry& r) {
  r.Register<UpgradeScreen>("UpgradeScreen", [](UpgradeScreen& screen, UiSettings& s) {
    s.Read("ConsumablePrefab", screen.ConsumablePrefab);
    s.Read("PermanentPrefab", screen.PermanentPrefab);
    s.Read("listTitleComponent", screen.listTitleComponent);
    Refer(s, "_table", screen, &UpgradeScreen::_table);
    Refer(s, "_parentDragPanel", screen, &UpgradeScreen::_parentDragPanel);
    ReadKinds(s, screen.powerupSingleUse);
  });
  r.Register<UpgradeHelper>("UpgradeHelper", [](UpgradeHelper& row, UiSettings& s) {
    Refer(s, "powerupIcon", row, &UpgradeHelper::powerupIcon);
    Refer(s, "titleLabel", row, &UpgradeHelper::titleLabel);
    Refer(s, "priceLabel", row, &UpgradeHelper::priceLabel);
    Refer(s, "amountLabel", row, &UpgradeHelper::amountLabel);
    Refer(s, "buyButton", row, &UpgradeHelper::buyButton);
    Refer(s, "tierHelper", row, &UpgradeHelper::tierHelper);
    Refer(s, "coin", row, &UpgradeHelper::coin);
    Refer(s, "_fullBG", row, &UpgradeHelper::_fullBG);
  });
  // No callback here: this button takes no settings from the template through this registration.
  r.Register<UngradeBuyButtonHelp>("UngradeBuyButtonHelp");
  r.Register<UITierHelper>("UITierHelper", [](UITierHelper& strip, UiSettings& s) { s.Read("usedAtlas", strip.usedAtlas); });
}

}  // namespace

// The one entry point of the shop's names for callers outside, as both tab functions are local to
// this unit. The popup links a matching set of parts for each tab: the shop object, its screen,
// the inactive look and the toggle.
void RegisterShopComponents(UiComponentRegistry& r) {
  r.Register<ShopPopup>("ShopPopup", [](ShopPopup& popup, UiSettings& s) {
    Refer(s, "coinShop", popup, &ShopPopup::coinShop);
    Refer(s, "upgradeShop", popup, &ShopPopup::upgradeShop);
    Refer(s, "coinScreen", popup, &ShopPopup::coinScreen);
    Refer(s, "upgradeScreen", popup, &ShopPopup::upgradeScreen);
    Refer(s, "coinInactive", popup, &ShopPopup::coinInactive);
    Refer(s, "upgradeInactive", popup, &ShopPopup::upgradeInactive);
    Refer(s, "coinToggle", popup, &ShopPopup::coinToggle);
    Refer(s, "upgradeToggle", popup, &ShopPopup::upgradeToggle);
  });
  r.Register<PayAdsPopup>("PayAdsPopup", [](PayAdsPopup& popup, UiSettings& s) {
    s.Read("billId", popup.billId);
    Refer(s, "buyButton", popup, &PayAdsPopup::buyButton);
  });
  r.Register<ShopBackgroundScreen>("ShopBackgroundScreen", [](ShopBackgroundScreen& screen, UiSettings& s) {
    Refer(s, "background", screen, &ShopBackgroundScreen::background);
  });
  // Without these two calls the tabs' screens and rows would have no registered name, and
  // templates that use them would have those components skipped with a report.
  RegisterCoinTab(r);
  RegisterUpgradeTab(r);
}
