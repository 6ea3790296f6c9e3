// Run core tests: a steady running frame allocates nothing.
#include "core/RunTestBase.h"
#include "tests/support/AllocationCounter.h"
#include "world/Track.h"

namespace testsupport {
namespace {

class RunFrameAllocationTest : public RunTest {};

TEST_F(RunFrameAllocationTest, SteadyRunningFramesAllocateNothing) {
  // The physics broad phase gives each of its hashed buckets its room the first time a piece
  // lands in it, so the run first covers the whole bucket table (32 km) once; pieces of four
  // buckets' length make every later lap the same.
  scene.track->plainPieceLength = 128;
  LaunchIntoRun();
  Swipe(SwipeDir::Left);
  Swipe(SwipeDir::Up);
  Swipe(SwipeDir::Down);
  ASSERT_TRUE(StepUntil([this] { return runner().z > 33500; }, 20000));
  AllocationScope scope;
  Step(600);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_GT(runner().z, 35000);
}

}  // namespace
}  // namespace testsupport
