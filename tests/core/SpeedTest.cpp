// Run core tests: the speed ramp, its presets and the stand-stills of a run.
#include <cmath>

#include "core/EndlessManager.h"
#include "core/RunTestBase.h"
#include "core/SaveMeManager.h"
#include "core/Speed.h"
#include "core/SpeedManager.h"
#include "engine/Time.h"

namespace testsupport {
namespace {

// Checks the ramp first as a bare formula and then in a live run. SpeedManager::SetSpeed turns the
// time since the ramp began into a speed between a preset's two ends, and Speed keeps that start
// as internalStartTime and the result as currentLevelSpeed. Moving along the ramp is therefore a
// matter of time, and changing presets has to yield a finite start and duration even where a
// preset has equal ends or no duration.
TEST(SpeedRampTest, TheRampFormula) {
  struct Case {
    SpeedManager::SpeedInfo preset;
    float t;
    bool upward;
    float expected;
  };
  const SpeedManager::SpeedInfo normal;  // 110 to 220 over 200 s
  // Upward, 100 of 200 s is half of the way: 110 + 55 = 165. Downward, 50 s take a quarter off the
  // top: 220 - 27.5 = 192.5. Times past the end stay at the last value, ends given in reverse
  // still meet at 165, and a duration of 0 gives the second value at once.
  const Case cases[] = {
      {normal, 0, true, 110},        {normal, 100, true, 165},   {normal, 200, true, 220},
      {normal, 500, true, 220},      {normal, 50, false, 192.5f}, {normal, 250, false, 110},
      {{220, 110, 100}, 50, true, 165}, {{150, 150, 100}, 50, true, 150},
      {{150, 150, 0}, 0, true, 150},    {{120, 180, 0}, -1, true, 180},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SpeedManager::SetSpeed(c.t, c.preset, c.upward), c.expected)
        << c.preset.min << ".." << c.preset.max << " over " << c.preset.rampUpDuration << " at " << c.t;
  // (220 - 110) / 200 = 0.55 a second; a ramp without duration counts as no acceleration.
  EXPECT_FLOAT_EQ(SpeedManager::GetAcc(normal), 0.55f);
  EXPECT_FLOAT_EQ(SpeedManager::GetAcc({100, 200, 0}), 0);
}

class SpeedTest : public RunTest {
 protected:
  Speed& speed() { return *runner().speed; }
};

TEST_F(SpeedTest, ARunStartsAtTheMinimumAndReportsIt) {
  float reported = -1;
  Step();
  // Added before the run starts, so that the first report is caught; -1 marks that none has come.
  speed().OnSpeedChanged.Add([&reported](float s) { reported = s; });
  game().StartNewRun();
  Step();
  EXPECT_FLOAT_EQ(reported, 110);
  EXPECT_FLOAT_EQ(speed().currentSpeed, 110);
}

TEST_F(SpeedTest, MovingTheRampRaisesTheLevelButNeverPastTheMaximum) {
  LaunchIntoRun();
  Step();
  const float before = speed().currentLevelSpeed;
  // The argument is seconds of ramp, not speed: 10 * 0.55 = 5.5, plus one frame's growth from the
  // step. The 1000 below would add 550 and stops at 220.
  speed().ChangeCurrentSpeed(10);
  Step();
  EXPECT_NEAR(speed().currentLevelSpeed, before + 5.5f + 0.55f * kFrame, 1e-3f);
  speed().ChangeCurrentSpeed(1000);
  Step();
  EXPECT_FLOAT_EQ(speed().currentLevelSpeed, 220);
}

TEST_F(SpeedTest, ASaveMePurchaseHoldsTheRampAndTheRunClock) {
  LaunchIntoRun();
  Step(60);
  const float level = speed().currentLevelSpeed;
  const float duration = scene.endless->GetDuration();
  SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
  // 1200 frames are 20 s, in which a free ramp would gain 11 and the run clock 20.
  Step(1200);
  SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
  EXPECT_NEAR(speed().currentLevelSpeed, level, 1e-3f);
  EXPECT_NEAR(scene.endless->GetDuration(), duration, 1e-3f);
}

TEST_F(SpeedTest, PresetsWithoutARampNeverDivideByZero) {
  LaunchIntoRun();
  // Each preset has equal ends, and the low one has no duration either, so a division by the speed
  // difference would be by zero.
  scene.speeds->highSpeed = {150, 150, 100};
  scene.speeds->lowSpeed = {90, 90, 0};
  scene.speeds->raceSpeed = {200, 200, 50};
  scene.speeds->sprintSpeed = {250, 250, 50};
  speed().ActivateHighSpeedInfo(false);
  // isfinite rejects infinity as well as NaN, the two results of a floating-point division by
  // zero.
  EXPECT_TRUE(std::isfinite(speed().internalStartTime));
  Step();
  EXPECT_FLOAT_EQ(speed().currentLevelSpeed, 150);
  speed().ActivateLowSpeedInfo();
  Step();
  EXPECT_FLOAT_EQ(speed().currentLevelSpeed, 90);
  speed().ActivateSprintSpeed();
  Step();
  EXPECT_FLOAT_EQ(speed().currentLevelSpeed, 250);

  bool sprintOver = false;
  // On the way back the duration is worked out anew, so it is checked before any step; the
  // callback must then come within three frames.
  speed().DeactivateSprintSpeed([&sprintOver] { sprintOver = true; });
  EXPECT_TRUE(std::isfinite(speed().speed().rampUpDuration));
  Step(3);
  EXPECT_TRUE(sprintOver);
  EXPECT_TRUE(std::isfinite(speed().currentLevelSpeed));

  bool highOver = false;
  speed().ActivateHighSpeedInfo(false);
  speed().DeactivateHighSpeedInfo([&highOver] { highOver = true; });
  EXPECT_TRUE(std::isfinite(speed().speed().rampUpDuration));
  Step(3);
  EXPECT_TRUE(highOver);
  EXPECT_TRUE(std::isfinite(speed().currentLevelSpeed));
}

TEST_F(SpeedTest, TheNormalisedSpeedNeverDividesByZero) {
  LaunchIntoRun();
  EXPECT_FLOAT_EQ(game().NormalizedGameSpeed(), 1);
  // With both ends at 0 a ratio to the preset's speed would divide by zero; the expected answer is
  // 1, as at a normal start.
  scene.speeds->normalSpeed = {0, 0, 10};
  runner().Restart();
  EXPECT_FLOAT_EQ(game().NormalizedGameSpeed(), 1);
}

}  // namespace
}  // namespace testsupport
