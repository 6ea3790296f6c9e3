// Platform services tests: the product table and the shortage offers: each kind's title, text and
// popup in the singular and the plural, nothing without a screen stack, and one manager only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "services/InAppData.h"
#include "services/InAppManager.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UIScreenController.h"

namespace {

using Kind = InAppData::DataType;

TEST(InAppDataTest, TheProductTableHoldsThreeCoinPacksAndThreeGemPacks) {
  struct Row {
    int key;
    int coins;
    // Gems are the profile's amountOfKeys and the Key kind; the word gem appears just in the
    // titles.
    int gems;
    const char* title;
    Kind type;
    const char* icon;
    const char* price;
  };
  const Row rows[] = {
      {0, 20000, 0, "20000 Coins", Kind::Coin, "jinbi1", "$1.99"},
      {1, 55000, 0, "55000 Coins", Kind::Coin, "jinbi2", "$4.99"},
      {2, 120000, 0, "120000 Coins", Kind::Coin, "jinbi3", "$9.99"},
      {3, 0, 20, "20 Gems", Kind::Key, "diamond1", "$1.99"},
      {4, 0, 55, "55 Gems", Kind::Key, "diamond2", "$4.99"},
      {5, 0, 120, "120 Gems", Kind::Key, "diamond3", "$9.99"},
  };
  const auto& table = InAppData::inAppData();
  // Equal sizes together with a lookup of every expected key prove that the table holds no further
  // product. The size is asserted first, and each key before at(), which throws for a key that is
  // absent.
  ASSERT_EQ(table.size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    ASSERT_TRUE(table.contains(r.key));
    const InAppProfile& p = table.at(r.key);
    EXPECT_EQ(p.amountOfCoins, r.coins);
    EXPECT_EQ(p.amountOfKeys, r.gems);
    EXPECT_EQ(p.amountOfHelmets + p.amountOfHeadstarts + p.amountOfScoreboosters, 0);
    EXPECT_EQ(p.title, r.title);
    // A description that is not set differs from an empty one, so the optional itself is checked.
    EXPECT_FALSE(p.description.has_value());
    EXPECT_EQ(p.type, r.type);
    EXPECT_EQ(p.iconName, r.icon);
    EXPECT_EQ(p.price, r.price);
    EXPECT_TRUE(p.isConsumable);
    EXPECT_TRUE(p.validInApp);
    EXPECT_FALSE(p.isDynamicId);
  }
  EXPECT_EQ(&InAppData::inAppData(), &table);  // built once
}

TEST(InAppDataTest, ACloneOfARowIsEqualToIt) {
  // Row 4 is a gem pack without a description, so the clone must also carry over the unset
  // optional and must not turn it into empty text.
  const InAppProfile& row = InAppData::inAppData().at(4);
  const InAppProfile clone = InAppProfile::getInAppProfileClone(row);
  EXPECT_EQ(clone, row);
  EXPECT_FALSE(clone.description.has_value());
  EXPECT_TRUE(clone.isConsumable);
  // A profile built without a table row starts with the price text "Buy", no kind, and validInApp
  // already true. Code that fills one by hand has to set the kind itself.
  const InAppProfile plain;
  EXPECT_EQ(plain.price, "Buy");
  EXPECT_EQ(plain.type, Kind::None);
  EXPECT_TRUE(plain.validInApp);
}

class InAppManagerTest : public testsupport::RuntimeTest {
 protected:
  // A screen stack whose two shortage popups are plain screens.
  void WithScreens() {
    // The popups are looked up by these names under "Prefabs/popups/", so the odd spelling of the
    // second has to match exactly. Bare screens are enough because the tests check which popup
    // opens and what data it gets, not its contents.
    for (const char* name : {"NotEnoughPopup", "NotEnoughUpgrdesPopup"})
      rt().resources.RegisterTemplate(std::string("Prefabs/popups/") + name,
                                      [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
    engine::SceneObject& root = engine::SceneObject::Create("UI Root");
    root.AddComponent<MessageCenter>();
    screens = &root.AddComponent<UIScreenController>();
    // The three anchors are set before Step runs the first frame, so the controller does not go
    // through a frame without them.
    screens->screenAnchor.reset(&engine::SceneObject::Create("Screens", &root));
    screens->popupAnchor.reset(&engine::SceneObject::Create("Popups", &root));
    screens->backgroundAnchor.reset(&engine::SceneObject::Create("Background", &root));
    Step();
  }

  // Null until WithScreens has run; a test that uses it must call that first.
  UIScreenController* screens = nullptr;
};

TEST_F(InAppManagerTest, EachShortageHasItsTitleTextAndPopup) {
  WithScreens();
  struct Case {
    Kind kind;
    int cost, amount;
    const char* title;
    const char* text;
    const char* popup;
    bool isCoins;
  };
  // The number shown is cost minus amount, for example 2500 - 100 = 2400, and the noun is singular
  // at 1. Gems change the sentence as well: "You need 1 more Gem" but "Need 2 more Gems". Upgrade
  // tokens alone use the second popup, and isCoins is true just for coins. Texts are compared
  // exactly, including the space before the line break.
  const Case cases[] = {
      {Kind::Coin, 100, 99, "Not enough coins!", "Need 1 more Coin. \nBuy more in the Store.", "NotEnoughPopup", true},
      {Kind::Coin, 2500, 100, "Not enough coins!", "Need 2400 more Coins. \nBuy more in the Store.", "NotEnoughPopup",
       true},
      {Kind::Key, 3, 2, "Not enough gems!", "You need 1 more Gem. \nBuy more in the Store.", "NotEnoughPopup", false},
      {Kind::Key, 4, 2, "Not enough gems!", "Need 2 more Gems. \nBuy more in the Store.", "NotEnoughPopup", false},
      {Kind::UpgradeToken, 5, 4, "Not enough upgradeTokens!", "Need 1 more UpgradeToken. \nOpenNow Chest For It.",
       "NotEnoughUpgrdesPopup", false},
      {Kind::UpgradeToken, 30, 0, "Not enough upgradeTokens!", "Need 30 more UpgradeTokens. \nOpenNow Chest For It.",
       "NotEnoughUpgrdesPopup", false},
      {Kind::CharacterToken, 1, 0, "Not enough characterTokens!",
       "Need 1 more CharacterToken. \nOpenNow Chest For It.", "NotEnoughPopup", false},
      {Kind::CharacterToken, 60, 10, "Not enough characterTokens!",
       "Need 50 more CharacterTokens. \nOpenNow Chest For It.", "NotEnoughPopup", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    InAppManager::instance().SetupNativePopup(c.cost, c.amount, c.kind);
    const PopupData& data = InAppManager::instance().GetPopupData();
    EXPECT_EQ(data.popupTitle, c.title);
    EXPECT_EQ(data.popupDescription, c.text);
    EXPECT_EQ(data.isCoins, c.isCoins);
    EXPECT_EQ(screens->GetCurrentPopupName(), c.popup);
    // Six of the eight cases open the same popup. Closing it and running a frame keeps a popup
    // left from one case from satisfying the name check of the next.
    screens->ClosePopup(std::string(c.popup));
    Step();
  }
}

// A caller that does not check what is held may pass more than the price: the text still reads.
TEST_F(InAppManagerTest, NothingMissingStillReadsInTheSingular) {
  WithScreens();
  // 10 - 10 leaves a shortage of 0, which takes the singular wording like 1 does; the plural
  // starts at 2.
  InAppManager::instance().SetupNativePopup(10, 10, Kind::Coin);
  EXPECT_EQ(InAppManager::instance().GetPopupData().popupDescription, "Need 0 more Coin. \nBuy more in the Store.");
}

TEST_F(InAppManagerTest, WithoutAScreenStackNothingIsStoredOrShown) {
  // WithScreens is not called here, so there is no controller to show a popup. The manager must
  // then leave its popup data untouched, and the title stays empty.
  InAppManager::instance().SetupNativePopup(100, 0, Kind::Coin);
  EXPECT_EQ(InAppManager::instance().GetPopupData().popupTitle, "");
  EXPECT_FALSE(UIScreenController::isInstanced());
}

TEST_F(InAppManagerTest, AnOfferOfNoKindIsRefusedWithAWarning) {
  WithScreens();
  engine::LogCapture logs;
  logs.Silence();
  // Kind::None has no title, text or popup. The screen stack does exist in this test, so the
  // refusal is due to the kind alone.
  InAppManager::instance().SetupNativePopup(10, 0, Kind::None);
  EXPECT_EQ(screens->GetCurrentPopupName(), "");
  EXPECT_EQ(InAppManager::instance().GetPopupData().popupTitle, "");
  // Asserted because back() on an empty list is undefined; the last entry is the one the refused
  // offer logged.
  ASSERT_FALSE(logs.Entries().empty());
  EXPECT_EQ(logs.Entries().back().level, engine::LogLevel::Warning);
}

TEST_F(InAppManagerTest, InitMakesOnePersistentManagerAndASecondComponentRemovesItself) {
  InAppManager::Init();
  // The second call must find the manager that the first one made and not add another.
  InAppManager::Init();
  InAppManager& first = InAppManager::instance();
  EXPECT_EQ(first.object().name(), "InAppManager");
  EXPECT_EQ(first.object().scene(), &rt().world.PersistentScene());
  // The extra component is removed by the time the frame below has run. The reference may be
  // dangling after that, so the test does not read through it again and compares the survivors by
  // address.
  InAppManager& second = engine::SceneObject::Create("Another").AddComponent<InAppManager>();
  Step();
  EXPECT_EQ(&InAppManager::instance(), &first);
  std::vector<InAppManager*> all;
  // A search of the whole world shows that the extra manager is really gone, which checking
  // instance() alone would not reveal.
  rt().world.FindAll<InAppManager>(all);
  EXPECT_EQ(all, std::vector<InAppManager*>{&first});
  (void)second;
}

}  // namespace
