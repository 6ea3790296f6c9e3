// Shop tests: the real game booted to the main menu on a fixed clock, with the upgrades table kept
// aside so a test may take rows or prices away before the shop popup is first made.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "profile/PropType.h"
#include "profile/Upgrades.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/shop/CoinScreen.h"
#include "ui/shop/ShopPopup.h"
#include "ui/shop/UpgradeScreen.h"

namespace testsupport {

class ShopTest : public MainMenuTest {
 protected:
  void SetUp() override {
    savedUpgrades_ = Upgrades::upgrades;
    MainMenuTest::SetUp();
    CloseAllPopups();
  }
  void TearDown() override {
    Upgrades::upgrades = savedUpgrades_;
    MainMenuTest::TearDown();
  }

  // Pushes the shop by name and lets a frame pass; none when it did not open.
  ShopPopup* OpenShop() {
    screens->PushPopup("ShopPopup");
    Step();
    return Shop();
  }
  ShopPopup* Shop() const { return dynamic_cast<ShopPopup*>(screens->GetScreenFromCache("ShopPopup")); }
  bool CoinTabShows() const { return Shop() && Shop()->coinShop->activeSelf() && !Shop()->upgradeShop->activeSelf(); }
  bool UpgradeTabShows() const {
    return Shop() && Shop()->upgradeShop->activeSelf() && !Shop()->coinShop->activeSelf();
  }
  // The names of the table's children, in the table's own order.
  static std::vector<std::string> RowNames(const engine::ui::Table& table) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < table.object().childCount(); ++i) names.push_back(table.object().child(i).name());
    return names;
  }
  std::string FirstErrorText() const {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }
  static std::string Text(const engine::SceneObject& row, const char* path) {
    const engine::SceneObject* part = row.FindChild(path);
    const engine::ui::Label* label = part ? part->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : "<no label at " + std::string(path) + ">";
  }
  static std::string SpriteName(const engine::SceneObject& row, const char* path) {
    const engine::SceneObject* part = row.FindChild(path);
    const engine::ui::Sprite* sprite = part ? part->GetComponent<engine::ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName() : "<no sprite at " + std::string(path) + ">";
  }

 private:
  std::map<PropType, Upgrade> savedUpgrades_;
};

}  // namespace testsupport
