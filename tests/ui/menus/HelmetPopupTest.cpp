// Menus tests: the board offer popup of the real game: its texts from the hover board's upgrade
// row, the live balances, the buy buttons' prices, a purchase paid to the last coin, one coin
// short (the popup gives way to the coin offer) and the board counts a purchase refreshes.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "profile/PropType.h"
#include "tests/ui/menus/BoardScreenFixture.h"
#include "ui/menus/BuyHelmetButton.h"
#include "ui/menus/HelmetPopup.h"
#include "ui/menus/UIHelmetUpdateLabel.h"

namespace testsupport {
namespace {

// A test sets the profile or the upgrade row first, calls Open, presses buttons by their path and
// reads the balances back. Prices and board counts come from the game's own data, so the checks
// hold when the price table changes.
class HelmetPopupTest : public BoardScreenTest {
 protected:
  // The popup is queued, given one frame to come up and then looked up by name. The result can be
  // null, so the tests assert it before going on.
  HelmetPopup* Open() {
    screens->QueuePopup("HelmetPopup");
    Step();
    return Screen<HelmetPopup>("HelmetPopup");
  }
  // Takes the bare button name and adds the panel itself, while Press is given the full path.
  // Returns null when the panel has no such child.
  BuyHelmetButton* Button(HelmetPopup& popup, const char* name) {
    engine::SceneObject* button = popup.object().FindChild(std::string("Panel/") + name);
    return button ? button->GetComponent<BuyHelmetButton>() : nullptr;
  }
  static int Boards() { return GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet); }
  // Reads the first step of the price ladder, so the row and its ladder must exist; the test that
  // removes the ladder does not call this.
  static int UnitPrice() { return Upgrades::TryGet(PropType::helmet)->getPrice(0); }
};

TEST_F(HelmetPopupTest, ItShowsTheHoverBoardsTextsTheBalancesAndThePriceOfEachButton) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.amountOfCoins(1234);
  profile.amountOfKeys(5);
  HelmetPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(screens->GetCurrentPopupName(), "HelmetPopup");
  const Upgrade& row = *Upgrades::TryGet(PropType::helmet);
  EXPECT_EQ(popup->popupTitle->text(), row.name);
  EXPECT_EQ(popup->helmetDescription1->text(), row.description);
  EXPECT_EQ(popup->helmetDescription2->text(), row.chestDescription);
  EXPECT_EQ(popup->coinsLabel->text(), "1234");
  EXPECT_EQ(popup->gemsLabel->text(), "5");
  struct Case {
    const char* button;
    int number;
  };
  for (const Case& c : {Case{"BuyOne", 1}, Case{"BuyThree", 3}, Case{"BuyFive", 5}}) {
    BuyHelmetButton* button = Button(*popup, c.button);
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_EQ(button->number, c.number);
    // The price is the unit price times the number sold, with no discount for three or five. The
    // amount label shows the boards owned, so it is the same on the three buttons.
    EXPECT_EQ(button->priceLabel->text(), std::to_string(UnitPrice() * c.number)) << c.button;
    EXPECT_EQ(button->amountLabel->text(), std::to_string(Boards()));
  }
  // The balance changes while the popup is open, and no frame is stepped, so the label has to
  // follow the profile directly.
  profile.amountOfKeys(7);
  EXPECT_EQ(popup->gemsLabel->text(), "7");
  ASSERT_TRUE(Press("HelmetPopup", "Panel/Close"));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(HelmetPopupTest, CoinsExactlyEqualToTheCostBuyTheBoardsAndLeaveNothing) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int before = Boards();
  // Exactly three unit prices: a check that asked for more coins than the cost would refuse this
  // purchase.
  profile.amountOfCoins(UnitPrice() * 3);
  HelmetPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Press("HelmetPopup", "Panel/BuyThree"));
  EXPECT_EQ(profile.amountOfCoins(), 0);
  EXPECT_EQ(Boards(), before + 3);
  EXPECT_EQ(popup->coinsLabel->text(), "0");
  for (const char* name : {"BuyOne", "BuyThree", "BuyFive"})
    EXPECT_EQ(Button(*popup, name)->amountLabel->text(), std::to_string(before + 3));
  EXPECT_EQ(screens->GetCurrentPopupName(), "HelmetPopup");
}

TEST_F(HelmetPopupTest, OneCoinShortClosesThePopupAndOpensTheCoinOffer) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int before = Boards();
  // One coin below the price of five. The popup must leave the queue, not just be covered, and
  // neither the coins nor the boards may change.
  profile.amountOfCoins(UnitPrice() * 5 - 1);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Press("HelmetPopup", "Panel/BuyFive"));
  EXPECT_FALSE(screens->IsPopupAlreadyQueued("HelmetPopup"));
  EXPECT_EQ(screens->GetCurrentPopupName(), "NotEnoughPopup");
  EXPECT_EQ(profile.amountOfCoins(), UnitPrice() * 5 - 1);
  EXPECT_EQ(Boards(), before);
}

TEST_F(HelmetPopupTest, APurchaseCountsUpTheBoardScreensCountBeneath) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.SetUpgradeAmount(PropType::helmet, 2);
  profile.amountOfCoins(UnitPrice());
  // The board screen is opened first, so the popup lies over it and the count label of a covered
  // screen has to receive the change.
  HelmScreen* boards = OpenBoards();
  ASSERT_NE(boards, nullptr);
  auto* count = boards->object().FindChild("BoardCount")->GetComponent<UIHelmetUpdateLabel>();
  ASSERT_EQ(count->amountLabel->text(), "2");
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Press("HelmetPopup", "Panel/BuyOne"));
  // The single new board shows at once as 3 while its flash still runs; the end of the count-up
  // must not add another.
  EXPECT_TRUE(count->countUpRunning());
  EXPECT_EQ(count->amountLabel->text(), "3");
  ASSERT_TRUE(StepUntil([&] { return !count->countUpRunning(); }, 120));
  EXPECT_EQ(count->amountLabel->text(), "3");
}

TEST_F(HelmetPopupTest, TableTextsWithBracesAreShownAsWritten) {
  Upgrade& row = Upgrades::upgrades[PropType::helmet];
  row.name = "Board {0}";
  row.description = "Ride {1:X} for {";
  // Doubled braces are escapes to a formatter, which would turn this text into "} {0}". Getting it
  // back unchanged shows that the row is not used as a pattern.
  row.chestDescription = "}} {{0}}";
  HelmetPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->popupTitle->text(), "Board {0}");
  EXPECT_EQ(popup->helmetDescription1->text(), "Ride {1:X} for {");
  EXPECT_EQ(popup->helmetDescription2->text(), "}} {{0}}");
}

TEST_F(HelmetPopupTest, ARowWithoutAPriceSellsNothing) {
  // Without a ladder there is no unit price and the button shows "-". A missing price read as 0
  // would give boards away, so both the balance and the board count are checked.
  Upgrades::upgrades[PropType::helmet].pricesLadder.reset();
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.amountOfCoins(5000);
  const int before = Boards();
  HelmetPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Button(*popup, "BuyOne")->priceLabel->text(), "-");
  ASSERT_TRUE(Press("HelmetPopup", "Panel/BuyOne"));
  EXPECT_EQ(profile.amountOfCoins(), 5000);
  EXPECT_EQ(Boards(), before);
}

}  // namespace
}  // namespace testsupport
