// Run core tests: the chase camera's speed, shake and field-of-view pulse.
#include "core/CharacterCamera.h"
#include "core/RunTestBase.h"
#include "engine/Time.h"

namespace testsupport {
namespace {

class CharacterCameraTest : public RunTest {};

TEST_F(CharacterCameraTest, TheSpeedFollowsTheWrittenPositionNotTheShake) {
  LaunchIntoRun();
  Step(30);
  // Fifteen frames of shaking must leave the speed within 1 of the game's: it may not pick up the
  // shake's own offset.
  scene.chase->Shake();
  for (int i = 0; i < 15; ++i) {
    Step();
    EXPECT_NEAR(scene.chase->speed, game().CurrentSpeed(), 1.0f) << i;
  }
  Step(10);
  // The shake must end at exactly zero, or the camera would stay off its place.
  EXPECT_EQ(scene.chase->shake, engine::Vector3());
}

TEST_F(CharacterCameraTest, APausedCameraHasNoSpeed) {
  LaunchIntoRun();
  Step(30);
  game().TriggerPause(true, false);
  Step(3);
  EXPECT_EQ(scene.chase->speed, 0);
}

TEST_F(CharacterCameraTest, AFieldOfViewPulseRisesAndReturnsAndIgnoresASecondOne) {
  Step();
  scene.camera->setFieldOfView(60);
  scene.chase->FOVGip(1, 1.2f);
  Step(30);
  EXPECT_NEAR(scene.camera->fieldOfView(), 72, 0.5f);
  Step(12);
  EXPECT_TRUE(scene.chase->fovGipping);
  // The first pulse rises by 1.2 from 60 to 72. A second with factor 2 is asked for while the
  // first still runs; if it were taken up, the view would not be back at 60 after the next 20
  // frames.
  scene.chase->FOVGip(1, 2.0f);
  Step(20);
  EXPECT_NEAR(scene.camera->fieldOfView(), 60, 1e-3f);
  EXPECT_FALSE(scene.chase->fovGipping);
}

}  // namespace
}  // namespace testsupport
