// Run core tests: the running state on stairs: the camera offset curves of the ways up and down,
// the stair height under the runner, the camera that keeps its place while its aim follows the
// stairs, and a new running loop that forgets the stairs.
#include <gtest/gtest.h>

#include "core/CharacterCamera.h"
#include "core/RunTestBase.h"
#include "engine/Colliders.h"
#include "world/Tunnel.h"

namespace testsupport {
namespace {

using engine::Vector3;

// Calls the running state's stair entry and exit by hand, on stairs built beside the lanes, and
// reads back what the state keeps about them. Stairs() builds the tunnel, StartUpstair or
// StartDownstair hands it over with its length, and from then on the offset curve, the stair
// height and the camera's aim depend on it. That hold ends with EndUpstair, EndDownstair or a
// fresh start of the running loop.
class RunningStairsTest : public RunTest {
 protected:
  // Stairs off the track from z 1000 to 1000 + length, rising `rise` (falling when negative).
  Tunnel& Stairs(Tunnel::TunnelType type, float length, float rise) {
    engine::World& world = rt().world;
    world.BeginBatch();
    engine::SceneObject& o = engine::SceneObject::Create("Stairs");
    o.transform().setPosition({500, 0, 1000});
    // The box centre lies half a length ahead, so the trigger covers local z 0 to length, the same
    // stretch as Start to End. At x 500 and 60 wide it spans 470 to 530, far from the lanes.
    o.AddComponent<engine::BoxCollider>(Vector3(60, 50, length), Vector3(0, 0, length / 2)).setIsTrigger(true);
    Tunnel& stairs = o.AddComponent<Tunnel>();
    stairs.type = type;
    engine::SceneObject& start = engine::SceneObject::Create("Start", &o);
    engine::SceneObject& end = engine::SceneObject::Create("End", &o);
    // Start stays at the stairs' origin, so rise over length is the slope: 20 over 100 climbs 0.2
    // for each unit of z.
    end.transform().setLocalPosition({0, rise, length});
    stairs.start.reset(&start);
    stairs.end.reset(&end);
    world.EndBatch();
    return stairs;
  }
  Running& running() { return *scene.running; }
};

TEST_F(RunningStairsTest, TheWaysUpAndDownRampTheCameraOffsetInAndOutOverTheirEnds) {
  struct Case {
    Tunnel::TunnelType type;
    float delta;
    float lean;  // the sign of the offset just past the start
  };
  Step();
  // 700 differs from the stairs' own z of 1000, so the tunnelStartZ check shows that the start is
  // taken from the runner at the call.
  runner().z = 700;
  const float length = 300;
  const float ramp = running().stairDeltaLength;
  for (const Case& c : {Case{Tunnel::TunnelType::Upstair, running().upstairDelta, -1},
                        Case{Tunnel::TunnelType::Downstair, running().downstairDelta, 1}}) {
    Tunnel& stairs = Stairs(c.type, length, 20);
    // The way up is not ended before the second case, so StartDownstair has to replace the tunnel
    // and the curve left by the first.
    if (c.type == Tunnel::TunnelType::Upstair)
      running().StartUpstair(length, stairs);
    else
      running().StartDownstair(length, stairs);
    EXPECT_TRUE(running().inStair);
    EXPECT_EQ(running().tunnel.get(), &stairs);
    EXPECT_FLOAT_EQ(running().tunnelStartZ, 700);
    const Curve& curve = running().offsetDeltaCurve;
    EXPECT_NEAR(curve.Evaluate(0).y, 0, 1e-4f);
    // The curve is read by distance from the start: full offset from ramp to 300 - ramp, and zero
    // at 0 and 300.
    EXPECT_NEAR(curve.Evaluate(ramp).y, c.delta, 1e-4f);
    EXPECT_NEAR(curve.Evaluate(length - ramp).y, c.delta, 1e-4f);
    EXPECT_NEAR(curve.Evaluate(length).y, 0, 1e-4f);
    // The product is above zero only if the offset has the sign of lean: with lean -1, a y of -0.2
    // gives 0.2.
    EXPECT_GT(curve.Evaluate(1).y * c.lean, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(ramp).x, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(ramp).z, 0);
  }
}

TEST_F(RunningStairsTest, TheStairHeightIsMeasuredFromTheStairsStart) {
  Step();
  EXPECT_FLOAT_EQ(running().GetStairYAtZ(1050), 0);
  Tunnel& stairs = Stairs(Tunnel::TunnelType::Upstair, 100, 20);
  running().StartUpstair(100, stairs);
  runner().z = 1050;
  // Without an argument the runner's own z counts: 1050 is 50 of 100 units in, so half of the rise
  // of 20.
  EXPECT_NEAR(running().GetStairYAtZ(), 10, 1e-4f);
  EXPECT_NEAR(running().GetStairYAtZ(1100), 20, 1e-4f);
  EXPECT_NEAR(running().GetStairYAtZ(1025), 5, 1e-4f);
  // Ten units forward on a slope of 0.2 climb 2.
  EXPECT_FLOAT_EQ(running().GetDeltaY(10), 2);
  running().EndUpstair();
  EXPECT_FLOAT_EQ(running().GetStairYAtZ(), 0);
  EXPECT_FLOAT_EQ(running().GetDeltaY(10), 0);
}

TEST_F(RunningStairsTest, OnStairsTheCameraKeepsItsPlaceWhileItsAimFollowsHalfTheOffset) {
  LaunchIntoRun();
  Step(90);
  const CharacterCamera& chase = *scene.chase;
  // The reference heights are read after 90 frames of running; a camera still moving by then would
  // break the 1e-3 comparisons below.
  const float cameraY = chase.position.y, aimY = chase.target.y;
  Tunnel& stairs = Stairs(Tunnel::TunnelType::Downstair, 600, -20);
  running().StartDownstair(600, stairs);
  const float start = running().tunnelStartZ;
  const float ramp = running().stairDeltaLength;
  // 20 units past the ramp the offset is at its full value, and in stairs 600 long the ramp out is
  // still ahead.
  ASSERT_TRUE(StepUntil([&] { return runner().z > start + ramp + 20; }, 600));
  EXPECT_NEAR(chase.position.y, cameraY, 1e-3f);
  EXPECT_NEAR(chase.target.y, aimY + running().downstairDelta * 0.5f, 1e-3f);
  running().EndDownstair();
}

TEST_F(RunningStairsTest, ANewRunningLoopForgetsTheStairs) {
  LaunchIntoRun();
  Tunnel& stairs = Stairs(Tunnel::TunnelType::Upstair, 100, 20);
  running().StartUpstair(100, stairs);
  // The running state is entered again while it is current and without EndUpstair, so only its new
  // start can clear the stairs.
  game().ChangeState(&running());
  Step();
  EXPECT_FALSE(running().inStair);
  EXPECT_EQ(running().tunnel.get(), nullptr);
  EXPECT_FLOAT_EQ(running().GetStairYAtZ(), 0);
}

}  // namespace
}  // namespace testsupport
