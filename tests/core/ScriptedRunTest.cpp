// Run core tests: a run played from launch with scripted fingers: lanes, jump, roll, speed, the
// chase camera and the metres.
#include <algorithm>
#include <cmath>

#include "core/CharacterCamera.h"
#include "core/GameStats.h"
#include "core/Speed.h"
#include "core/RunTestBase.h"
#include "engine/Time.h"

namespace testsupport {
namespace {

// Plays the run core frame by frame: LaunchIntoRun brings the game from launch into a run, Swipe
// feeds in a gesture and Step lets frames pass. Results are read from the runner, its colliders,
// the cameras and the counters, while the runner's own state is not written to, so moves have to
// come through the input. The lanes lie 20 units apart, at x -20, 0 and 20.
class ScriptedRunTest : public RunTest {};

TEST_F(ScriptedRunTest, LaunchShowsTheTopMenuStage) {
  Step();
  EXPECT_TRUE(game().IsInTopMenu.Value());
  EXPECT_FALSE(game().IsInGame.Value());
  EXPECT_EQ(game().CharacterState(), nullptr);
  EXPECT_NEAR(RunnerPosition().y, 0.68f, 1e-4f);
  EXPECT_FALSE(scene.chase->enabled());
  // The field of view shrinks as the screen gets wider: an aspect of 1 gives 43, an aspect of 0.5
  // gives 86.
  EXPECT_NEAR(scene.camera->fieldOfView(), 43 / scene.camera->aspect(), 1e-3f);
  const engine::AnimationState* idle = scene.cameraRig->GetState("menuIdle");
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->enabled());
  // Enabled at speed 0, the clip holds its pose without moving on.
  EXPECT_EQ(idle->speed(), 0);
}

TEST_F(ScriptedRunTest, SwipesSteerTheRunnerThroughTheLanes) {
  LaunchIntoRun();
  EXPECT_TRUE(game().IsInGame.Value());
  EXPECT_NEAR(RunnerPosition().x, 0, 1e-3f);

  Swipe(SwipeDir::Left);
  // Thirty frames are half a second, in which the lane change must be finished: the check allows
  // only 0.001 beside the lane.
  Step(30);
  EXPECT_EQ(runner().TrackIndex(), 0);
  EXPECT_NEAR(RunnerPosition().x, -20, 1e-3f);

  Swipe(SwipeDir::Right);
  Step(30);
  Swipe(SwipeDir::Right);
  Step(30);
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_NEAR(RunnerPosition().x, 20, 1e-3f);

  Swipe(SwipeDir::Left);
  Step(30);
  EXPECT_EQ(runner().TrackIndex(), 1);
  EXPECT_NEAR(RunnerPosition().x, 0, 1e-3f);
}

TEST_F(ScriptedRunTest, SwipeUpJumpsAndLands) {
  LaunchIntoRun();
  Step(10);
  int landings = 0;
  // Added after the launch, so only landings from here on are counted.
  runner().OnLanding.Add([&landings](engine::Transform&) { ++landings; });
  Swipe(SwipeDir::Up);
  EXPECT_TRUE(runner().IsJumping());
  float peak = 0;
  // The limit of 120 frames ends the loop even if the runner does not land. The height is read
  // before each step, so the take-off frame counts too.
  for (int i = 0; i < 120 && runner().IsJumping(); ++i) {
    peak = std::max(peak, RunnerPosition().y);
    Step();
  }
  // A jump of height 20 under gravity 200, taken in 60 steps a second.
  EXPECT_GT(peak, 18.5f);
  // Reaching 20 under gravity 200 takes a take-off speed of sqrt(2 * 200 * 20), about 89.4, or 1.5
  // units a frame. The band leaves about that much below 20 for the coarse steps.
  EXPECT_LT(peak, 20.5f);
  Step(2);
  EXPECT_FALSE(runner().IsJumping());
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(RunnerPosition().y, 0, 1e-3f);
  EXPECT_TRUE(runner().IsGrounded.Value());
}

TEST_F(ScriptedRunTest, SwipeDownRollsWithSqueezedCollidersForTheRollClip) {
  LaunchIntoRun();
  Step(10);
  Swipe(SwipeDir::Down);
  EXPECT_TRUE(runner().IsRolling());
  EXPECT_TRUE(runner().SqueezeCollider());
  // The controller and the character collider must shrink together, here from 10 to 4.
  EXPECT_FLOAT_EQ(scene.controller->height(), 4);
  EXPECT_FLOAT_EQ(runner().characterCollider->height(), 4);
  // The roll lasts as long as its 0.8 s clip; the swipe took two of its frames already.
  const double rollStarted = rt().time.time - 2 * kFrame;
  ASSERT_TRUE(StepUntil([this] { return !runner().IsRolling(); }, 120));
  EXPECT_NEAR(rt().time.time - rollStarted, 0.8, 2 * kFrame);
  EXPECT_FALSE(runner().SqueezeCollider());
  EXPECT_FLOAT_EQ(scene.controller->height(), 10);
  // A centre at 5 with height 10 puts the bottom back at 0, level with the runner's feet.
  EXPECT_EQ(scene.controller->center(), engine::Vector3(0, 5, 0));
  Step(5);
  EXPECT_NEAR(RunnerPosition().y, 0, 1e-3f);
}

TEST_F(ScriptedRunTest, SpeedRampsWhileTheCameraFollowsAndMetresCount) {
  LaunchIntoRun();
  const float introStart = scene.runner->speed->internalStartTime;
  Step(600);
  const float elapsed = static_cast<float>(rt().time.time) - introStart;
  // The ramp counts from internalStartTime, not from the first frame stepped here: 10 s after it
  // the speed is 110 + 5.5 = 115.5.
  EXPECT_NEAR(game().CurrentSpeed(), 110 + 0.55f * elapsed, 0.05f);
  EXPECT_NEAR(game().CurrentLevelSpeed(), game().CurrentSpeed(), 1e-4f);

  const engine::Vector3 runnerAt = RunnerPosition();
  const engine::Vector3 cameraAt = scene.chase->transform().position();
  EXPECT_NEAR(cameraAt.z, runnerAt.z - 33, 1.0f);
  EXPECT_NEAR(cameraAt.y, 33, 0.5f);
  EXPECT_NEAR(scene.chase->speed, game().CurrentSpeed(), 1.0f);
  // Eight units make a metre, rounded to the nearest: z 1000 gives 125.
  EXPECT_EQ(GameStats::Instance().meters, std::nearbyint(runner().z / 8));
  EXPECT_GT(GameStats::Instance().meters, 100);
  // This counter is in units of z, not metres. It matches the runner's z only while he has stayed
  // in the middle lane, so it is checked before the swipe.
  EXPECT_NEAR(GameStats::Instance().metersRunCenterTrack, runner().z, 5.0f);

  // The camera's x follows three quarters of the lane's.
  Swipe(SwipeDir::Left);
  Step(60);
  EXPECT_NEAR(scene.chase->transform().position().x, -15, 0.5f);
}

}  // namespace
}  // namespace testsupport
