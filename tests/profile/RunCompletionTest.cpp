// Profile tests: the score multipliers, the bookkeeping of a completed run (the save-me offer,
// the daily-login popup, the guide popups), the weekly best, and the daily-login streak.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/GameStats.h"
#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Key = GameDataInfo::Key;

class RunCompletionTest : public profiletest::ProfileTest {
 protected:
  // Claimed today, so the daily-login popup plays no part.
  std::pair<Key, std::string> ClaimedToday() const {
    // Saved values are text, so the day number is turned into a string. It is read from the clock
    // at the time of the call.
    return {Key::DailyLandingLastPayoutDayOfYear, std::to_string(engine::WallClock::Today().DayOfYear())};
  }
  // Makes no checks of its own, so a test can stop one run short of a fifth run and look at both
  // sides of the step.
  void Runs(GameDataInfo& p, int count) {
    for (int i = 0; i < count; ++i) p.RunCompleted();
  }
};

TEST_F(RunCompletionTest, MultipliersFollowTheTaskSetTheBoosterAndDoubleScore) {
  struct Case {
    int taskSet;
    bool booster;
    bool doubleScore;
    int raw;
    int score;
  };
  // The raw multiplier is the task set plus one, held between 1 and 30: -1 gives 1, 3 gives 4, 45
  // gives 30. The booster adds 5 after that cap, so 45 scores 35, and doubling comes last: (1 + 5)
  // * 2 = 12, not 7. INT_MAX is there because adding one before capping would overflow.
  const Case cases[] = {
      {-1, false, false, 1, 1}, {0, false, false, 1, 1},  {0, true, false, 1, 6},        {0, true, true, 1, 12},
      {3, false, true, 4, 8},   {29, false, false, 30, 30}, {45, true, false, 30, 35}, {INT_MAX, false, false, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taskSet);
    GameDataInfo& p = Profile();
    p.InitCurrentTaskSet(c.taskSet, 3, true);
    // Both switches are set in each pass, false included, because the GameStats instance is shared
    // and would carry the booster over from the case before.
    GameStats::Instance().scoreBoosterActivated = c.booster;
    p.doubleScore(c.doubleScore);
    EXPECT_EQ(p.rawMultiplier(), c.raw);
    EXPECT_EQ(p.scoreMultiplier(), c.score);
  }
}

TEST_F(RunCompletionTest, TheSaveMeOfferStartsWithTheSecondRun) {
  GameDataInfo& p = Profile();
  p.RunCompleted();
  EXPECT_EQ(p.numberOfRuns(), 1);
  EXPECT_EQ(p.numberOfRunsSinceLastRate(), 1);
  EXPECT_FALSE(p.isSaveMePopupEnabled());
  EXPECT_TRUE(p.dirty());
  p.RunCompleted();
  EXPECT_TRUE(p.isSaveMePopupEnabled());
}

TEST_F(RunCompletionTest, EveryFifthRunDecidesOneGuideTheTaskGuideFirst) {
  GameDataInfo& p = LoadedWith({ClaimedToday(), {Key::CurrentMissionSet, "2"}});
  // Guards the starting point: set 2 means multiplier 3, still low enough for the task guide. With
  // set 4, as in the next test, the guide is skipped.
  ASSERT_EQ(p.rawMultiplier(), 3);
  Runs(p, 4);
  EXPECT_FALSE(p.shouldShowTaskPopup());
  p.RunCompleted();
  EXPECT_TRUE(p.shouldShowTaskPopup());
  // One guide per fifth run: the character-menu guide is neither due nor counted as shown, so it
  // remains open for a later run.
  EXPECT_FALSE(p.shouldShowPlayerMenuPopup());
  EXPECT_FALSE(p.hasShownPlayerMenuPopup());

  // Once the task guide counts as shown, the next decision, at the tenth run, can go to the
  // character-menu guide.
  p.hasShownTaskPopup(true);  // the main menu showed it
  Runs(p, 4);
  EXPECT_FALSE(p.shouldShowPlayerMenuPopup());
  p.RunCompleted();
  // No outfit unlocked: the character-menu guide is due.
  EXPECT_TRUE(p.shouldShowPlayerMenuPopup());
  EXPECT_FALSE(p.hasShownPlayerMenuPopup());
}

TEST_F(RunCompletionTest, APlayerPastTheFirstSetsSkipsTheTaskGuide) {
  // The theme table is static and outlives the test, so it is copied here and put back on the last
  // line. The checks between are EXPECTs, which carry on after a mismatch and so still reach the
  // restore.
  const auto savedThemes = CharacterThemes::characterCustomThemes;
  CharacterThemes::characterCustomThemes[Characters::CharacterType::vunto] = std::vector<CharacterTheme>(1);
  GameDataInfo& p = LoadedWith({ClaimedToday(), {Key::CurrentMissionSet, "4"}});
  p.UnlockCharacterTheme(Characters::CharacterType::vunto, 1);
  Runs(p, 5);
  // Both decided in the same run: the task guide counts as shown, and with an outfit and the
  // characters owned, so does the character-menu guide.
  EXPECT_TRUE(p.hasShownTaskPopup());
  EXPECT_FALSE(p.shouldShowTaskPopup());
  EXPECT_TRUE(p.hasShownPlayerMenuPopup());
  EXPECT_FALSE(p.shouldShowPlayerMenuPopup());
  CharacterThemes::characterCustomThemes = savedThemes;
}

TEST_F(RunCompletionTest, TheDailyLoginPopupIsDueUntilTodaysRewardIsClaimed) {
  GameDataInfo& p = Profile();
  p.RunCompleted();
  EXPECT_TRUE(p.shouldShowDailyLandingPopup());
  EXPECT_FALSE(p.hasShowDailyLandingPopup());

  // With today's reward claimed the popup is not merely not due: it also counts as shown.
  GameDataInfo& claimed = LoadedWith({ClaimedToday(), {Key::DailyLandingPayedOut, "True"}});
  claimed.RunCompleted();
  EXPECT_FALSE(claimed.shouldShowDailyLandingPopup());
  EXPECT_TRUE(claimed.hasShowDailyLandingPopup());
}

TEST_F(RunCompletionTest, RunCountsStopAtTheTop) {
  // Both texts are INT_MAX, where one more increment would be signed overflow.
  GameDataInfo& p = LoadedWith({{Key::NumberOfRuns, "2147483647"}, {Key::NumberOfRunSinceLastRate, "2147483647"}});
  p.RunCompleted();
  EXPECT_EQ(p.numberOfRuns(), INT_MAX);
  EXPECT_EQ(p.numberOfRunsSinceLastRate(), INT_MAX);
}

TEST_F(RunCompletionTest, TheWeeklyBestRisesOnlyButEveryConfirmedScoreLightsTheBadge) {
  GameDataInfo& p = LoadedWith({{Key::WeeklyHighestScore, "500"}});
  int badges = 0;
  p.onNotificationDataChanged.Add([&badges](NotificationsObserver::NotificationType type) {
    EXPECT_EQ(type, NotificationsObserver::NotificationType::TopRunUp);
    ++badges;
  });
  // Lower than the stored 500, so the best stays, but the badge is lit and the profile has to be
  // saved.
  p.SetWeeklyHighestScore(300);
  EXPECT_EQ(p.weeklyHighestScore(), 500);
  EXPECT_TRUE(p.TopRunHasUp());
  EXPECT_TRUE(p.dirty());
  p.SetWeeklyHighestScore(800);
  EXPECT_EQ(p.weeklyHighestScore(), 800);
  // One notification for two confirmed scores: the badge was already up when 800 came in.
  EXPECT_EQ(badges, 1);

  // A new week starts at the server's value, lower or not.
  p.Save();
  // The same value as stored leaves the saved profile clean. The 120 that follows is taken
  // although it is lower, which SetWeeklyHighestScore would not do.
  p.ResetWeeklyHighestScore(800);
  EXPECT_FALSE(p.dirty());
  p.ResetWeeklyHighestScore(120);
  EXPECT_EQ(p.weeklyHighestScore(), 120);
  EXPECT_TRUE(p.dirty());
}

// ---- The daily-login streak -----------------------------------------------------------------------

TEST_F(RunCompletionTest, TheStreakGoesOnOnTheDayAfterAClaimAndBreaksAfterAGap) {
  const int today = engine::WallClock::Today().DayOfYear();
  // The gap case uses today - 3, which has to be a real day of the year, 1 or later.
  ASSERT_GT(today, 3);
  struct Case {
    int lastClaim;
    bool isToday;
    int streak;
    bool claimable;
  };
  const Case cases[] = {{today, true, 4, false}, {today - 1, false, 4, true}, {today - 3, false, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastClaim);
    GameDataInfo& p = LoadedWith({{Key::DailyLandingLastPayoutDayOfYear, std::to_string(c.lastClaim)},
                                  {Key::DailyLandingInRow, "4"},
                                  {Key::DailyLandingPayedOut, "True"}});
    // Starts as the opposite of the expected answer, so the check below proves that the call wrote
    // it.
    bool isToday = !c.isToday;
    EXPECT_EQ(p.GetDailyLandingDaysInRow(isToday), c.streak);
    EXPECT_EQ(isToday, c.isToday);
    // Loaded as paid out. It stays so on the day of the claim and is cleared on any other day in
    // the table, which opens the next claim and leaves the profile dirty.
    EXPECT_EQ(p.dailyLandingPayedOut(), !c.claimable);
    EXPECT_EQ(p.dirty(), !c.isToday);
  }
}

TEST_F(RunCompletionTest, TheFirstOfJanuaryFollowsTheLastDayOfTheYear) {
  // The year before, 2024, was a leap year, so its last day is 366 and the streak of 7 goes on.
  // Day 365 is 30 December, a gap of a day, and the streak falls to 0.
  engine::WallClock::SetFixed(engine::DateTime(2025, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  // Today() is the local date: where the zone is twelve or more hours ahead, noon UTC is already 2
  // January.
  if (engine::WallClock::Today().DayOfYear() != 1) GTEST_SKIP() << "the local zone is too far from UTC";
  for (const auto& [lastClaim, streak] : {std::pair{366, 7}, std::pair{365, 0}}) {
    SCOPED_TRACE(lastClaim);
    GameDataInfo& p = LoadedWith({{Key::DailyLandingLastPayoutDayOfYear, std::to_string(lastClaim)},
                                  {Key::DailyLandingInRow, "7"}});
    // Set again after the load, so the streak is judged on this date whatever loading did to the
    // clock.
    engine::WallClock::SetFixed(engine::DateTime(2025, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    bool isToday = true;
    EXPECT_EQ(p.GetDailyLandingDaysInRow(isToday), streak);
    EXPECT_FALSE(isToday);
  }
}

}  // namespace
