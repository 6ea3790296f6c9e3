// Damped followers: they close on their target, stand still without frame time (no NaN), and
// land exactly on a target they would cross.
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/SmoothDampFloat.h"
#include "core/util/SmoothDampVector3.h"
#include "engine/Time.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using engine::Vector3;

namespace {

using SmoothDampTest = testsupport::RuntimeTest;

bool Finite(const Vector3& v) { return v.IsFinite(); }

TEST_F(SmoothDampTest, FollowersCloseOnTheirTargetsWithoutOvershoot) {
  SmoothDampFloat f(0, 0.2f);
  SmoothDampVector3 v(Vector3(0, 0, 0), 0.2f);
  f.SetTarget(10);
  v.SetTarget(Vector3(10, -5, 2));
  Step();
  float previous = 0;
  // 120 frames at 60 per second are two seconds, ten times the 0.2 given to the followers, so they
  // have time to settle within the tolerance.
  for (int i = 0; i < 120; ++i) {
    f.Step();
    v.Step();
    EXPECT_LE(f.Value(), 10.0f);
    // The value must never step back, which together with the upper bound rules out any swing
    // around the target.
    EXPECT_GE(f.Value(), previous);
    previous = f.Value();
    Step();
  }
  EXPECT_NEAR(f.Value(), 10.0f, 1e-2f);
  EXPECT_NEAR(f.Delta(), 0.0f, 1e-2f);
  EXPECT_NEAR(v.Value().x, 10.0f, 1e-2f);
  EXPECT_NEAR(v.Value().y, -5.0f, 1e-2f);
  EXPECT_NEAR(v.Value().z, 2.0f, 1e-2f);
}

TEST_F(SmoothDampTest, WithoutFrameTimeTheValueStandsStillAndNothingTurnsNaN) {
  SmoothDampFloat moving(0.1f, 0.3f);
  // Floats near 1e8 are 8 apart, so 0.1 - 1e8 rounds to -1e8, and adding the target back would
  // give 0 instead of the old value.
  moving.SetTarget(1e8f);  // far enough that re-adding the distance would round the value away
  SmoothDampFloat resting(4, 0.3f);
  SmoothDampVector3 v(Vector3(1, 2, 3), 0.3f);
  v.SetTarget(Vector3(1, 50, 3));  // x and z already sit on their targets
  Step();
  moving.Step();
  v.Step();
  // Taken while both are moving, so the checks below show that a pause keeps the speed and does
  // not reset it.
  const float speed = moving.ValueSpeed();
  const Vector3 velocity = v.Velocity();
  const float movingValue = moving.Value();
  const Vector3 vectorValue = v.Value();

  // With a frame time of zero, a speed worked out as distance over time would be 0/0 for the
  // follower and the axes already on their targets, and that NaN would stay in later steps.
  engine::Time::setTimeScale(0);
  Step();
  ASSERT_EQ(engine::Time::deltaTime(), 0.0f);
  for (int i = 0; i < 3; ++i) {
    moving.Step();
    resting.Step();
    v.Step();
  }
  EXPECT_EQ(moving.Value(), movingValue);
  EXPECT_EQ(moving.ValueSpeed(), speed);
  EXPECT_EQ(resting.Value(), 4.0f);
  EXPECT_EQ(resting.ValueSpeed(), 0.0f);  // on its target: speed 0
  EXPECT_EQ(v.Value(), vectorValue);
  EXPECT_EQ(v.Velocity(), velocity);
  EXPECT_TRUE(Finite(v.Velocity()));

  // And they go on normally once time runs again.
  engine::Time::setTimeScale(1);
  Step();
  v.Step();
  moving.Step();
  EXPECT_TRUE(Finite(v.Value()));
  EXPECT_GT(v.Value().y, vectorValue.y);
  EXPECT_GT(moving.Value(), movingValue);
}

TEST_F(SmoothDampTest, ATargetThatJumpsJustAheadIsMetExactlyWithSpeedZero) {
  SmoothDampFloat f(0, 0.5f);
  SmoothDampVector3 v(Vector3::Zero(), 0.5f);
  f.SetTarget(100);
  v.SetTarget(Vector3(100, 0, 0));
  for (int i = 0; i < 20; ++i) {
    Step();
    f.Step();
    v.Step();
  }
  ASSERT_GT(f.ValueSpeed(), 10.0f);
  // At more than 10 units per second, a frame of 1/60 s covers about 0.17, far more than the 0.01
  // left. The follower would cross the target, so it must stop on it exactly and drop its speed.
  f.SetTarget(f.Value() + 0.01f);
  v.SetTarget(v.Value() + Vector3(0.01f, 0, 0));
  Step();
  f.Step();
  v.Step();
  EXPECT_EQ(f.Value(), f.Target());
  EXPECT_EQ(f.ValueSpeed(), 0.0f);
  EXPECT_EQ(v.Value().x, v.Target().x);
  EXPECT_EQ(v.Velocity().x, 0.0f);
}

TEST_F(SmoothDampTest, SteppingAllocatesNothing) {
  SmoothDampFloat f(0, 0.2f);
  SmoothDampVector3 v(Vector3::Zero(), 0.2f);
  f.SetTarget(3);
  v.SetTarget(Vector3(1, 2, 3));
  // Opened after the followers are set up, so only the loop is counted. The loop advances the
  // clock directly, which keeps the runtime's other frame work out of the count.
  testsupport::AllocationScope scope;
  for (int i = 0; i < 100; ++i) {
    rt().time.Advance(kFrame);
    f.Step();
    v.Step();
  }
  EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
