// Power-up tests: double score and double coins: their flags, what the flags do to the score and
// the coin counts, their own clocks and their endings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/powerups/PowerupTestBase.h"

namespace testsupport {
namespace {

// Runs the double score and double coins effects inside a live run and checks the profile flag
// each one holds, its effect on score or coins, and how it ends. Adding an attachment starts it,
// but its flag goes up only at the next Step, so the tests step before they read it. Both effects
// outlast a flight, yet they differ when taken again or stopped: double score drops its flag at
// once and ends silently, while double coins keeps its flag through a retake and still plays its
// sound.
class DoubleScoreCoinsTest : public PowerupTest {
 protected:
  // The added half rounds to the nearest frame; plain truncation could lose a frame when the
  // quotient falls just under a whole number.
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
  // The score of `metres` more metres.
  static std::int32_t ScoreOf(float metres) {
    // Placing the distance relative to the last scored mark makes the gain depend on `metres`
    // alone, not on how far the run has come.
    const std::int32_t before = stats().score;
    stats().meters = stats().metersLastUsedForScore + metres;
    stats().CalculateScore();
    return stats().score - before;
  }
  std::vector<int> EarnCoinReports() {
    std::vector<int> amounts;
    for (const TaskCall& call : tasks.TakeReports())
      if (call.target == TaskTarget::EarnCoin) amounts.push_back(call.amount);
    return amounts;
  }
};

TEST_F(DoubleScoreCoinsTest, DoubleScoreDoublesTheMultiplierForItsTimeAndRunsThroughAFlight) {
  LaunchIntoRun();
  const std::int32_t plain = profile().scoreMultiplier();
  const std::int32_t plainGain = ScoreOf(10);
  const int picked = stats().pickedUpPowerups;
  int multiplierChanges = 0;
  profile().onScoreMultiplierChanged.Add([&] { ++multiplierChanges; });

  attachments().Add(doubleScore());
  Step();
  EXPECT_TRUE(profile().doubleScore());
  EXPECT_EQ(multiplierChanges, 1);
  EXPECT_EQ(profile().scoreMultiplier(), 2 * plain);
  EXPECT_EQ(ScoreOf(10), 2 * plainGain);
  EXPECT_EQ(stats().pickedUpPowerups, picked + 1);
  ASSERT_NE(doubleScore().Powerup, nullptr);
  EXPECT_EQ(doubleScore().Powerup->type, PropType::doubleMultiplier);

  Step(Frames(5));
  // The ratio's base is the time left after the first step, one frame short of the full length.
  EXPECT_NEAR(doubleScore().ratio, doubleScore().Powerup->timeLeft / (kDoubleScoreSeconds - kFrame), 1e-3);
  StartFlight();
  Step(30);
  EXPECT_TRUE(IsRunning(doubleScore()));
  EndFlight();

  // An upper bound, not the expected wait: over 5 seconds of the effect have already passed.
  ASSERT_TRUE(StepUntil([&] { return !IsRunning(doubleScore()); }, Frames(kDoubleScoreSeconds)));
  EXPECT_FALSE(profile().doubleScore());
  EXPECT_EQ(multiplierChanges, 2);
  EXPECT_EQ(profile().scoreMultiplier(), plain);
  EXPECT_TRUE(IsPlaying("ScoreDown"));
}

TEST_F(DoubleScoreCoinsTest, DoubleScoreTakenAgainIsHeardToChangeTwiceAndStoppedEndsSilently) {
  LaunchIntoRun();
  attachments().Add(doubleScore());
  Step(60);
  int changes = 0;
  std::vector<bool> heard;
  // Subscribed after the first pickup, so only the retake's changes are recorded, each with the
  // flag as listeners see it at that moment.
  profile().onScoreMultiplierChanged.Add([&] {
    ++changes;
    heard.push_back(profile().doubleScore());
  });
  attachments().Add(doubleScore());
  // The restart clears the flag at once; the fresh effect sets it at its first step.
  EXPECT_EQ(heard, std::vector<bool>{false});
  Step();
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // A retake starts the time afresh instead of adding to what was left after the first 60 frames.
  EXPECT_NEAR(doubleScore().Powerup->timeLeft, kDoubleScoreSeconds - kFrame, 1e-3);

  attachments().SetAllStop();
  Step();
  EXPECT_FALSE(IsRunning(doubleScore()));
  EXPECT_FALSE(profile().doubleScore());
  EXPECT_FALSE(IsPlaying("ScoreDown"));
}

TEST_F(DoubleScoreCoinsTest, DoubleCoinsMakesEveryCoinCountTwiceAndChangesTheCoinsLook) {
  LaunchIntoRun();
  std::vector<std::pair<std::string, bool>> looks;
  // The pool name is copied into a string, since the view need not outlive the call.
  profile().onSpawnedObjectChanged.Add([&](std::string_view pool, bool active) { looks.emplace_back(pool, active); });
  const int picked = stats().pickedUpPowerups;
  stats().coins = stats().coins + 1;
  EXPECT_EQ(EarnCoinReports(), std::vector<int>{1});

  attachments().Add(doubleCoins());
  Step();
  EXPECT_TRUE(profile().DoubleCoins());
  EXPECT_EQ(stats().pickedUpPowerups, picked + 1);
  EXPECT_EQ(looks, (std::vector<std::pair<std::string, bool>>{{"Coin", true}}));
  // Adding 2 with the flag on is reported as 2, not doubled again to 4.
  stats().coins = stats().coins + 2;
  EXPECT_EQ(EarnCoinReports(), std::vector<int>{2});
  bool registered = false;
  for (const auto& timer : stats().GetActivePowerups()) registered |= timer->type == PropType::doubleCoins;
  EXPECT_TRUE(registered);

  StartFlight();
  Step(30);
  EXPECT_TRUE(IsRunning(doubleCoins()));
  EndFlight();

  ASSERT_TRUE(StepUntil([&] { return !IsRunning(doubleCoins()); }, Frames(kDoubleCoinsSeconds)));
  EXPECT_FALSE(profile().DoubleCoins());
  EXPECT_EQ(looks.back(), (std::pair<std::string, bool>{"Coin", false}));
  EXPECT_TRUE(IsPlaying("CoinsDown"));
  stats().coins = stats().coins + 1;
  EXPECT_EQ(EarnCoinReports(), std::vector<int>{1});
}

// Its clock runs only in the frames the collection steps it; the run statistics' record goes on.
TEST_F(DoubleScoreCoinsTest, DoubleCoinsCountsItsOwnTimeOnlyWhileTheRunnerHasAState) {
  LaunchIntoRun();
  attachments().Add(doubleCoins());
  Step();
  // Shared ownership keeps the record readable after the statistics let go of it.
  std::shared_ptr<ActiveProp> record;
  for (const auto& timer : stats().GetActivePowerups())
    if (timer->type == PropType::doubleCoins) record = timer;
  ASSERT_NE(record, nullptr);
  // No runner state for 3 seconds: the record counts down, the effect does not.
  game().ChangeState(nullptr);
  Step(Frames(3));
  EXPECT_TRUE(IsRunning(doubleCoins()));
  game().ChangeState(scene.running);
  // The record ends 3 s before the effect does.
  ASSERT_TRUE(StepUntil([&] { return record->timeLeft <= 0; }, Frames(kDoubleCoinsSeconds)));
  EXPECT_TRUE(IsRunning(doubleCoins()));
  EXPECT_TRUE(profile().DoubleCoins());
  // The effect lags its record by the 3 seconds without a state; the fourth second is margin.
  ASSERT_TRUE(StepUntil([&] { return !IsRunning(doubleCoins()); }, Frames(4)));
  EXPECT_FALSE(profile().DoubleCoins());
}

TEST_F(DoubleScoreCoinsTest, DoubleCoinsStoppedByTheRunsStartStillPlaysItsSound) {
  LaunchIntoRun();
  attachments().Add(doubleCoins());
  Step(60);
  // Taken again, the flag stays on through the restart.
  attachments().Add(doubleCoins());
  // Checked before any step, so a flag dropped by the restart could not have been set again
  // unnoticed.
  EXPECT_TRUE(profile().DoubleCoins());
  Step();
  game().StartNewRun();
  // The short limit tells a stop by the new run from the effect simply running out.
  ASSERT_TRUE(StepUntil([&] { return !IsRunning(doubleCoins()); }, 10));
  EXPECT_FALSE(profile().DoubleCoins());
  EXPECT_TRUE(IsPlaying("CoinsDown"));
}

}  // namespace
}  // namespace testsupport
