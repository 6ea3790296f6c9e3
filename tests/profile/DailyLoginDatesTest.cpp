// Profile tests: the daily login's streak across whole local dates: the same day a year later is
// a new day, New Year's Day follows New Year's Eve, and a gap breaks the streak.
#include <gtest/gtest.h>

#include "profile/DailyLandingAwards.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProgressionFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Daily = DailyLandingAward::DailyLandingRewardType;

struct Date {
  int year, month, day;
};

class DailyLoginDatesTest : public profiletest::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    DailyLandingAward coins;
    coins.type = Daily::Coins;
    coins.Amount = 100;
    DailyLandingAwards::awards = {coins, coins, coins};
  }
  // Midday UTC, so the local date is the same in every zone within eleven hours of it.
  static bool SetToday(const Date& d) {
    engine::WallClock::SetFixed(DateTime(d.year, d.month, d.day, 12, 0, 0, DateTimeKind::Utc));
    const DateTime local = engine::WallClock::Today();
    return local.Year() == d.year && local.Month() == d.month && local.Day() == d.day;
  }
  void ClaimToday() {
    Profile().ReceiveDailyLandingPayout(nullptr);
    ASSERT_TRUE(FreeRewardManager::Instance().Collect());
  }
};

TEST_F(DailyLoginDatesTest, TheStreakComparesWholeLocalDates) {
  struct Case {
    const char* what;
    Date claimed;
    Date visit;
    bool isToday;
    int streak;
  };
  const Case cases[] = {
      {"later the same day", {2024, 6, 1}, {2024, 6, 1}, true, 1},
      {"the next day", {2024, 6, 1}, {2024, 6, 2}, false, 1},
      {"two days later", {2024, 6, 1}, {2024, 6, 3}, false, 0},
      {"the same day of the year a year later", {2024, 1, 10}, {2025, 1, 10}, false, 0},
      {"the day after that day a year later", {2024, 1, 10}, {2025, 1, 11}, false, 0},
      {"New Year's Day after a leap year's last day", {2024, 12, 31}, {2025, 1, 1}, false, 1},
      {"New Year's Day after a common year's last day", {2023, 12, 31}, {2024, 1, 1}, false, 1},
      {"New Year's Day a year after the last day", {2023, 12, 31}, {2025, 1, 1}, false, 0},
      {"a day before the claim (a clock set back)", {2024, 6, 2}, {2024, 6, 1}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!SetToday(c.claimed)) GTEST_SKIP() << "the local zone is too far from UTC";
    GameDataInfo& p = LoadedWith({});
    if (!SetToday(c.claimed)) GTEST_SKIP() << "the local zone is too far from UTC";
    ClaimToday();
    ASSERT_EQ(p.dailyLandingInRow(), 1);
    ASSERT_TRUE(p.dailyLandingPayedOut());
    SetToday(c.visit);
    bool isToday = !c.isToday;
    EXPECT_EQ(p.GetDailyLandingDaysInRow(isToday), c.streak);
    EXPECT_EQ(isToday, c.isToday);
    // A new day opens a new claim; the same day keeps it collected.
    EXPECT_EQ(p.dailyLandingPayedOut(), c.isToday);
  }
}

TEST_F(DailyLoginDatesTest, AClaimAYearLaterOnTheSameDayPaysAgain) {
  if (!SetToday({2024, 1, 10})) GTEST_SKIP() << "the local zone is too far from UTC";
  GameDataInfo& p = LoadedWith({});
  SetToday({2024, 1, 10});
  ClaimToday();
  const int coins = p.amountOfCoins();
  SetToday({2025, 1, 10});
  ClaimToday();
  EXPECT_EQ(p.amountOfCoins(), coins + 100);
  EXPECT_EQ(p.dailyLandingInRow(), 1);
  EXPECT_EQ(p.dailyLandingLastPayoutDayOfYear(), 10);
}

}  // namespace
