// Shop tests: the shop's upgrade tab in the real game: its rows from the upgrades table, buying a
// unit with exactly enough coins and with one coin short, and kinds the table cannot price.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/MenuLink.h"
#include "profile/PurchaseHandler.h"
#include "services/InAppManager.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/UngradeBuyButtonHelp.h"
#include "ui/shop/UpgradeHelper.h"

namespace testsupport {
namespace {

// Checks how the upgrade tab builds its rows from the static upgrades table and how a purchase
// moves coins and held amounts in the profile. Rows are found by their number in the list, and
// their labels are compared with what the table and the profile say. Both are shared state that
// the tests edit directly, so a test that spoils the table copies it first and puts it back before
// its next case.
class UpgradeScreenTest : public ShopTest {
 protected:
  // This method shares its name with the table class. Upgrades() calls the method, while
  // Upgrades::TryGet still finds the class, because a name before :: is looked up among types and
  // namespaces only.
  UpgradeScreen& Upgrades() { return *Shop()->upgradeScreen; }
  engine::SceneObject* Row(const char* name) { return Upgrades()._table->object().FindChild(name); }
  // Single-use kinds are priced at tier 0. The kind must be in the table, as the result of the
  // lookup is used without a check.
  static int Price(PropType kind) { return Upgrades::TryGet(kind)->getPrice(0); }
  static int Held(PropType kind) { return GameDataInfo::Instance().GetUpgradeAmount(kind); }
  bool Buy(const char* row) {
    return Press("ShopPopup", (std::string("Upgrades/Body/List/Rows/") + row + "/Buy").c_str());
  }
};

TEST_F(UpgradeScreenTest, TheTabListsTheTitleThenTheHoverBoardTheScoreBoosterAndTheHeadStart) {
  // Set before the shop opens, so the row must pick the amount up when it is made.
  Profile().SetUpgradeAmount(PropType::scorebooster, 2);
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_TRUE(UpgradeTabShows());
  EXPECT_EQ(RowNames(*Upgrades()._table), (std::vector<std::string>{"000", "001", "002", "003"}));
  // The title counts as an object too: one title and three buyable rows.
  EXPECT_EQ(Upgrades().numberOfObjects, 4);
  EXPECT_EQ(Text(*Row("000"), "Title"), "Single Use");
  EXPECT_EQ(Text(*Row("000"), "Describe"), "Can be used only once");

  struct Case {
    const char* row;
    PropType kind;
    const char* title;
  };
  for (const Case& c : {Case{"001", PropType::helmet, "HOVER BOARD"}, Case{"002", PropType::scorebooster, "SCORE BOOSTER"},
                        Case{"003", PropType::headsprint, "HEAD START"}}) {
    SCOPED_TRACE(c.row);
    ASSERT_NE(Row(c.row), nullptr);
    EXPECT_EQ(Text(*Row(c.row), "Title"), c.title);
    EXPECT_EQ(Text(*Row(c.row), "Buy/Price"), std::to_string(Price(c.kind)));
    EXPECT_EQ(Text(*Row(c.row), "Amount"), "You Have: " + std::to_string(Held(c.kind)));
    EXPECT_EQ(SpriteName(*Row(c.row), "Icon"), Upgrades::TryGet(c.kind)->iconName);
  }
  // A fixed text, because the loop reads its expected amount from the profile and would not notice
  // if the 2 had never been stored.
  EXPECT_EQ(Text(*Row("002"), "Amount"), "You Have: 2");
  EXPECT_EQ(Errors(), 0) << FirstErrorText();
}

TEST_F(UpgradeScreenTest, AnotherShowAddsNoRows) {
  ASSERT_NE(OpenShop(), nullptr);
  const std::vector<std::string> first = RowNames(*Upgrades()._table);
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Coins"));
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Upgrades"));
  screens->ClosePopup("ShopPopup");
  OpenShop();
  Step(3);
  EXPECT_EQ(RowNames(*Upgrades()._table), first);
  // Four rows but three helpers, since the title row has none.
  EXPECT_EQ(Upgrades().cachedUpgradeHelpers.size(), 3u);
}

TEST_F(UpgradeScreenTest, BuyingWithExactlyThePriceLeavesNoCoinsAndRaisesEveryRowOfThatKind) {
  ASSERT_NE(OpenShop(), nullptr);
  // A second hover-board row, as a template listing the kind twice would make.
  engine::SceneObject* twin = Upgrades().MakeBuyable(PropType::helmet, false);
  ASSERT_NE(twin, nullptr);
  const int before = Held(PropType::helmet);
  // The edge of being able to pay: a purchase that asked for more coins than the price would fail
  // here.
  Profile().amountOfCoins(Price(PropType::helmet));

  ASSERT_TRUE(Buy("001"));
  EXPECT_EQ(Profile().amountOfCoins(), 0);
  EXPECT_EQ(Held(PropType::helmet), before + 1);
  const std::string shown = "You Have: " + std::to_string(before + 1);
  EXPECT_EQ(Text(*Row("001"), "Amount"), shown);
  // The twin was not pressed, so its label can change only if rows follow the held amount and not
  // their own button.
  EXPECT_EQ(Text(*twin, "Amount"), shown);
  // The in-progress mark has to be down again once the sale is through.
  EXPECT_FALSE(Row("001")->FindChild("Buy")->GetComponent<UngradeBuyButtonHelp>()->_purchaseInProgress);
  EXPECT_EQ(screens->GetCurrentPopupName(), "ShopPopup");
}

TEST_F(UpgradeScreenTest, OneCoinShortOpensTheCoinShortageOfferAndChangesNothing) {
  ASSERT_NE(OpenShop(), nullptr);
  const int before = Held(PropType::headsprint);
  // The other side of the same edge: one coin less must already be refused.
  Profile().amountOfCoins(Price(PropType::headsprint) - 1);

  ASSERT_TRUE(Buy("003"));
  Step();
  EXPECT_TRUE(Asked("NotEnoughPopup"));
  // The gap is price - (price - 1) = 1, so the text names one coin, in the singular.
  EXPECT_EQ(InAppManager::instance().GetPopupData().popupDescription, "Need 1 more Coin. \nBuy more in the Store.");
  EXPECT_TRUE(InAppManager::instance().GetPopupData().isCoins);
  EXPECT_EQ(Held(PropType::headsprint), before);
  EXPECT_EQ(Profile().amountOfCoins(), Price(PropType::headsprint) - 1);
  EXPECT_EQ(Text(*Row("003"), "Amount"), "You Have: " + std::to_string(before));
}

// Nothing in the game lists tiered rows yet; the template still draws one right.
TEST_F(UpgradeScreenTest, ATieredRowDrawsATierMarkPerTierAndOneFilledPerTierReached) {
  ASSERT_NE(OpenShop(), nullptr);
  const Characters::CharacterType shown = MenuLink::CurrentShowCharacterType();
  // Tiers are stored per character, so the one the menu currently shows must be given the tier for
  // the row to draw it.
  Profile().SetCurrentCharacterAttributeTier(shown, AttributeType::FP, 2);
  engine::SceneObject* row = Upgrades().MakeBuyable(PropType::flypack, true);
  ASSERT_NE(row, nullptr);
  const Upgrade& jetPack = *Upgrades::TryGet(PropType::flypack);
  const engine::SceneObject& strip = *row->FindChild("Tiers");
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < strip.childCount(); ++i) marks.push_back(strip.child(i).name());
  std::vector<std::string> expected;
  // The strip holds all empty slots first and the filled marks after them. With six tiers and two
  // reached that makes eight children: slot1 to slot6, then ActiveSlot1 and ActiveSlot2.
  for (int i = 1; i <= jetPack.numberOfTiers; ++i) expected.push_back("slot" + std::to_string(i));
  expected.insert(expected.end(), {"ActiveSlot1", "ActiveSlot2"});
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(strip.child(1).transform().localPosition().x, 20);
  // The tier reached is also the index of the next price: after two tiers the row asks for entry
  // 2, the third on the ladder.
  EXPECT_EQ(Text(*row, "Buy/Price"), std::to_string(jetPack.getPrice(2)));

  // At the top tier the buy button goes.
  Profile().SetCurrentCharacterAttributeTier(shown, AttributeType::FP, jetPack.numberOfTiers);
  row->GetComponent<UpgradeHelper>()->RefreshUpgrade();
  Step();
  // The button must be gone from the row, not just switched off as the buy buttons of owned shop
  // offers are.
  EXPECT_EQ(row->FindChild("Buy"), nullptr);
  // One slot and one filled mark per tier. Marks kept from the earlier drawing would push the
  // count higher: with six tiers, 8 old and 12 new instead of 12.
  EXPECT_EQ(row->FindChild("Tiers")->childCount(), static_cast<std::size_t>(2 * jetPack.numberOfTiers));
}

// How the table can fail to price the hover board.
struct Spoil {
  const char* what;
  // Edits the global table in place, so the caller has to keep a copy and restore it.
  void (*apply)();
};
// The price goes missing at three depths: no entry at all, an entry with no ladder, and a ladder
// with no steps. Code that checks for just one of them fails on another.
const Spoil kSpoils[] = {
    {"the hover board missing", [] { Upgrades::upgrades.erase(PropType::helmet); }},
    {"the hover board without a price ladder", [] { Upgrades::upgrades[PropType::helmet].pricesLadder.reset(); }},
    {"the hover board with an empty ladder",
     [] { Upgrades::upgrades[PropType::helmet].pricesLadder = std::vector<std::int32_t>{}; }},
};

// Each case makes a fresh tab under the menu from the real row templates, so no earlier tab hides
// what the spoilt table does.
TEST_F(UpgradeScreenTest, AKindTheTableCannotPriceGetsNoRowAndLeavesNoGap) {
  for (const Spoil& spoil : kSpoils) {
    SCOPED_TRACE(spoil.what);
    const std::map<PropType, Upgrade> kept = Upgrades::upgrades;
    spoil.apply();
    engine::SceneObject& holder = engine::SceneObject::Create("UpgradeTab", &menu->object());
    engine::ui::Table& table = engine::SceneObject::Create("Rows", &holder).AddComponent<engine::ui::Table>();
    UpgradeScreen& tab = holder.AddComponent<UpgradeScreen>();
    // The table must be attached before Init, which fills it with rows.
    tab._table.reset(&table);
    // Emptied just before Init, so the error count below covers this tab alone.
    logs.Clear();
    tab.Init();
    // The skipped kind must not use up a number: the score booster moves from 002 to 001 and the
    // head start from 003 to 002.
    EXPECT_EQ(RowNames(table), (std::vector<std::string>{"000", "001", "002"}));
    EXPECT_EQ(Text(*table.object().FindChild("001"), "Title"), "SCORE BOOSTER");
    EXPECT_EQ(Text(*table.object().FindChild("002"), "Title"), "HEAD START");
    EXPECT_EQ(tab.cachedUpgradeHelpers.size(), 2u);
    EXPECT_EQ(Errors(), 1) << "the missing price is named once";
    // Removed at once, so the next pass does not build its tab beside this one.
    engine::DestroyImmediate(holder);
    Upgrades::upgrades = kept;
  }
}

// A row made while the table could price it, bought after the price went: never a sale at -1
// (which would pay a coin to a player holding none), nor a shortage offer.
TEST_F(UpgradeScreenTest, ABuyButtonWhoseKindLostItsPriceSellsNothing) {
  // Opened while the table is whole, so that row 001 exists with a working buy button before the
  // price disappears.
  ASSERT_NE(OpenShop(), nullptr);
  for (const Spoil& spoil : kSpoils) {
    SCOPED_TRACE(spoil.what);
    const std::map<PropType, Upgrade> kept = Upgrades::upgrades;
    spoil.apply();
    // With no coins, a price of -1 would count as affordable and leave the player with 1. With
    // 1000 the player could pay any small price, so a refusal cannot be put down to a lack of
    // coins.
    for (const int coins : {0, 1000}) {
      Profile().amountOfCoins(coins);
      const int before = Held(PropType::helmet);
      ASSERT_TRUE(Buy("001"));
      Step();
      EXPECT_EQ(Profile().amountOfCoins(), coins);
      EXPECT_EQ(Held(PropType::helmet), before);
      // The shop is still on top, so no shortage offer has opened over it.
      EXPECT_EQ(screens->GetCurrentPopupName(), "ShopPopup");
      EXPECT_FALSE(Row("001")->FindChild("Buy")->GetComponent<UngradeBuyButtonHelp>()->_purchaseInProgress);
    }
    // Restored after both coin amounts, so the next way of spoiling starts from a whole table.
    Upgrades::upgrades = kept;
  }
}

}  // namespace
}  // namespace testsupport
