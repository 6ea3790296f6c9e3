// Run core tests: the power-up timers of the run statistics in a run scene: start, count-down,
// pause, the board's hold and cool-down, and the reset at a run's intro.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/GameStats.h"
#include "core/RunTestBase.h"
#include "core/TaskReportLog.h"
#include "engine/Time.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "profile/Upgrades.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/SpringJump.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/Helmet.h"

namespace testsupport {
namespace {

using Timer = std::shared_ptr<ActiveProp>;

// The selected character (vunto) has coin-magnet tier 3; the magnet lasts 10 + 2 per tier.
class PowerupTimersTest : public RunTest {
 protected:
  // The upgrade and character tables are static and outlive the test, so they are copied before
  // being replaced. Each durations list is indexed by tier: vunto's tier 3 for the magnet picks
  // 16, while the attributes whose min is left alone pick the first entry.
  void BeforeScene() override {
    tasks.Install();
    savedUpgrades = Upgrades::upgrades;
    savedCharacters = Characters::characterData;
    Upgrades::upgrades.clear();
    Upgrades::upgrades[PropType::coinmagnet].durations = std::vector<float>{10, 12, 14, 16};
    Upgrades::upgrades[PropType::doubleCoins].durations = std::vector<float>{8, 9};
    Upgrades::upgrades[PropType::doubleMultiplier].durations = std::vector<float>{20};
    Upgrades::upgrades[PropType::flypack].durations = std::vector<float>{2};
    Upgrades::upgrades[PropType::helmet].durations = std::vector<float>{3};
    Upgrades::upgrades[PropType::headsprint].durations = std::vector<float>{4};
    Characters::Model vunto;
    vunto.attributes[0].type = AttributeType::CM;
    vunto.attributes[1].type = AttributeType::DM;
    vunto.attributes[2].type = AttributeType::DC;
    vunto.attributes[3].type = AttributeType::FP;
    vunto.attributes[0].min = 3;
    Characters::characterData = {{Characters::CharacterType::vunto, vunto}};
  }
  // The tables are put back after the base teardown, so whatever that still reads comes from the
  // test's own values.
  void TearDown() override {
    RunTest::TearDown();
    Upgrades::upgrades = savedUpgrades;
    Characters::characterData = savedCharacters;
  }

  static GameStats& stats() { return GameStats::Instance(); }
  Helmet& board() { return *scene.helmet; }
  CoinMagnet& magnet() { return *game().Attachment()->CoinMagnet(); }
  // Lists the kinds in the order of the live list, so comparisons check the order as well as the
  // content.
  std::vector<PropType> Kinds() {
    std::vector<PropType> kinds;
    for (const Timer& timer : stats().GetActivePowerups()) kinds.push_back(timer->type);
    return kinds;
  }
  // A change of the list is reported as a pair: first the target is cleared, then the new count is
  // set, even when that count is 0.
  static std::vector<TaskCall> ActivePowerups(int count) {
    return {Cleared(TaskTarget::ActivePowerups), Did(TaskTarget::ActivePowerups, count)};
  }

  // Take also empties the log. Tests call it without using the result to drop the reports of their
  // set-up.
  TaskReportLog tasks;

 private:
  std::map<PropType, Upgrade> savedUpgrades;
  std::map<Characters::CharacterType, Characters::Model> savedCharacters;
};

TEST_F(PowerupTimersTest, AStartTakesTheFullDurationAtTheCharactersTier) {
  LaunchIntoRun();
  const float now = engine::Time::time();
  const Timer magnetTimer = stats().RegisterPowerup(PropType::coinmagnet);
  EXPECT_EQ(magnetTimer->timeLeft, 16);
  // No frame has passed since the time was read, so the two match exactly.
  EXPECT_EQ(magnetTimer->timeActivated, now);
  EXPECT_EQ(stats().RegisterPowerup(PropType::doubleCoins)->timeLeft, 8);
  // Kinds without an attribute take the first entry; the headstart always starts at 0.
  EXPECT_EQ(stats().RegisterPowerup(PropType::helmet)->timeLeft, 3);
  // The table gives the headstart 4 seconds, but they are not used as its starting time.
  EXPECT_EQ(stats().RegisterPowerup(PropType::headsprint)->timeLeft, 0);
  // The gem has no entry in the table, which gives a time of 0 and no failure.
  EXPECT_EQ(stats().RegisterPowerup(PropType::gem)->timeLeft, 0);
}

TEST_F(PowerupTimersTest, TimersCountDownByTheFrameTimeAndEnd) {
  LaunchIntoRun();
  tasks.Take();
  const Timer timer = stats().RegisterPowerup(PropType::doubleCoins);
  std::vector<TaskCall> started = tasks.Take();
  // Starting a power-up reports to other targets too; only the count of active ones matters here.
  std::erase_if(started, [](const TaskCall& call) { return call.target != TaskTarget::ActivePowerups; });
  EXPECT_EQ(started, ActivePowerups(1));
  Step(60);
  EXPECT_NEAR(timer->timeLeft, 8 - 60 * kFrame, 1e-3);
  // About 7 of the 8 seconds are left, some 420 frames, so 600 are ample.
  ASSERT_TRUE(StepUntil([&] { return stats().GetActivePowerups().empty(); }, 600));
  // A timer goes only once it is below zero, so it ends less than one frame's time under it.
  EXPECT_LT(timer->timeLeft, 0);
  EXPECT_GT(timer->timeLeft, -kFrame - 1e-4);
  // The log was last emptied at the start, so this also shows that counting down reports nothing
  // by itself.
  EXPECT_EQ(tasks.Take(), ActivePowerups(0));
}

TEST_F(PowerupTimersTest, TimersStandStillWhilePausedAndAtTimeScaleZero) {
  LaunchIntoRun();
  const Timer timer = stats().RegisterPowerup(PropType::doubleMultiplier);
  const Timer boardTimer = stats().RegisterPowerup(PropType::helmet);
  // Sets the board's time to 0; the update by 1 second then takes it to -1, inside the cool-down.
  // The headstart is registered only after that update, which would otherwise have ended it.
  stats().RemoveHoverHelmPowerup();
  stats().UpdatePowerupTimes(1);
  const Timer headstart = stats().RegisterPowerup(PropType::headsprint);
  int coolingFrames = 0;
  stats().OnHelmetInCooling.Add([&](float) { ++coolingFrames; });
  tasks.Take();

  // The run is lost: nothing moves, nothing goes, not even the board's cool-down.
  const float before = timer->timeLeft;
  stats().setPAUSEPOWERUPS(true);
  EXPECT_TRUE(stats().PAUSEPOWERUPS());
  Step(120);
  EXPECT_EQ(timer->timeLeft, before);
  EXPECT_EQ(boardTimer->timeLeft, -1);
  EXPECT_EQ(coolingFrames, 0);
  stats().setPAUSEPOWERUPS(false);

  // The player's pause: game time stands still, and the headstart's 0 seconds do not run out.
  game().TriggerPause(true, false);
  // The checks below mean something only if the pause really stopped game time.
  ASSERT_EQ(engine::Time::timeScale(), 0);
  Step(120);
  EXPECT_EQ(timer->timeLeft, before);
  EXPECT_EQ(boardTimer->timeLeft, -1);
  EXPECT_EQ(Kinds(), (std::vector{PropType::doubleMultiplier, PropType::helmet, PropType::headsprint}));
  EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});

  game().TriggerPause(false, false);
  // One frame of real time is enough to take the headstart from 0 to below zero and off the list.
  // The board stays, as its cool-down is not over.
  Step();
  EXPECT_LT(timer->timeLeft, before);
  EXPECT_EQ(Kinds(), (std::vector{PropType::doubleMultiplier, PropType::helmet}));
  EXPECT_LT(headstart->timeLeft, 0);
}

// The old timer is dropped from the list, not refilled: it keeps its 20 - 5 = 15 seconds, and a
// new timer with 20 goes to the end. Double coins have 8 - 5 = 3 left, so the count remains 2.
TEST_F(PowerupTimersTest, TakingAPowerupAgainRestartsItWithItsFullTime) {
  LaunchIntoRun();
  const Timer first = stats().RegisterPowerup(PropType::doubleMultiplier);
  stats().RegisterPowerup(PropType::doubleCoins);
  stats().UpdatePowerupTimes(5);
  tasks.Take();
  const Timer again = stats().RegisterPowerup(PropType::doubleMultiplier);
  EXPECT_EQ(again->timeLeft, 20);
  EXPECT_EQ(first->timeLeft, 15);
  EXPECT_EQ(Kinds(), (std::vector{PropType::doubleCoins, PropType::doubleMultiplier}));
  EXPECT_EQ(stats().GetActivePowerups().back(), again);
  EXPECT_EQ(tasks.TakeReports(), (std::vector{Did(TaskTarget::Score, 30), Did(TaskTarget::NoCoinsWithoutScore, 30),
                                              Did(TaskTarget::NoRollsWithoutScore, 30),
                                              Did(TaskTarget::NoJumpsWithoutScore, 30),
                                              Did(TaskTarget::ActivePowerups, 2)}));
}

TEST_F(PowerupTimersTest, TheBoardStandsStillInAFlightOrASpringJumpAndTheFlightOutlastsItsTime) {
  LaunchIntoRun();
  const Timer boardTimer = stats().RegisterPowerup(PropType::helmet);
  const Timer flight = stats().RegisterPowerup(PropType::flypack);
  game().ChangeState(scene.flypack);
  ASSERT_TRUE(game().IsInFlypackMode());
  // The flight's 2 seconds become -0.5, yet its timer stays because the flight itself still goes
  // on. The board keeps its 3 seconds.
  stats().UpdatePowerupTimes(2.5f);
  EXPECT_EQ(boardTimer->timeLeft, 3);
  EXPECT_EQ(flight->timeLeft, -0.5f);
  EXPECT_EQ(Kinds(), (std::vector{PropType::helmet, PropType::flypack}));

  game().ChangeState(scene.springJump);
  ASSERT_TRUE(game().IsInSpringJumpMode());
  // With the flight mode left, this update removes the overdue flight timer. The spring jump still
  // holds the board's time.
  stats().UpdatePowerupTimes(1);
  EXPECT_EQ(boardTimer->timeLeft, 3);
  EXPECT_EQ(Kinds(), std::vector{PropType::helmet});

  game().ChangeState(scene.running);
  stats().UpdatePowerupTimes(1);
  EXPECT_EQ(boardTimer->timeLeft, 2);
}

// Both conditions are needed: the board is active and the magnet is marked as carried by it. With
// either one missing, the magnet loses its second, going from 16 to 15 and then to 14.
TEST_F(PowerupTimersTest, TheMagnetStandsStillWhileTheRidingBoardCarriesIt) {
  LaunchIntoRun();
  const Timer magnetTimer = stats().RegisterPowerup(PropType::coinmagnet);
  board().isActive = true;
  magnet().withHelmet = true;
  stats().UpdatePowerupTimes(1);
  EXPECT_EQ(magnetTimer->timeLeft, 16);
  magnet().withHelmet = false;
  stats().UpdatePowerupTimes(1);
  EXPECT_EQ(magnetTimer->timeLeft, 15);
  magnet().withHelmet = true;
  board().isActive = false;
  stats().UpdatePowerupTimes(1);
  EXPECT_EQ(magnetTimer->timeLeft, 14);
}

TEST_F(PowerupTimersTest, TheBoardCoolsDownFromOneToZeroThenIsReleased) {
  LaunchIntoRun();
  board().WaitForParticlesDelay = 1;
  const Timer boardTimer = stats().RegisterPowerup(PropType::helmet);
  // No ride is started here, so the flags of a board in cool-down are set by hand; the release at
  // the end has to turn all three over.
  board().isActive = true;
  board().isInCooldown = true;
  board().isAllowed = false;
  std::vector<float> cooling;
  stats().OnHelmetInCooling.Add([&](float part) { cooling.push_back(part); });
  // The board absorbs a crash: its time is up, the cool-down of 1 + 5 s begins.
  stats().RemoveHoverHelmPowerup();
  EXPECT_EQ(boardTimer->timeLeft, 0);
  tasks.Take();
  for (int second = 0; second < 5; ++second) stats().UpdatePowerupTimes(1);
  ASSERT_EQ(cooling.size(), 5u);
  // With 6 seconds in all, the first update reports 5/6 and the fifth 1/6.
  for (std::size_t i = 0; i < cooling.size(); ++i) EXPECT_NEAR(cooling[i], 1 - (i + 1) / 6.0f, 1e-5);
  EXPECT_TRUE(board().isActive);
  EXPECT_EQ(tasks.Take(), std::vector<TaskCall>{});

  // The sixth second reaches the end: the board is released and its timer removed, with no further
  // cooling event for 0.
  stats().UpdatePowerupTimes(1);
  EXPECT_EQ(cooling.size(), 5u);
  EXPECT_TRUE(stats().GetActivePowerups().empty());
  EXPECT_FALSE(board().isActive);
  EXPECT_FALSE(board().isInCooldown);
  EXPECT_TRUE(board().isAllowed);
  EXPECT_EQ(tasks.Take(), ActivePowerups(0));
}

TEST_F(PowerupTimersTest, TheListIsLiveInStartOrderAndClearedAtTheMenu) {
  LaunchIntoRun();
  stats().RegisterPowerup(PropType::coinmagnet);
  stats().RegisterPowerup(PropType::doubleCoins);
  stats().RegisterPowerup(PropType::doubleMultiplier);
  // A reference to the list itself, so it shows later changes without being fetched again, up to
  // the menu clearing it.
  const std::vector<Timer>& live = stats().GetActivePowerups();
  EXPECT_EQ(Kinds(), (std::vector{PropType::coinmagnet, PropType::doubleCoins, PropType::doubleMultiplier}));
  stats().RegisterPowerup(PropType::coinmagnet);
  EXPECT_EQ(Kinds(), (std::vector{PropType::doubleCoins, PropType::doubleMultiplier, PropType::coinmagnet}));
  // Each timer that ends makes its own report.
  tasks.Take();
  // Nine seconds end the double coins (8 - 9 = -1) and leave the magnet 7 and the multiplier 11.
  // The next 7.5 end the magnet and leave the multiplier 3.5.
  stats().UpdatePowerupTimes(9);
  EXPECT_EQ(Kinds(), (std::vector{PropType::doubleMultiplier, PropType::coinmagnet}));
  stats().UpdatePowerupTimes(7.5f);
  EXPECT_EQ(Kinds(), std::vector{PropType::doubleMultiplier});
  EXPECT_EQ(tasks.Take(), (std::vector{Cleared(TaskTarget::ActivePowerups), Did(TaskTarget::ActivePowerups, 2),
                                       Cleared(TaskTarget::ActivePowerups), Did(TaskTarget::ActivePowerups, 1)}));

  game().StartTopMenu();
  Step();
  EXPECT_TRUE(live.empty());
  const std::vector<TaskCall> calls = tasks.Take();
  // Only the presence of the clear is checked, since going to the menu may report other things as
  // well.
  EXPECT_NE(std::find(calls.begin(), calls.end(), Cleared(TaskTarget::ActivePowerups)), calls.end());
}

TEST_F(PowerupTimersTest, TheIntroResetsTheRunButNotTheTimers) {
  Step();
  ASSERT_TRUE(game().IsInTopMenu.Value());
  // Values other than the defaults, so that the reset can be seen. The timer is started in the
  // menu too, before the run.
  stats().score = 900;
  stats().coins = 40;
  stats().jumps = 7;
  stats().meters = 300;
  stats().scoreBoosterActivated = true;
  const Timer timer = stats().RegisterPowerup(PropType::doubleMultiplier);
  int coinEvents = 0;
  stats().OnCoinsChanged.Add([&] { ++coinEvents; });

  game().StartNewRun();
  // At most 600 frames, or 10 seconds, pass here, so the 20 second multiplier cannot run out on
  // its own.
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));

  EXPECT_EQ(stats().score, 0);
  EXPECT_EQ(stats().coins, 0);
  EXPECT_EQ(stats().jumps, 0);
  // The runner may already have moved when running mode is reached, so the distance is only
  // required to be below the old 300.
  EXPECT_LT(stats().meters, 300);
  EXPECT_FALSE(stats().scoreBoosterActivated);
  // Going from 40 coins to 0 tells the listeners exactly once.
  EXPECT_EQ(coinEvents, 1);
  // Shared pointers compare by identity, so this must be the very timer from the menu, not a new
  // one of the same kind.
  EXPECT_EQ(stats().GetActivePowerups(), std::vector{timer});
}

}  // namespace
}  // namespace testsupport
