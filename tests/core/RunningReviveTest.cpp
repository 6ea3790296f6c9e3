// Run core tests: what the running state does after a revive and after a flight: the camera snap
// with the pause that the display's countdown lifts, and the settling blend.
#include <cmath>

#include "core/CharacterCamera.h"
#include "core/FlowTestBase.h"

namespace testsupport {
namespace {

class RunningReviveTest : public FlowTest {};

TEST_F(RunningReviveTest, WithoutAShownDisplayTheReviveSnapDoesNotLeaveTheGamePaused) {
  for (bool withDisplay : {false, true}) {
    SCOPED_TRACE(withDisplay ? "display shown" : "no display");
    model().autoRevive = true;
    model()._reviveCount = 1;
    LaunchIntoRun();
    if (withDisplay) screens->PushScreen("IngameUI");
    Step(30);
    Crash();
    ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, Frames(3)));
    Step(2);
    EXPECT_EQ(Paused(), withDisplay);
    ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
    const float z = runner().z;
    Step(10);
    EXPECT_GT(runner().z, z);
    game().StartTopMenu();
    Step(2);
  }
}

TEST_F(RunningReviveTest, ASettlingOfNoLengthTakesTheFinalBlendAtOnce) {
  LaunchIntoRun();
  Step(30);
  scene.running->transitionTimeFlypack = 0;
  // Handed back from the jet pack inside its band.
  engine::Vector3 at = RunnerPosition();
  at.y = 100;
  runner().transform().setPosition(at);
  game().ChangeState(scene.running);
  Step();
  ASSERT_TRUE(scene.running->transitionFromHeight);
  const engine::Vector3 camera = scene.chase->position;
  const engine::Vector3 aim = scene.chase->target;
  ASSERT_TRUE(std::isfinite(camera.y) && std::isfinite(aim.y));
  // The whole blend: the camera stands its offset above the runner, not where it started.
  EXPECT_NEAR(camera.y, RunnerPosition().y + scene.running->cameraOffset.y, 1.0f);
  EXPECT_NEAR(aim.y, RunnerPosition().y + scene.running->cameraAimOffset, 1.0f);
}

}  // namespace
}  // namespace testsupport
