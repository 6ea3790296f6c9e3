// Profile tests: the chest prize draw and its opening counts, the open-now price, the silver and
// copper chest timers on UTC instants, the copper chest's day count, and the payout of a prize.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Random.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProgressionFixture.h"

namespace {

using profiletest::Item;
using profiletest::Prize;
using Key = GameDataInfo::Key;
using engine::TimeSpan;

class ChestTest : public profiletest::ProgressionTest {
 protected:
  // Outcomes told apart by their coin amount: outcome i gives i + 1 coins.
  static std::vector<Chest::PrizeEntry> Weighted(const std::vector<float>& weights) {
    std::vector<Chest::PrizeEntry> outcomes;
    for (std::size_t i = 0; i < weights.size(); ++i)
      outcomes.push_back(Prize(weights[i], {Item(CelebrationRewardType::coins, int(i) + 1, int(i) + 1)}));
    return outcomes;
  }
  // Which outcome the draw took (its index), or -1 for none.
  static int Drawn(const std::optional<Chest::PrizeEntry>& prize) {
    return prize ? prize->entries.front().min - 1 : -1;
  }
  static engine::DateTime Now() { return engine::WallClock::UtcNow(); }
};

TEST_F(ChestTest, TheDrawTakesTheFirstOutcomeWhoseRunningWeightReachesTheMark) {
  struct Case {
    std::vector<float> weights;
    float r;
    int outcome;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{1, 1, 2}, 0.6f, 2},   // 2.4 > 2
      {{1, 1, 2}, 0.5f, 1},   // 2 <= 2
      {{1, 1, 2}, 0.0f, 0},
      {{1, 1, 2}, 1.0f, 2},
      {{0, 3}, 0.0f, 1},      // a weightless outcome is never drawn, not even by r = 0
      {{-5, 1, nan}, 0.9f, 1},
      {{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 1.0f, 9},  // rounding never loses the last
      {{2}, 1.5f, 0},         // r beyond 1 is read as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.weights) + " r=" + std::to_string(c.r));
    Chest::prizeTables[1] = Weighted(c.weights);
    EXPECT_EQ(Drawn(Chest::RollFromPrizeEntry(Chest::Type::Sliver, c.r)), c.outcome);
  }
}

TEST_F(ChestTest, TheSeededDrawFollowsTheWeights) {
  Chest::prizeTables[0] = Weighted({1, 3});
  // The draw reads one random value: the same seed gives the same outcome as the rule on it.
  engine::Random::InitState(77);
  const float r = engine::Random::value();
  engine::Random::InitState(77);
  EXPECT_EQ(Drawn(Chest::Roll(Chest::Type::Copper)), Drawn(Chest::RollFromPrizeEntry(Chest::Type::Copper, r)));

  int second = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) second += Drawn(Chest::RollFromPrizeEntry(Chest::Type::Copper)) == 1;
  EXPECT_NEAR(second / double(draws), 0.75, 0.03);
}

TEST_F(ChestTest, EveryOpeningIsCountedByGrade) {
  GameDataInfo& p = Profile();
  Chest::Roll(Chest::Type::Copper);
  Chest::Roll(Chest::Type::Sliver);
  Chest::Roll(Chest::Type::Sliver);
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Gold;
  ASSERT_TRUE(ChestScreenManager::OpenChest());
  EXPECT_EQ(p.amountOfCopperChestsOpened(), 1);
  EXPECT_EQ(p.amountOfSliverChestsOpened(), 2);
  EXPECT_EQ(p.amountOfGoldChestsOpened(), 1);
  EXPECT_TRUE(p.dirty());
  // The first-open reward counts and gives nothing.
  EXPECT_FALSE(Chest::RewardForFirstOpen(Chest::Type::Gold));
  EXPECT_EQ(p.amountOfGoldChestsOpened(), 2);
}

TEST_F(ChestTest, AGradeWithNothingToGiveOpensNothingButTheOpeningCounts) {
  GameDataInfo& p = Profile();
  // Outcomes without items, or without weight, are nothing to give.
  Chest::prizeTables[1] = {Prize(5, {}), Prize(0, {Item(CelebrationRewardType::coins, 1, 1)})};
  EXPECT_FALSE(Chest::HasPrizes(Chest::Type::Sliver));
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Sliver;
  EXPECT_FALSE(ChestScreenManager::OpenChest());
  EXPECT_TRUE(Logged("A rewardAmount was empty, how did this happen?"));
  EXPECT_EQ(p.amountOfSliverChestsOpened(), 1);

  // An empty outcome beside a real one is never drawn.
  Chest::prizeTables[1] = {Prize(1000, {}), Prize(1, {Item(CelebrationRewardType::keys, 1, 1)})};
  EXPECT_TRUE(Chest::HasPrizes(Chest::Type::Sliver));
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(ChestScreenManager::OpenChest());
  EXPECT_EQ(p.amountOfSliverChestsOpened(), 21);

  // A grade the table lacks still counts its opening; a kind that is no grade counts nothing.
  Chest::prizeTables.resize(2);
  EXPECT_FALSE(Chest::Roll(Chest::Type::Gold));
  EXPECT_FALSE(Chest::HasPrizes(Chest::Type::Gold));
  EXPECT_EQ(p.amountOfGoldChestsOpened(), 1);
  ChestScreenManager::chestTypeOfOpened = static_cast<Chest::Type>(9);
  EXPECT_FALSE(ChestScreenManager::OpenChest());
  EXPECT_TRUE(Logged("no chest of kind 9", engine::LogLevel::Warning));
  EXPECT_EQ(p.amountOfCopperChestsOpened() + p.amountOfSliverChestsOpened() + p.amountOfGoldChestsOpened(), 22);
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Sliver;
}

TEST_F(ChestTest, APrizePaysEveryItemWithAnAmountFromItsRange) {
  GameDataInfo& p = Profile();
  const Chest::PrizeEntry prize = Prize(
      1, {Item(CelebrationRewardType::coins, 100, 300), Item(CelebrationRewardType::keys, 2, 2),
          Item(CelebrationRewardType::fragment, 4, 1), Item(CelebrationRewardType::AttributeToken, 1, 1),
          Item(CelebrationRewardType::powerup, 3, 3), Item(CelebrationRewardType::character, 9, 9),
          Item(CelebrationRewardType::coins, -5, -5)});
  Chest::PrizeEntry withKinds = prize;
  withKinds.entries[3].upgradeTokenType = AttributeType::DC;
  withKinds.entries[4].propType = PropType::scorebooster;
  const int keys = p.amountOfKeys();
  for (int i = 0; i < 50; ++i) {
    const int coins = p.amountOfCoins(), fragments = p.amountOfFragments();
    ChestScreenManager::PayPrize(withKinds);
    const int gained = p.amountOfCoins() - coins;
    ASSERT_GE(gained, 100);
    ASSERT_LE(gained, 300);
    const int fragmentsGained = p.amountOfFragments() - fragments;
    ASSERT_GE(fragmentsGained, 1);  // a reversed range is read the right way round
    ASSERT_LE(fragmentsGained, 4);
  }
  EXPECT_EQ(p.amountOfKeys(), keys + 100);
  EXPECT_EQ(p.GetAttributeTokenAmount(AttributeType::DC), 50);
  EXPECT_EQ(p.GetUpgradeAmount(PropType::scorebooster), 150);
}

TEST_F(ChestTest, TheOpenNowPriceChargesEveryStartedStep) {
  struct Case {
    double minutes;
    int unit;
    int pricePerUnit;
    int price;
  };
  const Case cases[] = {
      {61, 30, 2, 6}, {60, 30, 2, 4}, {0.01, 30, 2, 2}, {0, 30, 2, 0}, {-10, 30, 2, 0},
      {45, 0, 3, 3},   // no step length: one step
      {45, 30, -2, 0}, // a damaged record never pays the player
      {1e9, 1, 1000, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    Chest::ChestData data(Chest::Type::Sliver, 2.5f);
    data.unit = c.unit;
    data.pricePerUnit = c.pricePerUnit;
    EXPECT_EQ(data.CalcPriceForOpenInmmediately(TimeSpan::FromMinutes(c.minutes)), c.price);
  }
  Chest::ChestData gold(Chest::Type::Gold, 0);
  gold.pricePerUnit = 1;
  gold.unit = 25;
  EXPECT_EQ(gold.GetTotalPrice(), 25);
  gold.pricePerUnit = -1;
  EXPECT_EQ(gold.GetTotalPrice(), 0);
  gold.pricePerUnit = 1 << 20;
  gold.unit = 1 << 20;
  EXPECT_EQ(gold.GetTotalPrice(), INT32_MAX);
}

TEST_F(ChestTest, ASilverChestWaitsItsHoursAndOpensOnce) {
  GameDataInfo& p = Profile();
  int opened = 0;
  p.OnOpenChestEvent.Add([&opened] { ++opened; });
  // A new profile waits for nothing.
  EXPECT_FALSE(p.CanSliverOpenNow());
  p.StartOpenSliverChest();
  EXPECT_EQ(p.SliverWaitingTime(), TimeSpan(2, 30, 0));
  EXPECT_FALSE(p.CanSliverOpenNow());
  EXPECT_EQ(Chest::chestData[1].CalcPriceForOpenInmmediately(p.SliverWaitingTime()), 10);

  // Starting again while it waits keeps its time.
  engine::WallClock::Advance(TimeSpan(1, 0, 0));
  p.StartOpenSliverChest();
  EXPECT_EQ(p.SliverWaitingTime(), TimeSpan(1, 30, 0));

  engine::WallClock::Advance(TimeSpan(1, 30, 0));
  EXPECT_FALSE(p.CanSliverOpenNow());  // exactly at the time: not yet past
  engine::WallClock::Advance(TimeSpan(0, 0, 1));
  EXPECT_TRUE(p.CanSliverOpenNow());
  // Ready: starting again does not throw the wait away.
  p.StartOpenSliverChest();
  EXPECT_TRUE(p.CanSliverOpenNow());

  p.OpenSliverChest();
  EXPECT_EQ(p.LastSliverOpenTime(), Now());
  EXPECT_FALSE(p.CanSliverOpenNow());
  EXPECT_EQ(opened, 1);

  // Bought open: no longer openable straight afterwards.
  p.StartOpenSliverChest();
  p.OpenSliverChestImmediately();
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(p.CanSliverOpenNow());
  EXPECT_LT(p.SliverWaitingTime(), TimeSpan::Zero());
}

TEST_F(ChestTest, TheSilverTimerIsAUtcInstantThatSurvivesARestart) {
  Profile().StartOpenSliverChest();
  Profile().SaveIfDirty();
  Restart();  // the clock starts again at the same instant
  engine::WallClock::Advance(TimeSpan(2, 0, 0));
  EXPECT_EQ(Profile().SliverWaitingTime(), TimeSpan(0, 30, 0));
}

TEST_F(ChestTest, AClockTurnedBackNeverMakesASilverChestWaitLongerThanItsWholeWait) {
  GameDataInfo& p = Profile();
  p.StartOpenSliverChest();
  engine::WallClock::Advance(TimeSpan(-3, 0, 0, 0));
  EXPECT_EQ(p.SliverWaitingTime(), TimeSpan(2, 30, 0));
  EXPECT_EQ(Chest::chestData[1].CalcPriceForOpenInmmediately(p.SliverWaitingTime()), 10);
  engine::WallClock::Advance(TimeSpan(2, 30, 1));
  EXPECT_TRUE(p.CanSliverOpenNow());

  // An opening recorded in the future would otherwise keep every later wait from ending.
  p.OpenSliverChest();
  engine::WallClock::Advance(TimeSpan(-1, 0, 0, 0));
  EXPECT_FALSE(p.CanSliverOpenNow());
  p.StartOpenSliverChest();
  EXPECT_FALSE(p.CanSliverOpenNow());
  engine::WallClock::Advance(TimeSpan(2, 30, 1));
  EXPECT_TRUE(p.CanSliverOpenNow());
}

TEST_F(ChestTest, AClockTurnedBackNeitherLocksNorProlongsTheCopperChest) {
  GameDataInfo& p = Profile();
  p.OpenCopperChest();
  engine::WallClock::Advance(TimeSpan(-2, 0, 0, 0));
  EXPECT_EQ(p.CopperWaitingTime(), TimeSpan(4, 30, 0));
  // The day of the last openings lay ahead; it is today now, with its count.
  EXPECT_TRUE(p.CanOpenCopperChestWithFreeView());
  EXPECT_EQ(p.viewOfCopperChestOpendCountInDay(), 1);
}

TEST_F(ChestTest, ThreeCopperOpeningsADayAnHourApartThenTheGradesHours) {
  GameDataInfo& p = Profile();
  ASSERT_TRUE(p.CanOpenCopperChestWithFreeView());
  EXPECT_LE(p.CopperWaitingTime(), TimeSpan::Zero());
  const TimeSpan waits[] = {TimeSpan(1, 0, 0), TimeSpan(1, 0, 0), TimeSpan(4, 30, 0)};
  int opening = 0;
  for (const TimeSpan wait : waits) {
    SCOPED_TRACE(opening++);
    ASSERT_TRUE(p.CanOpenCopperChestWithFreeView());
    p.OpenCopperChest();
    EXPECT_EQ(p.CopperWaitingTime(), wait);
    engine::WallClock::Advance(wait + TimeSpan(0, 0, 1));
  }
  EXPECT_EQ(p.viewOfCopperChestOpendCountInDay(), 3);
  EXPECT_FALSE(p.CanOpenCopperChestWithFreeView());
}

TEST_F(ChestTest, TheCopperDayCountStartsAgainOnANewUtcDate) {
  // 2024-03-05 10:20:30 UTC: three openings leave the copper chest closed for the day ...
  GameDataInfo& p = Profile();
  for (int i = 0; i < 3; ++i) p.OpenCopperChest();
  EXPECT_FALSE(p.CanOpenCopperChestWithFreeView());
  engine::WallClock::Advance(TimeSpan(13, 39, 29));  // 23:59:59
  EXPECT_FALSE(p.CanOpenCopperChestWithFreeView());
  // ... and the new date opens it again, without an opening having to come first.
  engine::WallClock::Advance(TimeSpan(0, 0, 1));
  EXPECT_EQ(p.viewOfCopperChestOpendCountInDay(), 0);
  EXPECT_TRUE(p.CanOpenCopperChestWithFreeView());
  p.OpenCopperChest();
  EXPECT_EQ(p.viewOfCopperChestOpendCountInDay(), 1);
  EXPECT_EQ(p.CopperWaitingTime(), TimeSpan(1, 0, 0));

  // The count is saved with the day it belongs to.
  p.SaveIfDirty();
  const engine::DateTime moment = Now();
  Restart();
  engine::WallClock::SetFixed(moment);
  EXPECT_EQ(Profile().viewOfCopperChestOpendCountInDay(), 1);
  EXPECT_EQ(Profile().CopperWaitingTime(), TimeSpan(1, 0, 0));
}

TEST_F(ChestTest, ANewCopperDayResetsACountTheOldRuleWouldHaveLocked) {
  // Saved: three openings yesterday.
  GameDataInfo& p = LoadedWith({{Key::CopperChestCountInday, "3"},
                                {Key::CopperChestNextTime, "03/04/2024 09:00:00"},
                                {Key::CopperChestOpenTime, "03/04/2024 13:30:00"}});
  EXPECT_TRUE(p.CanOpenCopperChestWithFreeView());
  p.InitCopperChestForANewDay();
  EXPECT_EQ(p.viewOfCopperChestOpendCountInDay(), 0);
  EXPECT_EQ(p.copperChestOpenTime(), Now());
  EXPECT_TRUE(p.dirty());
}

}  // namespace
