// Power-up tests: running power-ups cost nothing on the heap frame by frame.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "world/Track.h"
#include "tests/world/powerups/PowerupTestBase.h"

namespace testsupport {
namespace {

class PowerupAllocationTest : public PowerupTest {
 protected:
  void LongPowerups() {
    for (PropType kind : {PropType::coinmagnet, PropType::doubleCoins, PropType::doubleMultiplier, PropType::helmet})
      Upgrades::upgrades[kind].durations = std::vector<float>{1000};
  }
};

// The magnet, double score, double coins and the board all running, and a flight that pauses the
// board: the steady frames allocate nothing, nor do the frames of a coin's flight.
TEST_F(PowerupAllocationTest, SteadyFramesWithPowerupsRunningAllocateNothing) {
  scene.track->plainPieceLength = 128;
  LongPowerups();
  LaunchIntoRun();
  ASSERT_TRUE(StepUntil([this] { return runner().z > 33500; }, 20000));
  attachments().Add(magnet());
  attachments().Add(doubleScore());
  attachments().Add(doubleCoins());
  attachments().Add(board());
  Step(120);
  ASSERT_EQ(attachments().RunningCount(), 4u);
  {
    AllocationScope scope;
    Step(300);
    EXPECT_EQ(scope.Count(), 0u);
  }
  StartFlight();
  Step(2);
  {
    AllocationScope scope;
    Step(120);
    EXPECT_EQ(scope.Count(), 0u);
  }
  EndFlight();
  Step(2);

  const engine::Vector3 at = RunnerPosition();
  Coin& coin = MakeCoin({at.x + 20, 0, at.z + 150});
  magnet().CoinTriggerHit(ColliderOf(coin));
  Step();
  {
    AllocationScope scope;
    Step(20);
    EXPECT_EQ(scope.Count(), 0u);
  }
  ASSERT_FALSE(Taken(coin));
  ASSERT_TRUE(StepUntil([&] { return Taken(coin); }, 120));
  EXPECT_EQ(attachments().RunningCount(), 4u);
}

}  // namespace
}  // namespace testsupport
