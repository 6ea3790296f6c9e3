// Screens tests: the in-run display's resume countdown after the pause screen: it starts when the
// display shows over a paused game with focus, stands still without focus, and stops when hidden.
#include "core/FlowTestBase.h"
#include "tests/support/AllocationCounter.h"

namespace testsupport {
namespace {

class IngameScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    StartRun();
    Step(10);
    hud = Hud();
    ASSERT_NE(hud, nullptr);
  }
  // As the pause screen leaves: the display is shown again over the paused game.
  void ReturnFromPause() {
    game().TriggerPause(true, false);
    hud->Hide();
    hud->Show();
  }

  IngameScreen* hud = nullptr;
};

TEST_F(IngameScreenTest, ShowingOverAPausedGameCountsDownAndThenRunsOn) {
  ReturnFromPause();
  ASSERT_TRUE(hud->IsCountingDown());
  const double realStart = rt().time.realtimeSinceStartup;
  const float z = runner().z;
  ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
  EXPECT_NEAR(rt().time.realtimeSinceStartup - realStart, 3 / 1.75, 0.03);
  EXPECT_FLOAT_EQ(runner().z, z);
  EXPECT_FALSE(game().isPaused());
  EXPECT_TRUE(hud->countdownLabel->text().empty());
  Step(5);
  EXPECT_GT(runner().z, z);
}

TEST_F(IngameScreenTest, WithoutFocusNoCountdownStartsOrRuns) {
  screens->GameIsFocused = false;
  ReturnFromPause();
  EXPECT_FALSE(hud->IsCountingDown());
  screens->GameIsFocused = true;
  hud->Show();
  ASSERT_TRUE(hud->IsCountingDown());
  Step(20);
  const float left = hud->CountdownSeconds();
  screens->GameIsFocused = false;
  Step(200);
  EXPECT_FLOAT_EQ(hud->CountdownSeconds(), left);
  EXPECT_TRUE(Paused());
  // The first step back covers the whole time away.
  screens->GameIsFocused = true;
  Step();
  EXPECT_FALSE(Paused());
}

TEST_F(IngameScreenTest, HidingInTheMiddleOfTheCountdownLeavesTheGamePausedAndTheLabelsEmpty) {
  ReturnFromPause();
  Step(30);
  ASSERT_EQ(hud->countdownStartingLabel->text(), "Starting in");
  hud->Hide();
  EXPECT_FALSE(hud->IsCountingDown());
  EXPECT_TRUE(hud->countdownLabel->text().empty());
  EXPECT_TRUE(hud->countdownStartingLabel->text().empty());
  EXPECT_FALSE(hud->countdownLabel->enabled());
  Step(200);
  EXPECT_TRUE(Paused());
}

TEST_F(IngameScreenTest, TheDisplayAddsTheScoreOfTheMetresRun) {
  GameStats& stats = GameStats::Instance();
  const int before = stats.score;
  Step(60);
  EXPECT_GT(stats.score, before);
}

TEST_F(IngameScreenTest, TheDisplaysFramesAndItsCountdownAllocateNothing) {
  Step(60);
  {
    AllocationScope scope;
    Step(60);
    EXPECT_EQ(scope.Count(), 0u);
  }
  ReturnFromPause();
  Step();
  AllocationScope scope;
  ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
  EXPECT_EQ(scope.Count(), 0u);
}

}  // namespace
}  // namespace testsupport
