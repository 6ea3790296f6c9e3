// Popup tests: the daily login popup of the real game over the main menu, on the game's own award
// list: the first day, a collect that counts once, the next day, a missed day, the turn of the
// year, the chest day (shown and given) and a streak longer than the list.
#include <gtest/gtest.h>

#include <string>

#include "profile/DailyLandingAwards.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/popups/DailyLandingPopup.h"
#include "ui/popups/GetFreeRewardPopup.h"

namespace testsupport {
namespace {

// Runs the daily login popup under a fixed clock with real button presses. OpenOn picks the day
// and shows the popup, Receive or a tap on a cell brings up the free-reward popup, and Take there
// pays the award and counts the day in the profile. ExpectStreak then reads the result off the
// cells. The profile carries over from one OpenOn to the next within a test, so a streak has to be
// built by collecting on each day in turn.
class DailyLandingPopupTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    CloseAllPopups();
    Step();
    // Tests below read the first two awards and press the cell of day 2, so a shorter list has to
    // stop them here.
    ASSERT_GE(DailyLandingAwards::awards.size(), 2u);
  }
  static int Days() { return static_cast<int>(DailyLandingAwards::awards.size()); }
  // The popup shown afresh on the given day after the install.
  DailyLandingPopup& OpenOn(int day) {
    CloseAllPopups();
    // The clock moves while no popup is open and before the new one is queued, so the popup comes
    // up on the new day and not with the state of the day before.
    engine::WallClock::SetFixed(DaysLater(day).AddHours(2));
    screens->QueuePopup(DailyLandingPopup::kPopupName);
    Step();
    EXPECT_EQ(screens->GetCurrentPopupName(), DailyLandingPopup::kPopupName);
    // Tests keep the reference from their first call and go on using it after later ones, which
    // relies on the cache handing back the same popup object each time.
    return *dynamic_cast<DailyLandingPopup*>(screens->GetScreenFromCache(DailyLandingPopup::kPopupName));
  }
  bool Receive() { return Press(DailyLandingPopup::kPopupName, "Panel/Receive"); }
  bool RewardShowing() const { return screens->GetCurrentPopupName() == GetFreeRewardPopup::kPopupName; }
  // Receive, then collect in the free-reward popup.
  void Collect() {
    // A failed ASSERT returns from Collect alone; the calling test runs on, so its later checks
    // may fail as well.
    ASSERT_TRUE(Receive());
    Step();
    ASSERT_TRUE(RewardShowing());
    ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
    Step();
  }
  // Days count from 1 and the cells from 0, so day 1 is helps[0]. The day must lie within 1 to
  // Days(), as the index is not checked.
  static DailyLandingHelp& Cell(DailyLandingPopup& popup, int day) {
    return *popup.helps[static_cast<std::size_t>(day - 1)];
  }
  static bool Ticked(DailyLandingHelp& cell) { return cell.checkMskSpr->object().activeSelf(); }
  static bool Marked(DailyLandingHelp& cell) { return cell.getIconSpr->object().activeSelf(); }
  static bool IsToday(DailyLandingHelp& cell) { return cell.dayLbl->text() == "Today"; }
  // No cell but `today` is "Today"; the ones before it are ticked, the later ones not.
  static void ExpectStreak(DailyLandingPopup& popup, int today, bool collected) {
    // With today = 2 and nothing collected yet, day 1 must be ticked and unmarked, day 2 must read
    // "Today" and be marked, and day 3 onwards must be marked and unticked. A today beyond Days()
    // never reaches the first branch, and collected is then ignored.
    for (int day = 1; day <= Days(); ++day) {
      SCOPED_TRACE(day);
      DailyLandingHelp& cell = Cell(popup, day);
      if (day == today) {
        EXPECT_TRUE(IsToday(cell));
        // Tick and mark exclude each other: collecting swaps the mark on today's cell for the
        // tick, while its background, button sprite and collider stay those of today.
        EXPECT_EQ(Ticked(cell), collected);
        EXPECT_EQ(Marked(cell), !collected);
        EXPECT_FALSE(cell.backgroundInactive->object().activeSelf());
        EXPECT_EQ(cell.getIconSpr->spriteName(), "Pevra_btn_gman_03");
        EXPECT_TRUE(cell.getCollider->enabled());
        continue;
      }
      EXPECT_EQ(cell.dayLbl->text(), "Day " + std::to_string(day));
      EXPECT_EQ(Ticked(cell), day < today);
      EXPECT_EQ(Marked(cell), day >= today);
      EXPECT_TRUE(cell.backgroundInactive->object().activeSelf());
      EXPECT_EQ(cell.getIconSpr->spriteName(), "Pevra_btn_gman_01");
      EXPECT_FALSE(cell.getCollider->enabled());
    }
  }
};

TEST_F(DailyLandingPopupTest, TheCellsShowTheAwardsAndTheFirstDayIsToday) {
  DailyLandingPopup& popup = OpenOn(1);
  ASSERT_EQ(popup.helps.size(), DailyLandingAwards::awards.size());
  for (int day = 1; day <= Days(); ++day) {
    const DailyLandingAward& award = DailyLandingAwards::awards[static_cast<std::size_t>(day - 1)];
    DailyLandingHelp& cell = Cell(popup, day);
    EXPECT_EQ(cell.dayIndex, day);
    ASSERT_TRUE(cell.award);
    const bool chest = award.type == DailyLandingAward::DailyLandingRewardType::Chest;
    EXPECT_EQ(cell.rewardLbl->text(), chest ? "" : std::to_string(award.Amount));
  }
  ExpectStreak(popup, 1, false);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(DailyLandingPopupTest, TodaysAwardIsCollectedOnceAndTheNextDayFollows) {
  GameDataInfo& p = Profile();
  DailyLandingPopup& popup = OpenOn(1);
  const DailyLandingAward& first = DailyLandingAwards::awards[0];
  // The coin sum below holds only if the list opens with coins, so another kind of award stops the
  // test here.
  ASSERT_EQ(first.type, DailyLandingAward::DailyLandingRewardType::Coins);
  const int coins = p.amountOfCoins();
  Collect();
  EXPECT_EQ(p.amountOfCoins(), coins + first.Amount);
  EXPECT_EQ(screens->GetCurrentPopupName(), DailyLandingPopup::kPopupName);
  ExpectStreak(popup, 1, true);

  // A second press the same day changes nothing.
  ASSERT_TRUE(Receive());
  // The button still takes the press, so it is the absent reward popup, the unchanged coins and
  // the streak of 1 that show nothing was given again.
  Step();
  EXPECT_FALSE(RewardShowing());
  EXPECT_EQ(p.amountOfCoins(), coins + first.Amount);
  EXPECT_EQ(p.dailyLandingInRow(), 1);

  OpenOn(2);
  ExpectStreak(popup, 2, false);
  // Read afresh after the first collect, so that only the second day's award counts in the
  // differences.
  const int keysBefore = p.amountOfKeys(), coinsBefore = p.amountOfCoins();
  Collect();
  const DailyLandingAward& second = DailyLandingAwards::awards[1];
  // An award that is not coins is taken to be keys: an Amount of 3 would then have to leave the
  // coins alone and add 3 keys. A chest on day 2 would need a branch of its own.
  const bool coinsDay = second.type == DailyLandingAward::DailyLandingRewardType::Coins;
  EXPECT_EQ(p.amountOfCoins(), coinsBefore + (coinsDay ? second.Amount : 0));
  EXPECT_EQ(p.amountOfKeys(), keysBefore + (coinsDay ? 0 : second.Amount));
  ExpectStreak(popup, 2, true);
}

TEST_F(DailyLandingPopupTest, ATapOnTodaysCellCollectsAndOtherCellsTakeNoTap) {
  DailyLandingPopup& popup = OpenOn(1);
  // Another day's collider is off: even a press that reaches it collects nothing.
  Press(DailyLandingPopup::kPopupName, "Panel/Days/Day2/Collider");
  Step();
  EXPECT_FALSE(RewardShowing());
  ASSERT_TRUE(Press(DailyLandingPopup::kPopupName, "Panel/Days/Day1/Collider"));
  Step();
  ASSERT_TRUE(RewardShowing());
  // Collect cannot be used here, because it starts from the Receive button and this test has to
  // start from the cell.
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  ExpectStreak(popup, 1, true);
  EXPECT_EQ(Profile().dailyLandingInRow(), 1);
}

TEST_F(DailyLandingPopupTest, AMissedDayStartsAgainFromTheFirst) {
  DailyLandingPopup& popup = OpenOn(1);
  Collect();
  OpenOn(2);
  Collect();
  // Days 1 and 2 are collected and day 3 is passed over, so day 4 must show as the first day of a
  // new streak and not as the third.
  OpenOn(4);
  ExpectStreak(popup, 1, false);
}

TEST_F(DailyLandingPopupTest, NewYearsDayFollowsNewYearsEveAndTheSameDateAYearLaterIsANewDay) {
  // Counted in days from the fixture's start; the two asserts below catch a changed start date
  // before it can spoil the test.
  const int newYearsEve = 306;  // 31 December 2027
  ASSERT_EQ(DaysLater(newYearsEve).Month(), 12);
  ASSERT_EQ(DaysLater(newYearsEve).Day(), 31);
  DailyLandingPopup& popup = OpenOn(newYearsEve);
  Collect();
  OpenOn(newYearsEve + 1);
  // The streak began with the collect on New Year's Eve, not with the install, so New Year's Day
  // is its second day although the day of the year fell back to 1.
  ExpectStreak(popup, 2, false);
  Collect();
  ExpectStreak(popup, 2, true);
  // 1 January 2029: the same day of the year as the last collection, a year on.
  OpenOn(newYearsEve + 1 + 366);
  // The year crossed has a leap day, hence 366. A popup comparing only the day of the year would
  // take this day as already collected; it must be open and first in a new streak.
  ExpectStreak(popup, 1, false);
  const int coins = Profile().amountOfCoins();
  Collect();
  EXPECT_EQ(Profile().amountOfCoins(), coins + DailyLandingAwards::awards[0].Amount);
}

TEST_F(DailyLandingPopupTest, TheChestDayShowsItsChestAndGivesIt) {
  int chestDay = 0;
  // The loop ends at the first chest, since chestDay stops being 0: a chest at index 6 gives
  // chestDay 7.
  for (int day = 1; day <= Days() && !chestDay; ++day)
    if (DailyLandingAwards::awards[static_cast<std::size_t>(day - 1)].type ==
        DailyLandingAward::DailyLandingRewardType::Chest)
      chestDay = day;
  ASSERT_GT(chestDay, 0) << "the game's list has a chest day";
  const DailyLandingAward& award = DailyLandingAwards::awards[static_cast<std::size_t>(chestDay - 1)];
  // The icon and the counter checked below are those of gold chests only.
  ASSERT_EQ(award.chestType, Chest::Type::Gold);
  GameDataInfo& p = Profile();
  DailyLandingPopup* popup = nullptr;
  // Each earlier day has to be collected, as one gap would restart the streak and the chest would
  // not come up.
  for (int day = 1; day < chestDay; ++day) {
    popup = &OpenOn(day);
    Collect();
  }
  popup = &OpenOn(chestDay);
  ExpectStreak(*popup, chestDay, false);
  ASSERT_TRUE(Receive());
  Step();
  ASSERT_TRUE(RewardShowing());
  const GetFreeRewardPopup& reward =
      *dynamic_cast<GetFreeRewardPopup*>(screens->GetScreenFromCache(GetFreeRewardPopup::kPopupName));
  EXPECT_EQ(reward.ShowRewardIcon->spriteName(), reward.goldChestIcon);
  EXPECT_EQ(reward.amountLbl->text(), "X" + std::to_string(award.Amount));
  // Taken with the reward showing but not yet collected, so the rise measured below comes from
  // Take alone.
  const int opened = p.amountOfGoldChestsOpened();
  ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
  Step();
  EXPECT_EQ(p.amountOfGoldChestsOpened(), opened + award.Amount);
  EXPECT_EQ(p.dailyLandingInRow(), chestDay);
  ExpectStreak(*popup, chestDay, true);
}

TEST_F(DailyLandingPopupTest, AStreakLongerThanTheListTicksEveryDayAndReadsNoFurther) {
  DailyLandingPopup* popup = nullptr;
  for (int day = 1; day <= Days(); ++day) {
    popup = &OpenOn(day);
    Collect();
  }
  popup = &OpenOn(Days() + 1);
  // ExpectStreak does not fit here, because on day Days() + 1 no cell is today's.
  for (int day = 1; day <= Days(); ++day) {
    SCOPED_TRACE(day);
    EXPECT_TRUE(Ticked(Cell(*popup, day)));
    EXPECT_FALSE(IsToday(Cell(*popup, day)));
  }
  // The day is still collected once, with an award of the list, and the cells stay as they were.
  Collect();
  // The count in the profile goes on past the end of the list and is not wrapped or capped at
  // Days().
  EXPECT_EQ(Profile().dailyLandingInRow(), Days() + 1);
  for (int day = 1; day <= Days(); ++day) {
    SCOPED_TRACE(day);
    EXPECT_TRUE(Ticked(Cell(*popup, day)));
    EXPECT_FALSE(IsToday(Cell(*popup, day)));
  }
  ASSERT_TRUE(Receive());
  Step();
  EXPECT_FALSE(RewardShowing());
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace testsupport
