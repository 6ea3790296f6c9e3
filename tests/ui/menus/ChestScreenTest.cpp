// Menu tests: the chest screen of the real game: the silver chest's open button through its four
// looks, the slot list against what the profile holds, the slot purchase, the arrows, the copper
// and gold panels, and each opening handing "ChestPopup" the grade it opens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Ads.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "profile/Chest.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/menus/ChestList.h"
#include "ui/menus/ChestOpenButton.h"
#include "ui/menus/ChestScreen.h"
#include "ui/menus/CopperChestHelp.h"
#include "ui/menus/GoldChestHelp.h"
#include "ui/menus/SliverChestContainerHelp.h"

namespace testsupport {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::WallClock;
using Cell = ChestCell::State;
using Button = ChestOpenButton::State;

// SetUp pins the wall clock to this UTC instant, so countdown texts and key prices come out the
// same on each run. The two one-hour waits of the copper test run from 12:01 to 14:01, well inside
// one UTC day, which keeps its count of videos per day going.
const DateTime kNoon(2026, 6, 10, 12, 0, 0, DateTimeKind::Utc);

// The chest in the container takes no cell, so a cell is Normal while its index is below owned -
// 1, Empty up to the capacity, Buy at the index equal to the capacity and Unlocked beyond it. With
// capacity 5 and 3 owned, cells 0 and 1 are Normal, 2 to 4 Empty, 5 Buy, and 6 and 7 Unlocked.
// With capacity 8 the Buy index would be 8, past the last cell, so nothing is for sale.
TEST(ChestListCells, EachSlotFollowsTheHoldersCapacityAndTheChestsWaitingBehindTheContainer) {
  struct Case {
    int capacity, owned;
    // Needs at least ChestList::max entries in each row, because the loop below indexes it without
    // a bounds check.
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {3, 0, {Cell::Empty, Cell::Empty, Cell::Empty, Cell::Buy, Cell::Unlocked, Cell::Unlocked, Cell::Unlocked, Cell::Unlocked}},
      {3, 1, {Cell::Empty, Cell::Empty, Cell::Empty, Cell::Buy, Cell::Unlocked, Cell::Unlocked, Cell::Unlocked, Cell::Unlocked}},
      {3, 4, {Cell::Normal, Cell::Normal, Cell::Normal, Cell::Buy, Cell::Unlocked, Cell::Unlocked, Cell::Unlocked, Cell::Unlocked}},
      {5, 3, {Cell::Normal, Cell::Normal, Cell::Empty, Cell::Empty, Cell::Empty, Cell::Buy, Cell::Unlocked, Cell::Unlocked}},
      {8, 9, {Cell::Normal, Cell::Normal, Cell::Normal, Cell::Normal, Cell::Normal, Cell::Normal, Cell::Normal, Cell::Normal}},
      {8, 2, {Cell::Normal, Cell::Empty, Cell::Empty, Cell::Empty, Cell::Empty, Cell::Empty, Cell::Empty, Cell::Empty}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < ChestList::max; ++i)
      EXPECT_EQ(ChestList::CellState(i, c.capacity, c.owned), c.cells[static_cast<std::size_t>(i)])
          << "capacity " << c.capacity << ", owned " << c.owned << ", cell " << i;
}

// The price is the time left divided by the step length, rounded up, times the keys per step. With
// 30-minute steps at 2 keys, 1:01:00 is 61 minutes, so three started steps and 6 keys, while
// exactly 1:00:00 is two steps and 4 keys. One second still costs a whole step; zero or negative
// time costs nothing.
TEST(ChestKeyPrice, OpeningNowCostsEveryStartedStepAndAStepLengthOfNothingNeverDivides) {
  Chest::ChestData silver(Chest::Type::Sliver, 2.5f);
  silver.pricePerUnit = 2;
  silver.unit = 30;
  struct Case {
    TimeSpan left;
    int keys;
  };
  for (const Case& c : {Case{TimeSpan(1, 30, 0), 6}, Case{TimeSpan(1, 1, 0), 6}, Case{TimeSpan(1, 0, 0), 4},
                        Case{TimeSpan(0, 0, 1), 2}, Case{TimeSpan::Zero(), 0}, Case{TimeSpan(0, 0, -5), 0}})
    EXPECT_EQ(silver.CalcPriceForOpenInmmediately(c.left), c.keys) << c.left.ToText();
  // Two hours at the old length would be four steps and 8 keys. A length of zero or below charges
  // a single step instead, here 2 keys, so an unusable table value neither divides by zero nor
  // gives a negative price.
  silver.unit = 0;
  EXPECT_EQ(silver.CalcPriceForOpenInmmediately(TimeSpan(2, 0, 0)), 2);
  silver.unit = -30;
  EXPECT_EQ(silver.CalcPriceForOpenInmmediately(TimeSpan(2, 0, 0)), 2);
}

// Runs the chest screen on the game fixture with a clock that moves only when a test advances it.
// Frames played by Step move animations and let the countdowns look at the clock, but add no time
// to it, so a test has to do both to see a timer run.
class ChestScreenTest : public RaceGameTest {
 protected:
  void SetUp() override {
    // The clock must be fixed before the base SetUp, because the profile made there stamps its
    // chest times with the current moment.
    WallClock::SetFixed(kNoon);
    RaceGameTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this stops the code
    // below from working on a half-built game.
    if (HasFatalFailure()) return;
    // The fresh profile's chest times are the moment it was made; a minute on they lie behind.
    WallClock::Advance(TimeSpan(0, 1, 0));
    // With an argument these profile methods set the value, without one they read it. Starting
    // from zero lets each test state exact balances before and after a purchase.
    profile().amountOfKeys(0);
    profile().amountOfCoins(0);
  }
  void TearDown() override {
    // The game is torn down while the clock is still fixed. Only then does the system clock come
    // back, since the setting is static and would otherwise carry over into later tests.
    RaceGameTest::TearDown();
    WallClock::UseSystem();
  }

  static GameDataInfo& profile() { return GameDataInfo::Instance(); }
  // Gives the earliest message logged at error level, or an empty string when there is none, so a
  // failed check can print the cause.
  std::string FirstError() const {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }
  // Brings the count of silver chests to exactly n through the profile's own calls, so listeners
  // hear the change. Going down takes one chest per call, going up adds the difference at once:
  // from 4 to 2 makes two UseUpgrade calls, from 0 to 4 one increase of 4. A count that already
  // fits makes no call.
  static void SetChests(int n) {
    GameDataInfo& p = profile();
    while (p.GetUpgradeAmount(PropType::sliverChest) > n) p.UseUpgrade(PropType::sliverChest);
    if (p.GetUpgradeAmount(PropType::sliverChest) < n)
      p.IncreaseUpgradeAmount(PropType::sliverChest, n - p.GetUpgradeAmount(PropType::sliverChest));
  }

  // Pushes the screen and plays one frame before looking it up. What the screen shall show on
  // opening, such as chests or coins, has to be set in the profile before this call.
  ChestScreen& OpenScreen() {
    screens->PushScreen("ChestScreen");
    Step();
    ChestScreen* screen = Screen<ChestScreen>("ChestScreen");
    EXPECT_NE(screen, nullptr);
    EXPECT_EQ(Top(), "ChestScreen");
    return *screen;
  }
  ChestOpenButton& OpenButton(ChestScreen& s) { return *s.sliverHelp->openbutton; }
  ChestList& List(ChestScreen& s) { return *s.sliverHelp->chestList; }
  std::vector<Cell> Cells(ChestScreen& s) {
    std::vector<Cell> states;
    // A missing cell is recorded as None rather than skipped, so the position in the result stays
    // equal to the cell's index.
    for (auto& cell : List(s).cells) states.push_back(cell ? cell->state : Cell::None);
    return states;
  }
  // Looks through the whole popup queue, not just its front. A popup from an earlier opening would
  // also match, so a test that opens several chests closes the popup before it checks for the next
  // one.
  bool PopupShown(const char* name) const {
    for (const std::string& popup : screens->popupQueue())
      if (popup == name) return true;
    return false;
  }
  // Plays frames until the countdowns have had time to report (whole seconds of the fixed clock).
  void PassSeconds(int seconds) {
    // Moves the clock one second at a time with two frames after each, so a countdown sees every
    // second go by. One large jump would show it only the last value.
    for (int i = 0; i < seconds; ++i) {
      WallClock::Advance(TimeSpan(0, 0, 1));
      Step(2);
    }
  }
};

TEST_F(ChestScreenTest, TheTemplateGivesEveryPartAndTheListItsEightNamedCells) {
  ChestScreen& screen = OpenScreen();
  ASSERT_TRUE(screen.sliverHelp);
  ASSERT_TRUE(screen.copperHelp);
  ASSERT_TRUE(screen.goldHelp);
  ASSERT_TRUE(screen.sliverHelp->openbutton);
  ASSERT_TRUE(screen.sliverHelp->chestList);
  ChestList& list = List(screen);
  ASSERT_EQ(list.cells.size(), 8u);
  // The names run from "000" to "007". They matter beyond this test, because the slot purchase
  // presses a cell by its path, for example "Grid/003".
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(list.cells[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list.cells[static_cast<std::size_t>(i)]->name(), "00" + std::to_string(i));
  }
  // The centring leaves out the first and last cell, so of the eight only 1 to 6 can stand in the
  // middle. The list therefore starts at index 1 and not 0.
  EXPECT_TRUE(list.center->withoutHeadAndTail);
  EXPECT_EQ(list.CurrentIndex(), 1);
  EXPECT_NE(screen.object().FindChild("CoinboxQuick"), nullptr);
  EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(ChestScreenTest, WithoutChestsTheButtonSellsOneAndTheListShowsTheEmptyHolder) {
  SetChests(0);
  ChestScreen& screen = OpenScreen();
  // With no chest held the button offers a purchase. Its buy and open parts exclude each other, so
  // both are checked: a look that switched one on without switching the other off would fail here.
  EXPECT_EQ(OpenButton(screen).state, Button::Buy);
  EXPECT_TRUE(OpenButton(screen).buyGo->activeSelf());
  EXPECT_FALSE(OpenButton(screen).openGo->activeSelf());
  EXPECT_EQ(OpenButton(screen).buyPriceLbl->text(), "5000");
  EXPECT_EQ(screen.sliverHelp->currentChestSpr->spriteName(), SliverChestContainerHelp::kEmptySprite);
  EXPECT_EQ(Cells(screen), (std::vector<Cell>{Cell::Empty, Cell::Empty, Cell::Empty, Cell::Buy, Cell::Unlocked,
                                              Cell::Unlocked, Cell::Unlocked, Cell::Unlocked}));
  // The slot for sale alone takes touches.
  EXPECT_TRUE(List(screen).cells[3]->BCollider->enabled());
  EXPECT_FALSE(List(screen).cells[2]->BCollider->enabled());
  EXPECT_TRUE(List(screen).cells[3]->buyBtn->activeSelf());
  EXPECT_TRUE(List(screen).cells[5]->unlockBtn->activeSelf());
}

TEST_F(ChestScreenTest, TheListFollowsWhatTheProfileHoldsWhileTheScreenShows) {
  SetChests(0);
  ChestScreen& screen = OpenScreen();
  // No Refresh and no frame comes between this change and the checks, so the list and the
  // container must follow the profile's change at once. Of the four chests one lies in the
  // container and three fill the cells.
  SetChests(4);
  EXPECT_EQ(Cells(screen), (std::vector<Cell>{Cell::Normal, Cell::Normal, Cell::Normal, Cell::Buy, Cell::Unlocked,
                                              Cell::Unlocked, Cell::Unlocked, Cell::Unlocked}));
  EXPECT_EQ(screen.sliverHelp->currentChestSpr->spriteName(), SliverChestContainerHelp::kOwnedSprite);
  // The same has to hold when chests go away: with two left, one is in the container and only cell
  // 0 stays Normal.
  SetChests(2);
  EXPECT_EQ(Cells(screen)[0], Cell::Normal);
  EXPECT_EQ(Cells(screen)[1], Cell::Empty);
}

TEST_F(ChestScreenTest, BuyingAChestForCoinsStartsItsTimerAndPricesTheOpeningNow) {
  SetChests(0);
  profile().amountOfCoins(6000);
  ChestScreen& screen = OpenScreen();
  // One press both pays and starts the timer: 6000 coins less the price of 5000 leave 1000, and
  // the button goes straight from Buy to OpenImmediately without a separate press to start.
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_EQ(profile().amountOfCoins(), 1000);
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::sliverChest), 1);
  EXPECT_EQ(OpenButton(screen).state, Button::OpenImmediately);
  // The flag must be down again after the purchase, both here and when the purchase is refused for
  // lack of coins.
  EXPECT_FALSE(OpenButton(screen).purchasing);
  // 2.5 hours of 30-minute steps at 2 keys each.
  EXPECT_EQ(OpenButton(screen).price, 10);
  EXPECT_EQ(OpenButton(screen).openPriceLbl->text(), "10");
  EXPECT_EQ(screen.sliverHelp->currentChestSpr->spriteName(), SliverChestContainerHelp::kOwnedSprite);
  // The countdown starts once the button has grown, and reads the time left.
  Step(60);
  EXPECT_TRUE(screen.sliverHelp->countDown->active());
  // Still the full wait after sixty frames, because frames do not move the fixed clock.
  EXPECT_EQ(screen.sliverHelp->countDown->label->text(), "02:30:00");
  // The price falls with the time left, a step at a time.
  WallClock::Advance(TimeSpan(1, 0, 1));
  Step(2);
  // From 2:30:00 the clock went on by 1:00:01, which leaves 1:29:59. That is three started steps
  // of 30 minutes at 2 keys, so 6. The extra second matters for the text, which would otherwise
  // read 01:30:00.
  EXPECT_EQ(OpenButton(screen).price, 6);
  EXPECT_EQ(screen.sliverHelp->countDown->label->text(), "01:29:59");
}

TEST_F(ChestScreenTest, TooFewCoinsLeavesTheButtonSellingAndNothingTaken) {
  SetChests(0);
  profile().amountOfCoins(100);
  ChestScreen& screen = OpenScreen();
  // The press itself goes through, as the button stays touchable. It is the purchase that is
  // refused, with 100 coins against 5000, and neither the coins, the chest count nor the look may
  // change.
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_EQ(profile().amountOfCoins(), 100);
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::sliverChest), 0);
  EXPECT_EQ(OpenButton(screen).state, Button::Buy);
  EXPECT_FALSE(OpenButton(screen).purchasing);
}

TEST_F(ChestScreenTest, OpeningForKeysPushesTheChestPopupAndTheNextChestWaitsForItsStart) {
  SetChests(2);
  // With the ready flag down a held chest is offered as Open, which means its timer has yet to be
  // started. The first press starts it, the second pays to end it.
  profile().CanOpenNow(false);
  profile().amountOfKeys(12);
  ChestScreen& screen = OpenScreen();
  ASSERT_EQ(OpenButton(screen).state, Button::Open);
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  ASSERT_EQ(OpenButton(screen).state, Button::OpenImmediately);
  // Set to another grade on purpose, so the check for Sliver below proves that the opening wrote
  // the value and not that it was left over.
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Gold;
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  // The full wait of 2.5 hours costs five steps at 2 keys, so 10 of the 12 keys are taken.
  EXPECT_EQ(profile().amountOfKeys(), 2);
  EXPECT_TRUE(PopupShown("ChestPopup"));
  EXPECT_EQ(ChestScreenManager::chestTypeOfOpened, Chest::Type::Sliver);
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::sliverChest), 1);
  // The timer end lies an hour back: the next chest starts idle, not ready.
  EXPECT_EQ(OpenButton(screen).state, Button::Open);
  // Paying for one chest must not leave the ready flag up, or the next chest would open for
  // nothing.
  EXPECT_FALSE(profile().CanOpenNow());
}

TEST_F(ChestScreenTest, TooFewKeysToOpenNowChangesNothing) {
  SetChests(1);
  profile().CanOpenNow(false);
  profile().amountOfKeys(3);
  ChestScreen& screen = OpenScreen();
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  ASSERT_EQ(OpenButton(screen).state, Button::OpenImmediately);
  // Three keys against a price of 10. The refusal has to leave the running timer alone too, so the
  // button stays on OpenImmediately.
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_EQ(profile().amountOfKeys(), 3);
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::sliverChest), 1);
  EXPECT_FALSE(PopupShown("ChestPopup"));
  EXPECT_EQ(OpenButton(screen).state, Button::OpenImmediately);
}

TEST_F(ChestScreenTest, ATimerEndingWhileTheScreenShowsTurnsTheButtonToOpenFreeOneSecondLate) {
  SetChests(1);
  profile().CanOpenNow(false);
  ChestScreen& screen = OpenScreen();
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  // The countdown is started only after the button's growth, so these frames are needed before its
  // label can be read.
  Step(60);
  ASSERT_TRUE(screen.sliverHelp->countDown->active());
  // Leaves 2.5 seconds on the timer, and the label drops the half. The odd half second sets the
  // moment the timer runs out apart from the moment the end is reported.
  WallClock::Advance(TimeSpan(2, 29, 57) + TimeSpan::FromMilliseconds(500));
  Step(2);
  EXPECT_EQ(screen.sliverHelp->countDown->label->text(), "00:00:02");
  // Three seconds on, the time left is -0.5 seconds. In whole seconds that is still 0, so the
  // countdown has not ended although the timer is past.
  PassSeconds(3);
  EXPECT_EQ(OpenButton(screen).state, Button::OpenImmediately) << "the end comes when a whole second is past";
  // Now the time left is -1.5 seconds, a whole second past the end, and the countdown reports it.
  // That raises the profile's ready flag and turns the button.
  PassSeconds(1);
  EXPECT_EQ(OpenButton(screen).state, Button::OpenNow);
  EXPECT_TRUE(profile().CanOpenNow());
  EXPECT_FALSE(screen.sliverHelp->isNormal) << "the ready chest wiggles";
  // This opening is free: the profile holds no keys, yet the popup comes and the only chest is
  // used up, which brings the button back to Buy.
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_TRUE(PopupShown("ChestPopup"));
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::sliverChest), 0);
  EXPECT_EQ(OpenButton(screen).state, Button::Buy);
}

TEST_F(ChestScreenTest, AStepLengthOfNothingInTheTableChargesOneStepAndNeverCrashes) {
  // The table row is reached through a const pointer and edited in place, so the button prices
  // with the changed step length. The table is shared by the whole program, hence the copy that is
  // written back at the end.
  Chest::ChestData* silver = const_cast<Chest::ChestData*>(Chest::TryGetChestData(Chest::Type::Sliver));
  ASSERT_NE(silver, nullptr);
  const Chest::ChestData saved = *silver;
  silver->unit = 0;
  SetChests(1);
  profile().CanOpenNow(false);
  ChestScreen& screen = OpenScreen();
  ASSERT_TRUE(Press("ChestScreen", "Sliver/OpenButton"));
  EXPECT_EQ(OpenButton(screen).state, Button::OpenImmediately);
  // The wait is still 2.5 hours, but with a step length of zero the price is that of one step.
  EXPECT_EQ(OpenButton(screen).price, saved.pricePerUnit);
  Step(60);
  // Lets the running countdown pass a second, since the price is worked out again as time goes by
  // and that path has to cope with the zero as well.
  PassSeconds(1);
  EXPECT_EQ(OpenButton(screen).price, saved.pricePerUnit);
  *silver = saved;
}

TEST_F(ChestScreenTest, TheSlotForSaleCostsTenKeysAndWidensTheHolder) {
  SetChests(1);
  profile().amountOfKeys(9);
  ChestScreen& screen = OpenScreen();
  // Cell 003 is the one for sale because the holder's capacity is 3. Nine keys are one short of
  // the price, so this tests the lower side of the limit and the next press the exact amount.
  ASSERT_TRUE(Press("ChestScreen", "Sliver/List/Window/Grid/003"));
  EXPECT_EQ(profile().SliverChestContainerCount(), 3) << "nine keys buy no slot";
  EXPECT_EQ(profile().amountOfKeys(), 9);
  profile().amountOfKeys(10);
  ASSERT_TRUE(Press("ChestScreen", "Sliver/List/Window/Grid/003"));
  EXPECT_EQ(profile().SliverChestContainerCount(), 4);
  EXPECT_EQ(profile().amountOfKeys(), 0);
  // The bought cell becomes Empty, not Normal, since the only chest lies in the container. The
  // offer moves on to the next index.
  EXPECT_EQ(Cells(screen)[3], Cell::Empty);
  EXPECT_EQ(Cells(screen)[4], Cell::Buy);
  // A slot not for sale takes no touch.
  profile().amountOfKeys(50);
  // The result of the press is left unchecked, because a cell that is not for sale does not take
  // it. What counts is that the capacity stays 4 even with 50 keys at hand.
  Press("ChestScreen", "Sliver/List/Window/Grid/006");
  EXPECT_EQ(profile().SliverChestContainerCount(), 4);
  // At eight slots nothing is for sale any more.
  profile().SliverChestContainerCount(8);
  // The capacity was set directly and not bought, so the test asks the list itself to work out its
  // cells again.
  List(screen).Refresh();
  for (const Cell state : Cells(screen)) EXPECT_NE(state, Cell::Buy);
}

TEST_F(ChestScreenTest, TheArrowsStepBetweenTheInnerCellsAndSwitchOffAtTheEnds) {
  ChestScreen& screen = OpenScreen();
  ChestList& list = List(screen);
  EXPECT_EQ(list.leftArrow->spriteName(), "ChestArrowOff");
  EXPECT_FALSE(list.leftArrowCollider->enabled());
  EXPECT_EQ(list.rightArrow->spriteName(), "ChestArrowOn");
  // From index 1 five presses reach 6, the last cell that can be centred. There the right arrow
  // changes its sprite and loses its collider.
  for (int i = 2; i <= 6; ++i) {
    ASSERT_TRUE(Press("ChestScreen", "Sliver/List/Right"));
    EXPECT_EQ(list.CurrentIndex(), i);
  }
  EXPECT_EQ(list.rightArrow->spriteName(), "ChestArrowOff");
  EXPECT_FALSE(list.rightArrowCollider->enabled());
  // Calls the handler directly, since the switched-off collider would keep a press from arriving.
  // The handler has its own limit and stays at 6.
  list.OnRightClick();
  EXPECT_EQ(list.CurrentIndex(), 6);
  ASSERT_TRUE(Press("ChestScreen", "Sliver/List/Left"));
  EXPECT_EQ(list.CurrentIndex(), 5);
  EXPECT_TRUE(list.rightArrowCollider->enabled());
  // A centring on a padding cell keeps the index inside the arrows' range.
  list.OnCenter(&list.cells[7]->object());
  // Cell 7 lies outside the range, so the index is held at 6.
  EXPECT_EQ(list.CurrentIndex(), 6);
  // The background is not a cell of the list, so centring on it leaves the index as it was.
  list.OnCenter(&list.bg->object());
  EXPECT_EQ(list.CurrentIndex(), 6);
}

TEST_F(ChestScreenTest, ADragThatEndsOverAnEndCellSettlesOnItsNeighbourAndTheArrowsFollow) {
  ChestScreen& screen = OpenScreen();
  ChestList& list = List(screen);
  CenterOnChild& centring = *list.center;
  // Both ends are tried in one test: cell 0 must give way to 1 and cell 7 to 6.
  for (const std::size_t end : {std::size_t{0}, std::size_t{7}}) {
    SCOPED_TRACE(end);
    // The list stands with the end cell in the window's middle, as a drag could leave it.
    centring.CenterOnTransform(&list.cells[end]->transform(), true);
    centring.Recenter();
    const std::size_t neighbour = end == 0 ? 1 : 6;
    // The centring and the list each keep their own idea of the middle cell. Both are checked,
    // because the arrows work from the list's index and would be wrong if it did not hear of the
    // new centre.
    EXPECT_EQ(centring.centeredObject(), &list.cells[neighbour]->object());
    EXPECT_EQ(list.CurrentIndex(), static_cast<int>(neighbour));
  }
  // The loop ended on cell 6, the right end of the range, so the right arrow must be off.
  EXPECT_FALSE(list.rightArrowCollider->enabled());
}

// --- Copper and gold ---

TEST_F(ChestScreenTest, TheCopperChestOpensForAVideoThreeTimesADayThenOnItsTimer) {
  ChestScreen& screen = OpenScreen();
  CopperChestHelp& copper = *screen.copperHelp;
  ASSERT_EQ(copper.state, CopperChestHelp::State::View);
  EXPECT_TRUE(copper.viewBtn->activeSelf());
  EXPECT_FALSE(copper.openBtn->activeSelf());
  // Each round opens the chest directly, without a video. The first two openings lead to an hour's
  // wait and then back to the video button, the third to the chest's own timer.
  for (int video = 1; video <= 3; ++video) {
    SCOPED_TRACE(video);
    // Reset in each round, so that finding Copper afterwards shows this opening wrote it.
    ChestScreenManager::chestTypeOfOpened = Chest::Type::Sliver;
    copper.Open();
    EXPECT_EQ(ChestScreenManager::chestTypeOfOpened, Chest::Type::Copper);
    EXPECT_TRUE(PopupShown("ChestPopup"));
    // Without this the popup of one round would satisfy the check of the next.
    screens->ClosePopup("ChestPopup");
    if (video < 3) {
      EXPECT_EQ(copper.state, CopperChestHelp::State::ViewCountDown);
      WallClock::Advance(TimeSpan(1, 0, 0));
      // No frame is played after the clock moves, so the countdown cannot report the end; the
      // state is worked out by hand. Exactly one hour is already enough here.
      copper.RefreshState();
      EXPECT_EQ(copper.state, CopperChestHelp::State::View);
    }
  }
  // The fourth of the day is not offered: the chest waits for its timer.
  EXPECT_EQ(copper.state, CopperChestHelp::State::CountDown);
  EXPECT_FALSE(copper.viewBtn->activeSelf());
  Step(60);
  EXPECT_TRUE(copper.countDown->active());
  // The wait is read from the table, so the test follows a change of its hours. The two seconds
  // after it are needed because the countdown reports its end only once a whole second is past.
  WallClock::Advance(TimeSpan::FromHours(Chest::TryGetChestData(Chest::Type::Copper)->hours));
  PassSeconds(2);
  EXPECT_EQ(copper.state, CopperChestHelp::State::OpenNow);
  EXPECT_TRUE(copper.openBtn->activeSelf());
  ASSERT_TRUE(Press("ChestScreen", "Copper/Open"));
  EXPECT_TRUE(PopupShown("ChestPopup"));
}

TEST_F(ChestScreenTest, TheCopperPanelWhoseWaitEndsGoesBackToItsVideoButton) {
  ChestScreen& screen = OpenScreen();
  CopperChestHelp& copper = *screen.copperHelp;
  copper.Open();
  screens->ClosePopup("ChestPopup");
  ASSERT_EQ(copper.state, CopperChestHelp::State::ViewCountDown);
  Step(60);
  ASSERT_TRUE(copper.countDown->active());
  EXPECT_EQ(copper.countDown->label->text(), "01:00:00");
  // One second of the hour is left. The next second brings it to 0, which is not yet the end, and
  // the one after to -1, which is.
  WallClock::Advance(TimeSpan(0, 59, 59));
  PassSeconds(2);
  EXPECT_EQ(copper.state, CopperChestHelp::State::View);
  EXPECT_TRUE(copper.viewBtn->activeSelf());
  EXPECT_FALSE(copper.countDown->active());
}

TEST_F(ChestScreenTest, TheCopperVideoOpensOnlyWhenItsVideoFinishes) {
  ChestScreen& screen = OpenScreen();
  CopperChestHelp& copper = *screen.copperHelp;
  // Neither call may open the chest: the first has the right event for another ad id, the second
  // the right id with another event.
  copper.OnFreeView(QueltSdk::AdEventType::RewardAdShowFinished, 3, "");
  copper.OnFreeView(QueltSdk::AdEventType::RewardAdClosed, 4, "");
  // Half a second of frames, longer than the opening's delay, so a wrongly planned opening would
  // have shown up by now.
  Step(30);
  EXPECT_FALSE(PopupShown("ChestPopup"));
  EXPECT_EQ(profile().viewOfCopperChestOpendCountInDay(), 0);
  copper.OnFreeView(QueltSdk::AdEventType::RewardAdShowFinished, 4, "");
  EXPECT_FALSE(PopupShown("ChestPopup")) << "the opening waits a tenth of a second";
  // Twelve frames at 60 a second are a fifth of a second, enough for the delay of a tenth to run
  // out.
  Step(12);
  EXPECT_TRUE(PopupShown("ChestPopup"));
  EXPECT_EQ(profile().viewOfCopperChestOpendCountInDay(), 1);
}

TEST_F(ChestScreenTest, TheCopperVideoButtonPlaysTheVideoAndItsEndOpensTheChest) {
  ChestScreen& screen = OpenScreen();
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  // The fake plays the video inside the frames of the test. It must be in place before the press
  // that asks for a video.
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  ASSERT_TRUE(Press("ChestScreen", "Copper/View"));
  // The same id that OnFreeView accepts in the test above; with another one the finished video
  // would open nothing.
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, 4);
  // Allows the length of the fake video plus two seconds, counted in frames at 60 a second, and
  // stops as soon as the popup is there.
  ASSERT_TRUE(StepUntil([&] { return PopupShown("ChestPopup"); }, 60 * static_cast<int>(fake.options.videoSeconds + 2)));
  EXPECT_EQ(ChestScreenManager::chestTypeOfOpened, Chest::Type::Copper);
  EXPECT_EQ(profile().viewOfCopperChestOpendCountInDay(), 1);
  EXPECT_EQ(screen.copperHelp->state, CopperChestHelp::State::ViewCountDown);
}

TEST_F(ChestScreenTest, WithoutNetworkTheCopperVideoButtonAsksForIt) {
  OpenScreen();
  rt().SetSetting(engine::device_settings::Reachability, "none");
  ASSERT_TRUE(Press("ChestScreen", "Copper/View"));
  // Asked for by name (the popup may not be built yet: then the screen stack names it).
  bool asked = PopupShown("NoNetworkPopup");
  // Once asked is true it stays so; the log only serves when the popup queue does not hold the
  // name.
  for (const engine::LogEntry& e : logs.Entries()) asked = asked || e.message.find("NoNetworkPopup") != std::string::npos;
  EXPECT_TRUE(asked);
  // Gives a delayed opening time to appear before its absence is checked. The day's count must
  // stay at 0 too, or the press would cost the player one of the videos.
  Step(30);
  EXPECT_FALSE(PopupShown("ChestPopup"));
  EXPECT_EQ(profile().viewOfCopperChestOpendCountInDay(), 0);
}

TEST_F(ChestScreenTest, TheGoldChestTakesItsPriceInKeysOrOffersKeys) {
  ChestScreen& screen = OpenScreen();
  const int price = GoldChestHelp::Price();
  // A price of -1 stands for a missing gold row, so the test stops here rather than set a balance
  // from it.
  ASSERT_GT(price, 0);
  EXPECT_EQ(screen.goldHelp->price->text(), std::to_string(price));
  // One key short first, then the exact price: the purchase must refuse the one and take the other
  // down to zero.
  profile().amountOfKeys(price - 1);
  ASSERT_TRUE(Press("ChestScreen", "Gold/Buy"));
  EXPECT_EQ(profile().amountOfKeys(), price - 1);
  EXPECT_FALSE(PopupShown("ChestPopup"));
  profile().amountOfKeys(price);
  ASSERT_TRUE(Press("ChestScreen", "Gold/Buy"));
  EXPECT_EQ(profile().amountOfKeys(), 0);
  EXPECT_TRUE(PopupShown("ChestPopup"));
  EXPECT_EQ(ChestScreenManager::chestTypeOfOpened, Chest::Type::Gold);
}

TEST_F(ChestScreenTest, WithoutAGoldRowThePanelShowsNoPriceAndGivesNothingAway) {
  // Puts the shared chest table back from its destructor, so it is restored even when an ASSERT
  // leaves the test early.
  struct Restore {
    std::vector<Chest::ChestData> saved = Chest::chestData;
    ~Restore() { Chest::chestData = saved; }
  } restore;
  // Done before the screen opens, so the panel fills its label without a gold row. Pointers into
  // the table taken before the erase may no longer hold.
  std::erase_if(Chest::chestData, [](const Chest::ChestData& row) { return row.type == Chest::Type::Gold; });
  ChestScreen& screen = OpenScreen();
  EXPECT_EQ(GoldChestHelp::Price(), -1);
  EXPECT_EQ(screen.goldHelp->price->text(), "");
  profile().amountOfKeys(50);
  // Drops what was logged while the screen opened, so the error found below comes from the press.
  logs.Clear();
  ASSERT_TRUE(Press("ChestScreen", "Gold/Buy"));
  EXPECT_EQ(profile().amountOfKeys(), 50);
  EXPECT_FALSE(PopupShown("ChestPopup"));
  EXPECT_NE(FirstError().find("no gold chest"), std::string::npos) << FirstError();
}

TEST_F(ChestScreenTest, TheBackButtonReturnsToTheMainMenu) {
  OpenScreen();
  // The screen was pushed over the main menu, so going back must uncover that one.
  ASSERT_TRUE(Press("ChestScreen", "Back"));
  EXPECT_EQ(Top(), "FrontUI");
}

}  // namespace
}  // namespace testsupport
