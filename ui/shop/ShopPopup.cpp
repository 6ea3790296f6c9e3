// Screens and popups: the shop popup's two tabs and which one a show opens.
#include "ui/shop/ShopPopup.h"

#include "core/RuntimeReset.h"
#include "engine/ui/Toggle.h"
#include "ui/shop/CoinScreen.h"
#include "ui/shop/UpgradeScreen.h"

namespace {
// Switches the shop between its coin tab and its upgrade tab. A caller sets showCoinShop through
// ShowCoinShop(bool) before the popup is shown, and Show and Reset read it in ShowChosenTab. The
// upgrade toggle's change event leads to the same two tab methods, so each path sets the contents,
// the inactive marks and the toggle together.
bool showCoinShop = false;
bool showCoinShopReset = false;
}  // namespace

bool ShopPopup::ShowCoinShop() { return showCoinShop; }

void ShopPopup::ShowCoinShop(bool value) {
  // The reset comes before the assignment, so a reset run at this point cannot wipe the new value.
  RuntimeReset::Once(showCoinShopReset, [] { showCoinShop = false; });
  showCoinShop = value;
}

void ShopPopup::OnCreated() {
  if (engine::ui::Toggle* toggle = upgradeToggle.get()) {
    toggle->onChange.Remove(this, &ShopPopup::ToggleGroupChange);
    toggle->onChange.Add(this, &ShopPopup::ToggleGroupChange);
  }
}

void ShopPopup::Init() {
  UIBaseScreen::Init();
  if (CoinScreen* coins = coinScreen.get()) coins->Init();
  if (UpgradeScreen* upgrades = upgradeScreen.get()) upgrades->Init();
  SetShown(coinShop, false);
  SetShown(upgradeShop, false);
}

void ShopPopup::Show() {
  UIBaseScreen::Show();
  ShowChosenTab();
}

void ShopPopup::Reset() {
  UIBaseScreen::Reset();
  ShowChosenTab();
}

void ShopPopup::ShowChosenTab() {
  // The flag is read but not cleared, and tapping a tab does not change it, so Reset returns to
  // the tab last requested through ShowCoinShop(bool).
  if (showCoinShop)
    ShowCoinScreen();
  else
    ShowUpgradeScreen();
}

void ShopPopup::ShowCoinScreen() {
  SetShown(coinShop, true);
  SetShown(upgradeShop, false);
  SetShown(coinInactive, false);
  SetShown(upgradeInactive, true);
  MarkTab(true);
  if (CoinScreen* coins = coinScreen.get()) coins->Show();
}

void ShopPopup::ShowUpgradeScreen() {
  SetShown(upgradeShop, true);
  SetShown(coinShop, false);
  SetShown(coinInactive, true);
  SetShown(upgradeInactive, false);
  MarkTab(false);
  if (UpgradeScreen* upgrades = upgradeScreen.get()) upgrades->Show();
}

void ShopPopup::ToggleGroupChange() {
  // Only the upgrade toggle is subscribed: switched on it opens the upgrades; switched off, or
  // with no current toggle, the coins.
  const engine::ui::Toggle* raised = engine::ui::Toggle::current();
  if (raised && raised->value())
    ShowUpgradeScreen();
  else
    ShowCoinScreen();
}

void ShopPopup::MarkTab(bool coins) {
  engine::ui::Toggle* shown = coins ? coinToggle.get() : upgradeToggle.get();
  if (shown && !shown->value()) shown->Set(true, false);
}

void ShopPopup::SetShown(const engine::Handle<engine::SceneObject>& part, bool shown) {
  if (engine::SceneObject* o = part.get()) o->SetActive(shown);
}

void ShopPopup::SetShown(const engine::Handle<engine::ui::Sprite>& part, bool shown) {
  if (engine::ui::Sprite* s = part.get()) s->object().SetActive(shown);
}
