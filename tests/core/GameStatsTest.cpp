// Run core tests: the run statistics' counters and their task reports, the score and the reset.
#include "core/GameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/TaskReportLog.h"
#include "engine/Log.h"
#include "profile/Achievements.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksData.h"
#include "profile/TasksManager.h"
#include "tests/support/RuntimeFixture.h"

namespace testsupport {
namespace {

// The ceiling the score arithmetic must stop at. The tests start a few points below it, or pass
// inputs whose product or sum lies above it.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Base of the statistics fixtures. It writes to the shared GameStats instance and reads back,
// through a recording log, what each write told the tasks. Take hands over the calls logged since
// the last Take and empties the log, so a test that wants to see only its own step calls Take just
// before that step.
class StatsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    // The log goes in before Reset, and the Take after it drops whatever was recorded on the way,
    // so a test body starts with an empty log.
    tasks.Install();
    stats().Reset();
    tasks.Take();
  }

  static GameStats& stats() { return GameStats::Instance(); }
  static GameDataInfo& profile() { return GameDataInfo::Instance(); }

  engine::LogCapture logs;
  TaskReportLog tasks;
};

// ---- Counters ---------------------------------------------------------------------------------

struct CounterCase {
  const char* name;
  // A pointer to member, so that one table can drive the same checks over many counters; a test
  // applies it with stats().*c.counter.
  GameStats::Counter GameStats::*counter;
  // The task calls expected from one write of a non-zero value. The vectors are compared element
  // by element, so the order counts as well.
  std::vector<TaskCall> perWrite;
};

// The table behind both the write test and the reset test. Some counters feed two targets, as when
// jumpBarrier reports JumpBarriers and then DodgeBarriers. The coin, jump, roll and power-up
// counters also clear the matching "without score" target, because one such event ends that
// streak. A counter added here is checked for reset to zero too, unless its name also goes into
// that test's kept list.
const std::vector<CounterCase>& Counters() {
  using T = TaskTarget;
  static const std::vector<CounterCase> cases = {
      {"coins", &GameStats::coins, {Did(T::EarnCoin), Cleared(T::NoCoinsWithoutScore)}},
      {"coinsInAir", &GameStats::coinsInAir, {Did(T::EarnCoinWithoutTouchingGround)}},
      {"coinsWithFlypack", &GameStats::coinsWithFlypack, {Did(T::CoinsWithJetpack)}},
      {"coinsWithSpringJump", &GameStats::coinsWithSpringJump, {Did(T::CollectCoinsWithPowerJumper)}},
      {"coinsCollectedOnLeftTrack", &GameStats::coinsCollectedOnLeftTrack, {Did(T::CollectCoinsLeftLane)}},
      {"coinsCollectedOnCenterTrack", &GameStats::coinsCollectedOnCenterTrack, {Did(T::CollectCoinsCenterLane)}},
      {"coinsCollectedOnRightTrack", &GameStats::coinsCollectedOnRightTrack, {Did(T::CollectCoinsRightLane)}},
      {"coinsCoinMagnet", &GameStats::coinsCoinMagnet, {Did(T::CoinsWithMagnet)}},
      {"jumps", &GameStats::jumps, {Did(T::Jump), Cleared(T::NoJumpsWithoutScore)}},
      {"jumpsOverTrains", &GameStats::jumpsOverTrains, {Did(T::JumpTrain)}},
      {"rolls", &GameStats::rolls, {Did(T::Roll), Cleared(T::NoRollsWithoutScore)}},
      {"rollsLeftTrack", &GameStats::rollsLeftTrack, {Did(T::RollLeft)}},
      {"rollsCenterTrack", &GameStats::rollsCenterTrack, {Did(T::RollCenter)}},
      {"rollsRightTrack", &GameStats::rollsRightTrack, {Did(T::RollRight)}},
      {"dodgeBarrier", &GameStats::dodgeBarrier, {Did(T::RollUnderBarriers), Did(T::DodgeBarriers)}},
      {"jumpBarrier", &GameStats::jumpBarrier, {Did(T::JumpBarriers), Did(T::DodgeBarriers)}},
      {"flypackPickups", &GameStats::flypackPickups, {Did(T::Jetpack)}},
      {"coinMagnetsPickups", &GameStats::coinMagnetsPickups, {Did(T::Magnets)}},
      {"doubleMultiplierPickups", &GameStats::doubleMultiplierPickups, {Did(T::DoubleMultiplier)}},
      {"doubleCoinsPickups", &GameStats::doubleCoinsPickups, {Did(T::DoubleCoins)}},
      {"letterPickups", &GameStats::letterPickups, {Did(T::Letters)}},
      {"chestPickups", &GameStats::chestPickups, {Did(T::Chestes)}},
      {"pickedUpPowerups", &GameStats::pickedUpPowerups, {Did(T::Powerups), Cleared(T::NoPowerUpsWithoutScore)}},
      {"springJumperPickups", &GameStats::springJumperPickups,
       {Did(T::PickUpSpringJumpers), Did(T::PickUpSpringJumpersSingleRun)}},
      {"gemsPickup", &GameStats::gemsPickup, {Did(T::PickupKeys)}},
  };
  return cases;
}

// Takes each counter through 0, 1, 5, 5 and 0. The check for 5 needs a counter that starts at 0.
// SetUp's Reset does not provide this for the counters that the reset test lists as kept, so they
// rely on starting out at 0.
TEST_F(StatsTest, EveryNonZeroCounterWriteReportsOnceAndAWriteOfZeroNothing) {
  for (const CounterCase& c : Counters()) {
    SCOPED_TRACE(c.name);
    GameStats::Counter& counter = stats().*c.counter;
    // Reads the value, then assigns the sum through Counter, whose assignment does the reporting.
    // That makes this one write, as the +4 below is.
    counter = counter + 1;
    EXPECT_EQ(tasks.Take(), c.perWrite);
    // One write, one report, whatever the size of the change.
    counter = counter + 4;
    EXPECT_EQ(tasks.Take(), c.perWrite);
    EXPECT_EQ(counter, 5);
    // Writing the value it holds is a write too.
    counter = 5;
    EXPECT_EQ(tasks.Take(), c.perWrite);
    // The value still goes to 0 and only the report is left out. Reset relies on this to clear the
    // counters without telling the tasks anything.
    counter = 0;
    EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});
    EXPECT_EQ(counter, 0);
  }
}

// The magnitude reported comes from the double-coins flag, not from the size of the change: adding
// 4 coins reports 2 with the flag on, and adding 1 reports 1 with it off. The stored count ignores
// the flag and ends at 4 + 1 = 5.
TEST_F(StatsTest, CoinsTakenWhileDoubleCoinsRunReportTwoWhateverTheirWorth) {
  profile().DoubleCoins(true);
  stats().coins = stats().coins + 4;
  EXPECT_EQ(tasks.Take(), (std::vector{Did(TaskTarget::EarnCoin, 2), Cleared(TaskTarget::NoCoinsWithoutScore)}));
  profile().DoubleCoins(false);
  stats().coins = stats().coins + 1;
  // TakeReports leaves out the Cleared call that this write makes as well, so just the Did entry
  // is expected.
  EXPECT_EQ(tasks.TakeReports(), std::vector{Did(TaskTarget::EarnCoin, 1)});
  EXPECT_EQ(stats().coins, 5);
}

TEST_F(StatsTest, CoinJumpAndRollEventsComeFirstOnEveryWriteTheIncreaseOnlyWhenNotZero) {
  std::vector<std::string> heard;
  // The size of the task log serves as a clock here. "After 0" means the event ran before the
  // write's task calls, "after 2" that both calls had already been logged.
  stats().OnCoinsChanged.Add([&] { heard.push_back("coins changed after " + std::to_string(tasks.size())); });
  stats().OnCoinsIncreased.Add([&] { heard.push_back("coins increased after " + std::to_string(tasks.size())); });
  stats().OnJumpsChanged.Add([&] { heard.push_back("jumps changed after " + std::to_string(tasks.size())); });
  stats().OnRollsChanged.Add([&] { heard.push_back("rolls changed after " + std::to_string(tasks.size())); });
  stats().coins = 3;
  // A zero write logs no calls, so the size stays at 2 from the write before. The changed event is
  // heard "after 2" and the increased event not at all.
  stats().coins = 0;
  // Empties the log so that the jumps start again from size 0; the Take before the rolls does the
  // same.
  tasks.Take();
  stats().jumps = 1;
  stats().jumps = 0;
  tasks.Take();
  stats().rolls = 1;
  stats().rolls = 0;
  EXPECT_EQ(heard, (std::vector<std::string>{"coins changed after 0", "coins increased after 2",
                                             "coins changed after 2", "jumps changed after 0",
                                             "jumps changed after 2", "rolls changed after 0",
                                             "rolls changed after 2"}));
}

// Each pass reads 0 and writes 1, yet the value read afterwards is still 0, and no write reaches
// the tasks. Energy is therefore left out of the counter table, whose checks expect writes to
// stick.
TEST_F(StatsTest, EnergyAlwaysReadsZero) {
  for (int i = 0; i < 3; ++i) stats().energy = stats().energy + 1;
  EXPECT_EQ(stats().energy, 0);
  EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});
}

TEST_F(StatsTest, EveryScoreBoosterWriteTellsTheProfileTheMultiplierChanged) {
  int changes = 0;
  profile().onScoreMultiplierChanged.Add([&] { ++changes; });
  stats().scoreBoosterActivated = true;
  // The multiplier is 1 without the booster and the booster adds 5, hence 6.
  EXPECT_EQ(profile().scoreMultiplier(), 6);
  stats().scoreBoosterActivated = true;
  stats().scoreBoosterActivated = false;
  // Three writes, three notices: the second write of true changes nothing but is announced all the
  // same. Listeners have to accept a notice without a new value.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(profile().scoreMultiplier(), 1);
  EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});
}

// ---- One of each power-up ---------------------------------------------------------------------

// The current set's first task asks for one pickup of each of the four kinds.
class OneOfEachTest : public StatsTest {
 protected:
  // The task and achievement tables are static, so they are copied before being replaced. The
  // replacements stand before StatsTest::SetUp runs, so that the base set-up already works with
  // this small set of tasks.
  void SetUp() override {
    savedTemplates = TasksData::taskTemplates;
    savedStoryline = TasksData::singleuseTasks;
    savedRepeatable = TasksData::repeatableTasks;
    savedAchievements = Achievements::achievementArray;
    TaskTemplate oneOfEach;
    oneOfEach.taskTarget = TaskTarget::OneOfEachPowerup;
    TaskTemplate race;
    race.taskTarget = TaskTarget::WinRace;
    TasksData::taskTemplates = {{TaskType::OneOfEachPowerup, oneOfEach}, {TaskType::WinRace, race}};
    // The aim of 4 matches the four kinds of power-up. The other two slots hold WinRace, a target
    // that no pickup here reports to, so they stay out of the way.
    const TasksData::TaskSet set = {Make(TaskType::OneOfEachPowerup, 4), Make(TaskType::WinRace, 1),
                                    Make(TaskType::WinRace, 1)};
    // Both lists get the same set, so the task is in the current set whichever list it is drawn
    // from.
    TasksData::singleuseTasks = {set};
    TasksData::repeatableTasks = {set};
    // Fills the array to its full length with a target the pickups do not touch. Indices stay
    // valid and no achievement waits for a pickup.
    Achievements::achievementArray.assign(Achievements::NUMBER_OF_ACHIEVEMENTS, Make(TaskType::WinRace, 1));
    StatsTest::SetUp();
  }
  // The base comes down first, while the tables it ran with are still in place; then the static
  // tables go back for the tests that follow.
  void TearDown() override {
    StatsTest::TearDown();
    TasksData::taskTemplates = savedTemplates;
    TasksData::singleuseTasks = savedStoryline;
    TasksData::repeatableTasks = savedRepeatable;
    Achievements::achievementArray = savedAchievements;
  }
  static Task Make(TaskType type, std::int32_t aim) {
    Task task;
    task.type = type;
    task.aim = aim;
    return task;
  }

  // Ties a pickup counter to the target it reports to on every pickup, next to the shared
  // OneOfEachPowerup target.
  struct Kind {
    GameStats::Counter GameStats::*counter;
    TaskTarget report;
  };
  static constexpr Kind kKinds[] = {
      {&GameStats::flypackPickups, TaskTarget::Jetpack},
      {&GameStats::coinMagnetsPickups, TaskTarget::Magnets},
      {&GameStats::doubleMultiplierPickups, TaskTarget::DoubleMultiplier},
      {&GameStats::doubleCoinsPickups, TaskTarget::DoubleCoins},
  };
  static void PickUp(const Kind& kind) {
    GameStats::Counter& counter = stats().*kind.counter;
    counter = counter + 1;
  }

 private:
  std::map<TaskType, TaskTemplate> savedTemplates;
  std::vector<TasksData::TaskSet> savedStoryline;
  std::vector<TasksData::TaskSet> savedRepeatable;
  std::vector<Task> savedAchievements;
};

// The first pickup of a kind reports OneOfEachPowerup and then its own target; the second reports
// its own target alone. After all four kinds every flag is true. Reset turns the flags back to
// false but keeps the four entries, so the second run counts each kind once more.
TEST_F(OneOfEachTest, TheFirstPickupOfEachKindCountsOncePerRun) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    for (const Kind& kind : kKinds) {
      PickUp(kind);
      EXPECT_EQ(tasks.Take(), (std::vector{Did(TaskTarget::OneOfEachPowerup), Did(kind.report)}));
      PickUp(kind);
      EXPECT_EQ(tasks.Take(), std::vector{Did(kind.report)});
    }
    for (const auto& [kind, counted] : stats().TaskEachPowerupPickupStatus()) EXPECT_TRUE(counted);
    stats().Reset();
    EXPECT_EQ(stats().TaskEachPowerupPickupStatus().size(), 4u);
    for (const auto& [kind, counted] : stats().TaskEachPowerupPickupStatus()) EXPECT_FALSE(counted);
    tasks.Take();
  }
}

TEST_F(OneOfEachTest, NothingCountsOnceTheTaskIsComplete) {
  // The engine starts the first set when it is made, so it is made before the progress is set.
  ASSERT_TRUE(TasksManager::Instance().IsTaskTargetActive(TaskTarget::OneOfEachPowerup));
  // Slot 0 holds the one-of-each task, and a progress of 4 equals its aim, which makes it
  // complete. From then on even the first pickup of a kind reports nothing but its own target.
  profile().SetCurrentTaskProgress(0, 4);
  for (const Kind& kind : kKinds) {
    PickUp(kind);
    EXPECT_EQ(tasks.Take(), std::vector{Did(kind.report)});
  }
}

// ---- Score ------------------------------------------------------------------------------------

// Raw multiplier 3: the third task set.
class ScoreTest : public StatsTest {
 protected:
  // The numbers expected below are built on a raw multiplier of 3, so the set-up stops at once if
  // the profile gives another. The score listener is added last and does not count anything the
  // set-up causes.
  void SetUp() override {
    StatsTest::SetUp();
    profile().InitCurrentTaskSet(2, 3, true);
    ASSERT_EQ(profile().rawMultiplier(), 3);
    stats().OnScoreChanged.Add([this] { ++scoreChanges; });
  }
  // Builds the calls expected for one gain in the order they are made: the score and three
  // "without" targets, then the power-up target if no power-up timer rules it out, and the booster
  // target last.
  static std::vector<TaskCall> ScoreReports(int gain, bool noPowerUps, bool booster = false) {
    std::vector<TaskCall> reports = {Did(TaskTarget::Score, gain), Did(TaskTarget::NoCoinsWithoutScore, gain),
                                     Did(TaskTarget::NoRollsWithoutScore, gain),
                                     Did(TaskTarget::NoJumpsWithoutScore, gain)};
    if (noPowerUps) reports.push_back(Did(TaskTarget::NoPowerUpsWithoutScore, gain));
    if (booster) reports.push_back(Did(TaskTarget::ScoreWithScorebooster, gain));
    return reports;
  }

  int scoreChanges = 0;
};

TEST_F(ScoreTest, MetresGainedTimesTheMultiplier) {
  struct Case {
    const char* name;
    bool booster;
    bool doubleScore;
    int gain;  // for 2 metres
  };
  const Case cases[] = {
      {"raw multiplier 3", false, false, 6},
      {"score booster: 3 + 5", true, false, 16},
      {"double score: 3 x 2", false, true, 12},
      {"both: (3 + 5) x 2", true, true, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset comes before the flags because it switches the score booster off. Double score belongs
    // to the profile instead, so every case writes it, false included.
    stats().Reset();
    stats().scoreBoosterActivated = c.booster;
    profile().doubleScore(c.doubleScore);
    // A first stretch of 8 metres sets the mark, and its points and reports are discarded. The
    // step to 10 is then measured alone: with both bonuses, 2 metres x (3 + 5) x 2 = 32.
    stats().meters = 8;
    stats().CalculateScore();
    const int before = stats().score;
    tasks.Take();
    scoreChanges = 0;
    stats().meters = 10;
    stats().CalculateScore();
    EXPECT_EQ(stats().score - before, c.gain);
    // meterScore holds the metres of the latest gain, 2 here, not the distance run so far.
    EXPECT_EQ(stats().meterScore, 2);
    EXPECT_EQ(tasks.Take(), ScoreReports(c.gain, true, c.booster));
    EXPECT_EQ(scoreChanges, 1);
  }
}

TEST_F(ScoreTest, NoWholeMetreGainedScoresNothingAndAMoveBackWaitsForTheMetreReached) {
  stats().meters = 10;
  stats().CalculateScore();
  EXPECT_EQ(stats().score, 30);
  tasks.Take();
  scoreChanges = 0;
  // None of these values passes the 10 metres already paid for. If the step back to 4 lowered the
  // mark, the stretch up to 10 would be paid twice.
  for (float metres : {10.0f, 4.0f, 9.0f, 10.0f}) {
    stats().meters = metres;
    stats().CalculateScore();
  }
  EXPECT_EQ(stats().score, 30);
  EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});
  EXPECT_EQ(scoreChanges, 0);
  stats().meters = 12;
  stats().CalculateScore();
  // Only the metres from 10 to 12 are new: 30 + 2 x 3 = 36.
  EXPECT_EQ(stats().score, 36);
}

TEST_F(ScoreTest, NoPowerUpsWithoutScoreIsReportedOnlyWithNoTimerButTheBoard) {
  stats().RegisterPowerup(PropType::helmet);
  // Drops the calls of the registration, so that the next Take shows the metre's reports alone.
  // After the coin magnet this matters, since starting it scores a pickup of its own.
  tasks.Take();
  stats().meters = 1;
  stats().CalculateScore();
  EXPECT_EQ(tasks.Take(), ScoreReports(3, true));
  stats().RegisterPowerup(PropType::coinmagnet);
  tasks.Take();
  stats().meters = 2;
  stats().CalculateScore();
  EXPECT_EQ(tasks.Take(), ScoreReports(3, false));
}

TEST_F(ScoreTest, PickupsScoreThirtyTimesTheMultiplier) {
  struct Case {
    PropType type;
    int gain;
    // True for the pickups that are not power-ups, the chest and the letters, whose points still
    // count towards the score made without power-ups.
    bool plain;
  };
  const Case cases[] = {
      {PropType::flypack, 90, false},     {PropType::coinmagnet, 90, false}, {PropType::doubleMultiplier, 90, false},
      {PropType::doubleCoins, 90, false}, {PropType::sliverChest, 90, true}, {PropType::letters, 90, true},
      {PropType::helmet, 0, false},       {PropType::headsprint, 0, false},  {PropType::scorebooster, 0, false},
      {PropType::gem, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PropTypeNames().NameOf(c.type));
    stats().Reset();
    tasks.Take();
    stats().AddScoreForPickup(c.type);
    EXPECT_EQ(stats().score, c.gain);
    // The types worth nothing make no report at all, not even one with a gain of 0.
    EXPECT_EQ(tasks.Take(), c.gain == 0 ? std::vector<TaskCall>{} : ScoreReports(c.gain, c.plain));
  }
  // Points for pickups raise the score without raising OnScoreChanged; a listener hears of them no
  // earlier than the next metres scored.
  EXPECT_EQ(scoreChanges, 0);
}

TEST_F(ScoreTest, APowerupStartScoresItsPickup) {
  // Registering the timer adds the 30 x 3 points itself, so a caller must not add the pickup's
  // score a second time. The board and the head sprint have timers but are worth nothing.
  stats().RegisterPowerup(PropType::doubleCoins);
  EXPECT_EQ(stats().score, 90);
  stats().RegisterPowerup(PropType::helmet);
  stats().RegisterPowerup(PropType::headsprint);
  EXPECT_EQ(stats().score, 90);
}

TEST_F(ScoreTest, APendingAdjustmentPaysOutInSlicesOfFour) {
  stats().amountLeftToConsume = 10;
  std::vector<int> gains;
  for (int metres = 1; metres <= 4; ++metres) {
    const int before = stats().score;
    stats().meters = static_cast<float>(metres);
    stats().CalculateScore();
    gains.push_back(stats().score - before);
  }
  // Each metre takes up to 4 from the pending 10 and adds the slice to the metre before
  // multiplying by 3. The slices are 4, 4, 2 and 0, which gives (1 + 4) x 3 = 15 twice, then (1 +
  // 2) x 3 = 9 and 1 x 3 = 3.
  EXPECT_EQ(gains, (std::vector{15, 15, 9, 3}));
  EXPECT_EQ(stats().amountLeftToConsume, 0);

  stats().amountLeftToConsume = 10;
  // The call hands out no more than is left: 3 of 10, then 7 although 20 are asked for, then 0. A
  // negative request gets 0, so it cannot be used to add to the pending amount.
  EXPECT_EQ(stats().ConsumeAmountNeededToAdjustScoreBy(3), 3);
  EXPECT_EQ(stats().ConsumeAmountNeededToAdjustScoreBy(20), 7);
  EXPECT_EQ(stats().ConsumeAmountNeededToAdjustScoreBy(5), 0);
  stats().amountLeftToConsume = 10;
  EXPECT_EQ(stats().ConsumeAmountNeededToAdjustScoreBy(-1), 0);
  stats().ResetAmountNeededToAdjustScoreBy();
  EXPECT_EQ(stats().amountLeftToConsume, 0);
}

TEST_F(ScoreTest, TheScoreNeverGoesBelowZero) {
  // Two metres bring 6 points, and -40 + 6 = -34 is raised to 0.
  stats().score = -40;
  stats().meters = 2;
  stats().CalculateScore();
  EXPECT_EQ(stats().score, 0);
}

// The sums and products stop at the int32 maximum instead of wrapping to a negative score.
TEST_F(ScoreTest, ScoreArithmeticStopsAtTheInt32Maximum) {
  // Two metres are worth 6, one more than the room left, so a plain int32 addition would overflow
  // here.
  stats().score = kMax - 5;
  stats().meters = 2;
  stats().CalculateScore();
  EXPECT_EQ(stats().score, kMax);
  stats().AddScoreForPickup(PropType::sliverChest);
  EXPECT_EQ(stats().score, kMax);

  stats().Reset();
  tasks.Take();
  // This distance does not fit an int32 even before the multiplier, and converting such a float
  // straight to an integer is undefined in C++. The gain told to the tasks is capped like the
  // score.
  stats().meters = 1e12f;
  stats().CalculateScore();
  EXPECT_EQ(stats().score, kMax);
  EXPECT_EQ(tasks.Take().front(), Did(TaskTarget::Score, kMax));
}

TEST_F(ScoreTest, CoinsConvertAtTwiceTheRawMultiplierAndTheTotalStopsAtTheMaximum) {
  // Both bonuses are on to show that coins ignore them: 50 x 2 x 3 = 300.
  profile().doubleScore(true);
  stats().scoreBoosterActivated = true;
  EXPECT_EQ(GameStats::CoinToScoreConversion(50), 300);
  EXPECT_EQ(GameStats::RunTotal(1000, 50), 1300);
  // The product would be 2,400,000,000, above the maximum of 2,147,483,647. In the last check
  // below the coins give 600,000,000, which fits, and it is the sum with the score that has to
  // stop.
  EXPECT_EQ(GameStats::CoinToScoreConversion(400'000'000), kMax);
  EXPECT_EQ(GameStats::RunTotal(kMax - 100, 50), kMax);
  EXPECT_EQ(GameStats::RunTotal(2'000'000'000, 100'000'000), kMax);
}

// ---- Reset ------------------------------------------------------------------------------------

TEST_F(StatsTest, ResetZeroesTheRunAndLeavesTheRest) {
  GameStats& s = stats();
  s.score = 500;
  s.coins = 12;
  s.meters = s.meterScore = s.metersLastUsedForScore = 40;
  s.amountLeftToConsume = 7;
  s.duration = 30;
  s.scoreBoosterActivated = true;
  s.metersRunLeftTrack = s.metersRunCenterTrack = s.metersRunRightTrack = s.metersFly = 1;
  s.metersRunGround = s.metersRunTrain = s.metersRunStation = 1;
  s.trackChanges = 3;
  // Sets every counter in the table to 2, coins included, so afterwards a 2 means kept and a 0
  // means cleared.
  for (const CounterCase& c : Counters()) s.*c.counter = 2;
  s.coinsSummerized.emplace_back(1, 2);
  // The pointer is held so that the check after Reset can tell the same timer from a new one of
  // the same type.
  const std::shared_ptr<ActiveProp> timer = s.RegisterPowerup(PropType::doubleCoins);
  int coinEvents = 0, jumpEvents = 0, rollEvents = 0, multiplierEvents = 0;
  // Added after the writes above, so these listeners count what Reset itself raises.
  s.OnCoinsChanged.Add([&] { ++coinEvents; });
  s.OnJumpsChanged.Add([&] { ++jumpEvents; });
  s.OnRollsChanged.Add([&] { ++rollEvents; });
  profile().onScoreMultiplierChanged.Add([&] { ++multiplierEvents; });
  tasks.Take();

  s.Reset();

  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.amountLeftToConsume, 0);
  for (float value : {s.meters, s.meterScore, s.metersLastUsedForScore, s.duration, s.metersRunLeftTrack,
                      s.metersRunCenterTrack, s.metersRunRightTrack, s.metersFly, s.metersRunGround, s.metersRunTrain,
                      s.metersRunStation})
    EXPECT_EQ(value, 0);
  EXPECT_FALSE(s.scoreBoosterActivated);
  EXPECT_EQ(s.trackChanges, 0);
  EXPECT_TRUE(s.coinsSummerized.empty());
  // Nothing reads these but their own increments.
  const std::vector<std::string> kept = {"coinsInAir",
                                         "coinsWithSpringJump",
                                         "coinsCollectedOnLeftTrack",
                                         "coinsCollectedOnCenterTrack",
                                         "coinsCollectedOnRightTrack",
                                         "springJumperPickups",
                                         "gemsPickup"};
  for (const CounterCase& c : Counters()) {
    SCOPED_TRACE(c.name);
    // The list holds strings, so the names are compared by their text and not by address. A name
    // misspelt in it would make the test expect 0 for that counter.
    const bool keeps = std::find(kept.begin(), kept.end(), c.name) != kept.end();
    EXPECT_EQ(s.*c.counter, keeps ? 2 : 0);
  }
  // The timers wait for the menu.
  ASSERT_EQ(s.GetActivePowerups().size(), 1u);
  EXPECT_EQ(s.GetActivePowerups().front(), timer);
  // Reset clears these counters with ordinary writes, so each changed event is raised once, as is
  // the multiplier notice for the booster. Zero writes do not report, which leaves the task log
  // empty.
  EXPECT_EQ(coinEvents, 1);
  EXPECT_EQ(jumpEvents, 1);
  EXPECT_EQ(rollEvents, 1);
  EXPECT_EQ(multiplierEvents, 1);
  EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});
}

}  // namespace
}  // namespace testsupport
