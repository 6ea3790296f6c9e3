// Shop tests: the shop popup of the real game: which tab a show opens and the tab toggles, the coin
// tab's rows and their order, the paid offers and their popups, and the free-gems button with its
// cool-down label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "profile/WatchFreeViewSystem.h"
#include "services/QueltSdk.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"
#include "ui/shop/CoinButtonHelper.h"
#include "ui/shop/PayButtonHelper.h"
#include "ui/shop/RestorePurchaseHelper.h"

namespace testsupport {
namespace {

// Opens the shop by name, through the queue or from the currency box, then checks its tabs, coin
// rows and free-gems timer on the live popup. Two pieces of shared state steer the results: the
// static ShowCoinShop flag, which picks the tab when the popup is shown, and the wall clock, which
// the tests advance by hand. The flag must therefore be set before the show it is meant to affect.
// The helpers look the popup up in the screen cache on each call, so the shop has to be opened
// before they are used.
class ShopPopupTest : public ShopTest {
 protected:
  CoinScreen& Coins() { return *Shop()->coinScreen; }
  // A missing row is recorded as a failure and the coin tab's own object is returned, so the
  // caller still gets a valid reference and the test runs on.
  engine::SceneObject& Row(const char* name) {
    engine::SceneObject* row = Coins()._table->object().FindChild(name);
    EXPECT_NE(row, nullptr) << name;
    return row ? *row : Coins().object();
  }
  RestorePurchaseHelper& FreeGems() {
    return *Shop()->object().FindChild("Coins/FreeGems")->GetComponent<RestorePurchaseHelper>();
  }
  std::string CoolDownLabel() { return FreeGems().FreeDelayTime->text(); }
  // Counts as hidden when the controller or its slide does not exist. The check covers the parents
  // too, so a banner under a switched-off parent does not count as showing.
  bool BannerShows() const {
    const UISliderInController* banners = UISliderInController::Instance();
    return banners && banners->errorMessageSlide && banners->errorMessageSlide->object().activeInHierarchy();
  }
};

TEST_F(ShopPopupTest, TheFirstShowOpensTheUpgradeTabAndTheToggleSwitchesTabsWithoutChangingTheChoice) {
  ShopPopup* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(screens->GetCurrentPopupName(), "ShopPopup");
  EXPECT_TRUE(UpgradeTabShows());
  // The inactive pictures run opposite to the tabs: while the upgrades show, the coin tab's button
  // wears its inactive picture.
  EXPECT_TRUE(shop->coinInactive->object().activeSelf());
  EXPECT_FALSE(shop->upgradeInactive->object().activeSelf());

  ASSERT_TRUE(Press("ShopPopup", "Tabs/Coins"));
  EXPECT_TRUE(CoinTabShows());
  EXPECT_FALSE(shop->coinInactive->object().activeSelf());
  EXPECT_TRUE(shop->upgradeInactive->object().activeSelf());
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Upgrades"));
  EXPECT_TRUE(UpgradeTabShows());
  // Pressing a tab swaps the panels but leaves the static flag alone, and the flag is what the
  // next show reads.
  EXPECT_FALSE(ShopPopup::ShowCoinShop());

  // Closed on the coin tab, the next show still opens the upgrades.
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Coins"));
  screens->ClosePopup("ShopPopup");
  OpenShop();
  EXPECT_TRUE(UpgradeTabShows());
  // The toggle has to follow the reopened tab, or the button would still mark coins above the
  // upgrade list.
  EXPECT_TRUE(shop->upgradeToggle->value());
  EXPECT_EQ(Errors(), 0) << FirstErrorText();
}

TEST_F(ShopPopupTest, TheCurrencyBoxOpensTheCoinTabAndFromThenOnEveryShowDoes) {
  screens->PushScreen("CharacterScreen");
  Step();
  ASSERT_EQ(screens->GetTopScreenName(), "CharacterScreen");
  // Unlike the tab toggle, the currency box sets the static flag, so its effect lasts beyond this
  // one show.
  ASSERT_TRUE(Press("CharacterScreen", "CoinboxQuick/Box/Shop"));
  Step();
  ASSERT_EQ(screens->GetCurrentPopupName(), "ShopPopup");
  EXPECT_TRUE(ShopPopup::ShowCoinShop());
  EXPECT_TRUE(CoinTabShows());
  EXPECT_TRUE(Shop()->coinToggle->value());

  // The tab toggle still switches; a show from elsewhere opens the coins again.
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Upgrades"));
  EXPECT_TRUE(UpgradeTabShows());
  screens->ClosePopup("ShopPopup");
  // Queued this time instead of pushed, so both ways of showing the popup are held to the flag.
  screens->QueuePopup("ShopPopup");
  Step();
  EXPECT_TRUE(CoinTabShows());
}

TEST_F(ShopPopupTest, TheCoinTabListsTheOffersTheTitleAndTheSixPacksInTableOrder) {
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Coins"));
  // Three offers, one title and six packs make ten rows. The names are zero-padded positions, so
  // comparing them also checks the order.
  const std::vector<std::string> names{"000", "001", "002", "003", "004", "005", "006", "007", "008", "009"};
  EXPECT_EQ(RowNames(*Coins()._table), names);

  struct Offer {
    const char* row;
    int billId;
    const PayButtonHelper* helper;
  };
  for (const Offer& o : {Offer{"000", 0, Coins().removeAd.get()}, Offer{"001", 7, Coins().doubleCoin.get()},
                         Offer{"002", 8, Coins().valuePack.get()}}) {
    ASSERT_NE(o.helper, nullptr) << o.row;
    // Compares addresses: the screen's field must point at the very row in the list, not at
    // another object with the same contents.
    EXPECT_EQ(&o.helper->object(), &Row(o.row));
    EXPECT_EQ(o.helper->billId, o.billId) << o.row;
  }
  EXPECT_EQ(Text(Row("003"), "Title"), "Store");
  EXPECT_EQ(Text(Row("003"), "Describe"), "Get coins and gems");

  struct Pack {
    const char* row;
    int product;
    const char* description;
    const char* icon;
    const char* price;
  };
  // The product index is the row number less the four rows above the packs: row 006 is product 2.
  const Pack packs[] = {
      {"004", 0, "20000 Coins", "jinbi1", "$1.99"}, {"005", 1, "55000 Coins", "jinbi2", "$4.99"},
      {"006", 2, "120000 Coins", "jinbi3", "$9.99"}, {"007", 3, "20 Gems", "diamond1", "$1.99"},
      {"008", 4, "55 Gems", "diamond2", "$4.99"},   {"009", 5, "120 Gems", "diamond3", "$9.99"},
  };
  // Has to stop the test on a mismatch, because the loop indexes the packs by position.
  ASSERT_EQ(Coins().coins.size(), std::size(packs));
  for (std::size_t i = 0; i < std::size(packs); ++i) {
    const Pack& p = packs[i];
    SCOPED_TRACE(p.row);
    const CoinButtonHelper* helper = Coins().coins[i].get();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(&helper->object(), &Row(p.row));
    EXPECT_EQ(helper->index, p.product);
    EXPECT_EQ(helper->description->text(), p.description);
    EXPECT_EQ(helper->icon->spriteName(), p.icon);
    EXPECT_EQ(helper->price->text(), p.price);
  }
  EXPECT_EQ(Errors(), 0) << FirstErrorText();
}

TEST_F(ShopPopupTest, ShowingTheCoinTabAgainMakesNoSecondSetAndPutsTheTitleBackInItsPlace) {
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Coins"));
  // Object addresses are kept instead of names, since a rebuilt set of rows would carry the same
  // names.
  std::vector<const engine::SceneObject*> first;
  for (std::size_t i = 0; i < Coins()._table->object().childCount(); ++i)
    first.push_back(&Coins()._table->object().child(i));
  // Moves the title from its place after the three offers to index 8, among the packs, so that the
  // shows below have something to put right.
  Coins().listTitle->object().setSiblingIndex(8);

  ASSERT_TRUE(Press("ShopPopup", "Tabs/Upgrades"));
  ASSERT_TRUE(Press("ShopPopup", "Tabs/Coins"));
  screens->ClosePopup("ShopPopup");
  // Makes the reopened shop start on the coin tab, so that this show too runs over the existing
  // rows.
  ShopPopup::ShowCoinShop(true);
  OpenShop();
  Step(2);

  EXPECT_EQ(Coins().listTitle->object().siblingIndex(), CoinScreen::kListTitleIndex);
  std::vector<const engine::SceneObject*> again;
  for (std::size_t i = 0; i < Coins()._table->object().childCount(); ++i)
    again.push_back(&Coins()._table->object().child(i));
  // Equal address lists prove three things together: no row was added, none was replaced, and the
  // order is back.
  EXPECT_EQ(again, first);
  EXPECT_EQ(RowNames(*Coins()._table).size(), 10u);
}

TEST_F(ShopPopupTest, OwnedOffersShowTheirMarkAndTheValuePackAlwaysItsBuyButton) {
  // Set before the first show, so the row must read the ownership when it appears. Double coins is
  // set further down with the shop already open, which tests the change notice instead.
  Profile().hasRemoveAds(true);
  ShopPopup::ShowCoinShop(true);
  ASSERT_NE(OpenShop(), nullptr);
  EXPECT_FALSE(Row("000").FindChild("Buy")->activeSelf());
  EXPECT_TRUE(Row("000").FindChild("Check")->activeSelf());
  EXPECT_TRUE(Row("001").FindChild("Buy")->activeSelf());
  EXPECT_FALSE(Row("001").FindChild("Check")->activeSelf());

  // Double coins for ever tells the rows at once.
  Profile().doubleCoinForever(true);
  EXPECT_FALSE(Row("001").FindChild("Buy")->activeSelf());
  EXPECT_TRUE(Row("001").FindChild("Check")->activeSelf());
  // The value pack keeps its buy button even now that both other offers are owned.
  EXPECT_TRUE(Row("002").FindChild("Buy")->activeSelf());
  EXPECT_FALSE(Row("002").FindChild("Check")->activeSelf());
}

TEST_F(ShopPopupTest, OfferRowsOpenTheirPopupsWhoseBuyButtonTakesAndGivesNothing) {
  // Known balances above zero, so that a charge would show up as well as a gift.
  Profile().amountOfCoins(500);
  Profile().amountOfKeys(3);
  ShopPopup::ShowCoinShop(true);
  ASSERT_NE(OpenShop(), nullptr);
  struct Case {
    const char* row;
    const char* popup;
  };
  for (const Case& c : {Case{"000", "RemoveAdsPopup"}, Case{"001", "DoubleCoinsPopup"}, Case{"002", "ValuePackPopup"}}) {
    SCOPED_TRACE(c.popup);
    ASSERT_TRUE(Press("ShopPopup", (std::string("Coins/Body/List/Rows/") + c.row).c_str()));
    Step();
    ASSERT_EQ(screens->GetCurrentPopupName(), c.popup);
    ASSERT_TRUE(Press(c.popup, "Panel/Buy"));
    Step();
    // Buy leaves the popup open, so the test has to close it to get back to the shop for the next
    // row.
    EXPECT_EQ(screens->GetCurrentPopupName(), c.popup);
    EXPECT_EQ(Profile().amountOfCoins(), 500);
    EXPECT_EQ(Profile().amountOfKeys(), 3);
    EXPECT_FALSE(Profile().hasRemoveAds());
    EXPECT_FALSE(Profile().doubleCoinForever());
    ASSERT_TRUE(Press(c.popup, "Panel/Close"));
    Step();
    EXPECT_EQ(screens->GetCurrentPopupName(), "ShopPopup");
  }
  // A currency pack shows its price and sells nothing.
  ASSERT_TRUE(Press("ShopPopup", "Coins/Body/List/Rows/004"));
  Step();
  EXPECT_EQ(screens->GetCurrentPopupName(), "ShopPopup");
  EXPECT_EQ(Profile().amountOfCoins(), 500);
  EXPECT_EQ(Errors(), 0) << FirstErrorText();
}

TEST_F(ShopPopupTest, TheFreeGemsLabelCountsTheCoolDownDownAndEmptiesWhenItEnds) {
  ShopPopup::ShowCoinShop(true);
  ASSERT_NE(OpenShop(), nullptr);
  Step();
  EXPECT_EQ(CoolDownLabel(), "");
  // Starts the cool-down at the current clock time, so the labels below depend only on how far the
  // clock is advanced.
  WatchFreeViewSystem::Instance().SetFreeTime(RestorePurchaseHelper::kSlot);
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(1));
  Step();
  // The cool-down is three minutes: 180 - 1 = 179 seconds, shown as 02:59. Another 60 seconds
  // leave 119, shown as 01:59.
  EXPECT_EQ(CoolDownLabel(), "CD 02:59");
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(60));
  Step();
  EXPECT_EQ(CoolDownLabel(), "CD 01:59");
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(120));
  Step();
  // By now 1 + 60 + 120 = 181 seconds have passed, one more than the cool-down, and the label must
  // be empty instead of stopping at zero or going negative.
  EXPECT_EQ(CoolDownLabel(), "");
}

TEST_F(ShopPopupTest, TheFreeGemsButtonWaitsOutTheCoolDownThenAsksForTheNetworkAndAVideo) {
  ShopPopup::ShowCoinShop(true);
  ASSERT_NE(OpenShop(), nullptr);
  rt().SetSetting(engine::device_settings::Reachability, "wifi");

  // During the cool-down nothing happens.
  WatchFreeViewSystem::Instance().SetFreeTime(RestorePurchaseHelper::kSlot);
  // The press itself succeeds, so the button stays live during the cool-down; it is the handler
  // that does nothing.
  ASSERT_TRUE(Press("ShopPopup", "Coins/FreeGems"));
  Step(2);
  EXPECT_FALSE(BannerShows());
  EXPECT_EQ(screens->GetCurrentPopupName(), "ShopPopup");

  // Over, with network and no video: the network-error banner.
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(181));
  // The clock is now 181 seconds past the start, just beyond the cool-down, so the same press gets
  // through to the video request.
  ASSERT_TRUE(Press("ShopPopup", "Coins/FreeGems"));
  Step(2);
  EXPECT_TRUE(BannerShows());
  EXPECT_EQ(UISliderInController::Instance()->errorMessageSlide->messageLabel->text(),
            UISliderInController::kNetErrorMessage);

  // Offline: the no-network popup.
  rt().SetSetting(engine::device_settings::Reachability, "none");
  // The cool-down is still over, as the failed request did not start a new one; otherwise this
  // press would do nothing.
  ASSERT_TRUE(Press("ShopPopup", "Coins/FreeGems"));
  Step();
  EXPECT_TRUE(Asked("NoNetworkPopup"));
}

}  // namespace
}  // namespace testsupport
