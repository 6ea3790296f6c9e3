// Screens and popups: the shop popup ("ShopPopup"): the coin tab with the paid offers, the currency
// packs and the free-gems video, and the upgrade tab with the single-use power-ups for coins.
#pragma once

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"

class CoinScreen;
class UpgradeScreen;

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

class ShopPopup : public UIBaseScreen {
 public:
  void Init() override;
  void Show() override;
  // The popup is reached again as the head of the queue.
  void Reset() override;

  void ShowCoinScreen();
  void ShowUpgradeScreen();
  // The tab toggles' change notice: the toggle that raised it, now on, picks the upgrade tab.
  void ToggleGroupChange();

  // The tab the next show opens: true the coin tab. Once set nothing clears it, so every later
  // show opens on the coins.
  static bool ShowCoinShop();
  static void ShowCoinShop(bool value);

  engine::Handle<engine::SceneObject> coinShop;
  engine::Handle<engine::SceneObject> upgradeShop;
  engine::Handle<CoinScreen> coinScreen;
  engine::Handle<UpgradeScreen> upgradeScreen;
  engine::Handle<engine::ui::Sprite> coinInactive;
  engine::Handle<engine::ui::Sprite> upgradeInactive;
  // The tab toggles of one group. The upgrade tab's change notice switches the tabs; a show
  // turns the shown tab's toggle on without a notice, so the toggles always tell the truth.
  engine::Handle<engine::ui::Toggle> coinToggle;
  engine::Handle<engine::ui::Toggle> upgradeToggle;

 private:
  void OnCreated() override;
  void ShowChosenTab();
  void MarkTab(bool coins);
  static void SetShown(const engine::Handle<engine::SceneObject>& part, bool shown);
  static void SetShown(const engine::Handle<engine::ui::Sprite>& part, bool shown);
};
