// Run core tests: the runner base: lane changes, the jump window, the roll's vertical speed and
// the impact thirds.
#include <cmath>
#include <vector>

#include "core/RunTestBase.h"
#include "engine/Colliders.h"
#include "engine/Time.h"

namespace testsupport {
namespace {

// Each test starts in a run, in the centre lane. Lanes have the indexes 0, 1 and 2 and stand at x
// = -20, 0 and 20. The listener is added after the launch and its first frames, so the list holds
// only stumbles the test itself causes; it leaves out the vertical part of the hit.
class BasePlayerTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    LaunchIntoRun();
    Step(5);
    runner().OnStumble.Add([this](BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit side,
                                  BasePlayer::StumbleVerticalHit, const std::string& name) {
      stumbles.push_back({type, side, name});
    });
  }
  // One lane at the run's speed: 30 / 110 s.
  float LaneTime() const { return 30.0f / 110.0f; }
  // Rounds up to whole frames and adds two, so that a change of the given length is surely over
  // and not a rounding error short of its end.
  int FramesFor(float seconds) const { return static_cast<int>(std::ceil(seconds / kFrame)) + 2; }
  // Moves one lane at a time and waits for each change to end, so no swipe is buffered. The lane
  // must be 0, 1 or 2: for any other value the index never gets there and the loop does not end.
  void MoveToLane(int lane) {
    while (runner().TrackIndex() != lane) {
      runner().ChangeTrack(lane > runner().TrackIndex() ? 1 : -1, LaneTime());
      Step(FramesFor(LaneTime()));
    }
  }
  float WorldX() const { return RunnerPosition().x; }

  struct Stumble {
    BasePlayer::StumbleType type;
    BasePlayer::StumbleHorizontalHit side;
    std::string name;
  };
  std::vector<Stumble> stumbles;
};

TEST_F(BasePlayerTest, ABufferedSwipeFromTheLeftLaneRunsTwoLanesWithoutStopping) {
  MoveToLane(0);
  runner().ChangeTrack(+1, LaneTime());
  Step(5);
  // Five frames into the first change, the second is asked for while the runner is still between
  // lanes, so it has to be kept until the first ends.
  runner().ChangeTrack(+1, LaneTime());
  float lastX = WorldX();
  bool stopped = false;
  for (int i = 0; i < FramesFor(2 * LaneTime()); ++i) {
    Step();
    // Until the runner has arrived in lane 2, x must grow in every frame; an equal x already
    // counts as a stop. At rest in lane 2 x stays at 20, so those frames are left out.
    if (runner().TrackIndex() != 2 && WorldX() <= lastX) stopped = true;
    lastX = WorldX();
  }
  EXPECT_FALSE(stopped);
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_NEAR(WorldX(), 20, 1e-3f);
  EXPECT_TRUE(stumbles.empty());
}

// The second swipe is accepted while the first is under way, and it is only found impossible when
// the runner reaches lane 2 and there is no lane 3 to go to. The stumble comes then and not at the
// swipe.
TEST_F(BasePlayerTest, ABufferedSwipeFromTheCentreEndsInASideStumbleAtTheEdge) {
  runner().ChangeTrack(+1, LaneTime());
  Step(5);
  runner().ChangeTrack(+1, LaneTime());
  Step(FramesFor(LaneTime()));
  EXPECT_EQ(runner().TrackIndex(), 2);
  // Asserted because the checks below index the first entry.
  ASSERT_EQ(stumbles.size(), 1u);
  EXPECT_EQ(stumbles[0].type, BasePlayer::StumbleType::Side);
  EXPECT_EQ(stumbles[0].side, BasePlayer::StumbleHorizontalHit::Right);
  EXPECT_EQ(stumbles[0].name, "side");
  EXPECT_NEAR(WorldX(), 20, 1e-3f);
}

TEST_F(BasePlayerTest, ASwipeBackHalfwayReversesOverTheRemainingFraction) {
  runner().ChangeTrack(+1, LaneTime());
  const int half = static_cast<int>(LaneTime() / 2 / kFrame);
  Step(half - 1);
  // The index position is the lane with its fraction, so 1.5 is halfway from lane 1 to lane 2, and
  // taking away the starting lane leaves the share covered. The loose bounds only make sure that
  // the swipe back really comes near the middle.
  const float fraction = runner().TrackIndexPosition() - 1;
  EXPECT_GT(fraction, 0.35f);
  EXPECT_LT(fraction, 0.65f);
  runner().ChangeTrack(-1, LaneTime());
  // The target turns back within the call, before any frame has passed.
  EXPECT_EQ(runner().TrackIndexTarget(), 1);
  // Back over that fraction of a lane in that fraction of the time.
  Step(static_cast<int>(std::ceil(fraction * LaneTime() / kFrame)) + 1);
  EXPECT_EQ(runner().TrackIndex(), 1);
  // A movement of 0 means that no change is under way, which the index alone would not show.
  EXPECT_EQ(runner().TrackMovement(), 0);
  EXPECT_NEAR(WorldX(), 0, 1e-3f);
}

// The stumble comes within the refused call itself. The index stays 2, yet the movement reads 1,
// so a refused change still counts as one under way for a while. A second try during that time
// adds no stumble.
TEST_F(BasePlayerTest, AtTheEdgeARefusedChangeStumblesOnceAndTheOtherWayStillWorks) {
  MoveToLane(2);
  runner().ChangeTrack(+1, LaneTime());
  ASSERT_EQ(stumbles.size(), 1u);
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_EQ(runner().TrackMovement(), 1);
  Step(3);
  runner().ChangeTrack(+1, LaneTime());
  Step(FramesFor(LaneTime()));
  EXPECT_EQ(stumbles.size(), 1u);
  EXPECT_NEAR(WorldX(), 20, 1e-3f);
  runner().ChangeTrack(-1, LaneTime());
  Step(FramesFor(LaneTime()));
  EXPECT_EQ(runner().TrackIndex(), 1);
  EXPECT_NEAR(WorldX(), 0, 1e-3f);
}

// The duration divides the distance, and the distance or frame time can be zero, so each case aims
// at a division that could give infinity or NaN. A NaN position would spread to everything that
// follows the runner, which is why three separate values are checked in every frame.
TEST_F(BasePlayerTest, LaneChangesOfNoLengthOrNoTimeNeverMakeNaN) {
  struct Case {
    const char* what;
    float duration;
    bool reverseAtOnce;  // a second change back in the same paused instant: no distance left
    bool paused;
  };
  const Case cases[] = {
      {"no duration", 0.0f, false, false},
      {"no frame time", LaneTime(), false, true},
      {"no distance", LaneTime(), true, true},
      {"infinite duration", std::numeric_limits<float>::infinity(), false, false},
      {"duration not a number", std::nanf(""), false, false},
  };
  for (const Case& c : cases) {
    // Starts each case from a fresh run, so a change left over from the case before cannot take
    // part.
    runner().Restart();
    Step(2);
    // Time is stopped before the change is asked for, so that no frame has moved the runner and a
    // change back finds no distance to cover.
    if (c.paused) engine::Time::setTimeScale(0);
    runner().ChangeTrack(+1, c.duration);
    if (c.reverseAtOnce) runner().ChangeTrack(-1, c.duration);
    for (int i = 0; i < 20; ++i) {
      Step();
      EXPECT_TRUE(RunnerPosition().IsFinite()) << c.what;
      EXPECT_TRUE(std::isfinite(runner().x)) << c.what;
      EXPECT_TRUE(std::isfinite(runner().TrackIndexPosition())) << c.what;
    }
    // The time scale is global, so it is put back before the next case. The frames after it let a
    // change held by the pause run on with real frame times.
    engine::Time::setTimeScale(1);
    Step(FramesFor(LaneTime()));
    EXPECT_TRUE(RunnerPosition().IsFinite()) << c.what;
  }
}

TEST_F(BasePlayerTest, ANoTimeStepHoldsTheChangeWhereItIs) {
  runner().ChangeTrack(+1, LaneTime());
  Step(4);
  const float held = runner().TrackIndexPosition();
  engine::Time::setTimeScale(0);
  Step(10);
  EXPECT_FLOAT_EQ(runner().TrackIndexPosition(), held);
  engine::Time::setTimeScale(1);
  Step(FramesFor(LaneTime()));
  EXPECT_EQ(runner().TrackIndex(), 2);
}

TEST_F(BasePlayerTest, ZeroDurationChangesFinishInTheirFirstStep) {
  runner().ChangeTrack(-1, 0);
  // The fractional position is at lane 0 before any frame has been stepped. The lane index and the
  // world position are read only after frames have run.
  EXPECT_FLOAT_EQ(runner().TrackIndexPosition(), 0);
  Step(2);
  EXPECT_EQ(runner().TrackIndex(), 0);
  EXPECT_NEAR(WorldX(), -20, 1e-3f);
}

TEST_F(BasePlayerTest, TheJumpWindow) {
  struct Case {
    const char* what;
    bool jumping;
    float verticalSpeed;
    bool takesOff;
    bool remembered;
  };
  // Off an edge the jump depends on the falling speed: at -29 it is still allowed, at -31 it is
  // too late and is remembered for the landing. In a jump there is no second take-off: on the way
  // up the request is dropped, on the way down it is remembered.
  const Case cases[] = {
      {"off an edge at -29", false, -29, true, false},
      {"off an edge at -31", false, -31, false, true},
      {"rising in a jump", true, 40, false, false},
      {"coming down in a jump", true, -10, false, true},
  };
  for (const Case& c : cases) {
    runner().Restart();
    Step(2);
    // In the air: the controller's last move touched nothing.
    const engine::Vector3 at = RunnerPosition();
    runner().transform().setPosition({at.x, 60, at.z});
    // Setting the transform does not refresh the grounded state, so a tiny move makes the
    // controller look for ground again. The jump below would otherwise count as one from the
    // ground.
    scene.controller->Move({0, -0.01f, 0});
    ASSERT_FALSE(scene.controller->isGrounded());
    runner().setIsJumping(c.jumping);
    runner().verticalSpeed = c.verticalSpeed;
    runner().inAirJump = false;
    runner().Jump();
    // The fastest speed set by a case is 40, so a value above 89 can only come from a take-off.
    EXPECT_EQ(runner().verticalSpeed > 89, c.takesOff) << c.what;
    EXPECT_EQ(runner().inAirJump, c.remembered) << c.what;
  }
}

TEST_F(BasePlayerTest, ARememberedJumpFiresOnTouchingGround) {
  int jumps = 0;
  runner().OnJump.Add([&jumps] { ++jumps; });
  const engine::Vector3 at = RunnerPosition();
  runner().transform().setPosition({at.x, 30, at.z});
  Step();
  // A fall at -40 is beyond the limit for a late jump, so the request is remembered and not
  // carried out at once.
  runner().verticalSpeed = -40;
  runner().Jump();
  EXPECT_TRUE(runner().inAirJump);
  EXPECT_EQ(jumps, 0);
  ASSERT_TRUE(StepUntil([this] { return !runner().inAirJump; }, 120));
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(runner().IsJumping());
  EXPECT_GT(runner().verticalSpeed, 80);
}

TEST_F(BasePlayerTest, ARollInTheAirDrivesTheRunnerDown) {
  const engine::Vector3 at = RunnerPosition();
  runner().transform().setPosition({at.x, 40, at.z});
  runner().Roll(false);
  // A speed of v = sqrt(2 * height * gravity) with 20 and 200 gives sqrt(8000), about 89.4,
  // pointed down.
  EXPECT_NEAR(runner().verticalSpeed, -std::sqrt(2.0f * 20 * 200), 1e-3f);
  // The first roll is ended so that the second starts anew. With transitionFromHeight set, the
  // roll uses a fixed -250 and not the computed speed.
  runner().EndRoll();
  scene.running->transitionFromHeight = true;
  runner().Roll();
  EXPECT_FLOAT_EQ(runner().verticalSpeed, -250);
  scene.running->transitionFromHeight = false;
}

TEST_F(BasePlayerTest, TheImpactThirdsAlongAnObstacle) {
  struct Case {
    float depth;
    float runnerZFromFront;
    BasePlayer::ImpactZ expected;
  };
  // The parts are not equal for every depth. A box 20 deep changes from Before to After between
  // 9.9 and 10.1, at its middle, with no Middle near it. A box 60 deep is Before at 10, Middle
  // from 16 to 44 and After at 46, so its last part is between 14 and 16 deep and not 20.
  const Case cases[] = {
      {20, 2, BasePlayer::ImpactZ::Before},  {20, 9.9f, BasePlayer::ImpactZ::Before},
      {20, 10.1f, BasePlayer::ImpactZ::After}, {60, 10, BasePlayer::ImpactZ::Before},
      {60, 16, BasePlayer::ImpactZ::Middle},   {60, 44, BasePlayer::ImpactZ::Middle},
      {60, 46, BasePlayer::ImpactZ::After},
  };
  engine::SceneObject& obstacle = engine::SceneObject::Create("Obstacle");
  engine::BoxCollider& box = obstacle.AddComponent<engine::BoxCollider>();
  for (const Case& c : cases) {
    const float front = RunnerPosition().z + 100;
    box.setSize({10, 10, c.depth});
    // A box is placed by its centre, so half the depth is added to put its front face at the
    // wanted z.
    obstacle.transform().setPosition({0, 5, front + c.depth / 2});
    const engine::Vector3 at = RunnerPosition();
    runner().transform().setPosition({at.x, at.y, front + c.runnerZFromFront});
    EXPECT_EQ(runner().GetImpactZ(box), c.expected) << c.depth << " deep, " << c.runnerZFromFront;
    runner().transform().setPosition(at);
  }
}

}  // namespace
}  // namespace testsupport
