// Power-up tests: the spring shoes: the jump's arc and hand-back, its coin rows, the end pickup and
// its weights, the down swipe, lane changes, a paused game, and jumps replaced or left unfinished.
#include <cmath>
#include <set>

#include "tests/support/AllocationCounter.h"
#include "tests/world/powerups/FlightTestBase.h"

namespace flighttest {
namespace {

using testsupport::AllocationScope;

// Drives the spring shoes through a simulated run, one frame at a time, and checks runner, camera,
// coins and pickup against the shoes' own settings. A test usually changes those settings first,
// starts the run, takes the shoes through TakeSpringShoes and then steps on, often to the
// hand-back. Settings must be in place before the jump starts, and a start position must be read
// before TakeSpringShoes, since that helper already steps a frame. The three counters collect the
// shoes' events over a whole test, so a second jump adds to the first one's counts.
class SpringJumpTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    shoes().OnStart.Add([this] { ++starts; });
    shoes().OnHangtime.Add([this] { ++hangs; });
    shoes().OnStop.Add([this] { ++stops; });
  }

  // Takes the share of the jump's distance covered, 0 at take-off and 1 at its end, not a time in
  // seconds.
  float Height(float t) { return shoes().jumpCurve(t) * shoes().jumpHeight; }
  // A jump from the running state, its set-up made.
  void TakeSpringShoes(bool withPickup = true) {
    // The step lets the requested jump begin before isActive is read. A failed ASSERT here returns
    // from this helper only, so the calling test carries on.
    game().StartSpringJump(withPickup);
    Step();
    ASSERT_TRUE(shoes().isActive);
  }
  int StepToHandBack() {
    int frames = 0;
    // The frame cap keeps a jump that never ends from hanging the test. Reaching it reports no
    // failure, so a test that depends on the ending has to check the mode itself.
    while (game().IsInSpringJumpMode() && frames < 6000) {
      Step();
      ++frames;
    }
    return frames;
  }
  // The end pickup's one shown object, or none.
  std::string ShownEndPickup() {
    std::string shown;
    // Names are joined without a separator, so two objects shown at once would give a combined
    // name. The weight test would then count a third kind and fail.
    for (const auto& piece : shoes().EndPickupObjects())
      if (piece->object().activeSelf()) shown += piece->object().name();
    return shown;
  }

  int starts = 0, hangs = 0, stops = 0;
};

TEST_F(SpringJumpTest, TheJumpFollowsItsCurveAtTheSpeedItStartedWithAndHandsBack) {
  shoes().finalJumpSpeed = 10;
  StartRunning();
  // Position and speed are taken before the jump, because the curve, the end point and the pace
  // checked below are all measured from them.
  const float z0 = runner().z;
  const float speed = game().CurrentSpeed();
  TakeSpringShoes();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stats().pickedUpPowerups, 1);
  EXPECT_FALSE(scene.controller->detectCollisions());
  float highest = 0, lastZ = runner().z;
  bool hungBeforeHalf = false;
  while (game().IsInSpringJumpMode()) {
    const float t = (runner().z - z0) / shoes().jumpDistance;
    // Up to fadeInPosition the height is left unchecked; beyond it the runner must be on the
    // curve.
    if (t > shoes().fadeInPosition) {
      EXPECT_NEAR(RunnerPosition().y, Height(t), 1e-3f) << t;
    }
    // Both values are read before the step, so a hang event already counted at a share not past
    // hangtimePosition came too early.
    hungBeforeHalf = hungBeforeHalf || (hangs > 0 && t <= shoes().hangtimePosition);
    highest = std::fmax(highest, RunnerPosition().y);
    Step();
    // The step that hands back is left out of the pace check, since the running mode may already
    // have moved the runner.
    if (game().IsInSpringJumpMode()) {
      EXPECT_NEAR(runner().z - lastZ, speed * kFrame, 1e-3f);
      lastZ = runner().z;
    }
    ASSERT_LT(runner().z, z0 + 2000);
  }
  // The height is sampled once a frame and can miss the exact top, hence the wide tolerance.
  EXPECT_NEAR(highest, shoes().jumpHeight, 0.5f);
  EXPECT_FALSE(hungBeforeHalf);
  EXPECT_EQ(hangs, 1);
  EXPECT_EQ(stops, 1);
  // The hand-back: at the jump's end, with the final vertical speed and the settling asked for.
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(shoes().isActive);
  EXPECT_GE(runner().z, z0 + shoes().jumpDistance);
  EXPECT_FLOAT_EQ(runner().verticalSpeed, runner().CalculateJumpVerticalSpeed(10));
  EXPECT_TRUE(scene.running->transitionFromPogostick);
  EXPECT_TRUE(scene.controller->detectCollisions());
  ASSERT_TRUE(StepUntil([this] { return runner().IsGrounded.Value() && scene.controller->isGrounded(); }, 300));
  EXPECT_NEAR(RunnerPosition().y, 0, 0.05f);
}

// One row setting and the slots expected to carry coins. Slots lie strictly between startRow and
// endRow: 1 and 5 give 2, 3 and 4, while 1 and 1 give none.
struct RowCase {
  int rows, startRow, endRow;
  std::vector<int> slots;
};

TEST_F(SpringJumpTest, CoinRowsHangOnTheArcInTheSlotsBetweenTheRowSettings) {
  const RowCase cases[] = {
      {5, 1, 1, {}},
      {5, 1, 5, {2, 3, 4}},
      {4, 0, 4, {1, 2, 3}},
  };
  StartRunning();
  for (const RowCase& c : cases) {
    shoes().rows = c.rows;
    shoes().startRowPosition = c.startRow;
    shoes().endRowPosition = c.endRow;
    const float z0 = runner().z;
    TakeSpringShoes(false);
    const auto& coins = rowCoins->Coins();
    ASSERT_EQ(coins.size(), 3 * c.slots.size()) << c.endRow;
    for (std::size_t k = 0; k < coins.size(); ++k) {
      // Coins come row by row, three to a row. With five rows and slots 2, 3 and 4, coin 4 is in
      // slot 3 (4 / 3 = 1), at share 0.6, and its x is 0 (4 % 3 = 1).
      const float share = static_cast<float>(c.slots[k / 3]) / static_cast<float>(c.rows);
      const engine::Vector3 at = coins[k]->transform().position();
      EXPECT_NEAR(at.x, -20.0f + 20.0f * static_cast<float>(k % 3), 1e-3f);
      EXPECT_NEAR(at.y, Height(share), 1e-3f);
      EXPECT_NEAR(at.z, z0 + shoes().jumpDistance * share, 1e-3f);
    }
    // They stay until the runner is 100 past the jump's end.
    StepToHandBack();
    const float cleanUpZ = z0 + shoes().jumpDistance + 100;
    // The count is checked before each step, so it is read only short of the clean-up point. The
    // step that crosses the point must empty the rows.
    for (int f = 0; f < 600 && runner().z < cleanUpZ; ++f) {
      EXPECT_EQ(rowCoins->Coins().size(), 3 * c.slots.size()) << runner().z;
      Step();
    }
    EXPECT_GE(runner().z, cleanUpZ);
    EXPECT_TRUE(rowCoins->Coins().empty());
    ASSERT_TRUE(StepUntil([this] { return runner().IsGrounded.Value(); }, 300));
  }
}

TEST_F(SpringJumpTest, TheEndPickupWaitsBeyondTheLandingAsOneKindByItsWeight) {
  // Three magnets and one jet pack; the entry that names no object is left out with a warning.
  std::multiset<std::string> weighted;
  // An entry appears in the list as many times as its weight, so an even draw from the four gives
  // a magnet three times in four.
  for (const auto& piece : shoes().WeightedList()) weighted.insert(piece->object().name());
  EXPECT_EQ(weighted.count("Magnet"), 3u);
  EXPECT_EQ(weighted.count("Jetpack"), 1u);
  EXPECT_EQ(weighted.size(), 4u);
  EXPECT_TRUE(logs.Contains("no object named 'Nothing'", engine::LogLevel::Warning));
  ASSERT_NE(shoes().EndPickup(), nullptr);
  EXPECT_FALSE(shoes().EndPickup()->activeSelf());

  StartRunning();
  std::map<std::string, int> kinds;
  std::set<float> lanes;
  const int draws = 400;
  // Each pass takes new shoes in the middle of the jump before it, which saves flying 400 jumps to
  // their end. The start position is therefore read anew each time.
  for (int i = 0; i < draws; ++i) {
    const float z0 = runner().z;
    TakeSpringShoes();
    engine::SceneObject& chest = *shoes().EndPickup();
    ASSERT_TRUE(chest.activeSelf());
    const engine::Vector3 at = chest.transform().position();
    EXPECT_NEAR(at.z, z0 + shoes().jumpDistance + 20, 1e-3f);
    EXPECT_NEAR(at.y, Height(1), 1e-3f);
    // Rounding keeps tiny float differences from counting as extra lanes in the set.
    lanes.insert(std::round(at.x));
    ++kinds[ShownEndPickup()];
  }
  EXPECT_EQ(lanes, (std::set<float>{-20, 0, 20}));
  EXPECT_EQ(kinds.size(), 2u);
  // Of 400 draws 300 should be magnets. The tolerance allows 28 either way, a little over three
  // standard deviations of about 8.7, so chance alone rarely fails it.
  EXPECT_NEAR(kinds["Magnet"] / static_cast<double>(draws), 0.75, 0.07);
  EXPECT_NEAR(kinds["Jetpack"] / static_cast<double>(draws), 0.25, 0.07);
}

TEST_F(SpringJumpTest, AJumpWithoutItsPickupShowsNone) {
  StartRunning();
  TakeSpringShoes(false);
  EXPECT_FALSE(shoes().EndPickup()->activeSelf());
  // The pickup is checked again after the hand-back, so that the landing does not bring it out
  // either.
  StepToHandBack();
  EXPECT_FALSE(shoes().EndPickup()->activeSelf());
}

TEST_F(SpringJumpTest, ADownSwipeInMidAirEndsTheJumpWithARoll) {
  StartRunning();
  TakeSpringShoes();
  Step(60);
  Swipe(SwipeDir::Down);
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(shoes().isActive);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(runner().IsRolling());
  EXPECT_TRUE(scene.controller->detectCollisions());
  ASSERT_TRUE(StepUntil([this] { return scene.controller->isGrounded(); }, 300));
  EXPECT_NEAR(RunnerPosition().y, 0, 0.05f);
}

TEST_F(SpringJumpTest, LaneSwipesInTheJumpTakeItsLaneChangeLength) {
  StartRunning();
  TakeSpringShoes();
  Step(20);
  // The lane change is set as a forward distance, so its time depends on speed: a length of 30 at
  // speed 120 would take a quarter of a second.
  const float seconds = shoes().characterChangeTrackLength / game().CurrentSpeed();
  Swipe(SwipeDir::Right);
  int frames = 0;
  while (runner().TrackIndex() != 2 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(runner().TrackIndex(), 2);
  EXPECT_NEAR(frames * kFrame, seconds, 4 * kFrame);
  EXPECT_NEAR(RunnerPosition().x, 20, 1e-3f);
  // An up swipe must neither end the spring jump nor start an ordinary one.
  Swipe(SwipeDir::Up);
  EXPECT_TRUE(game().IsInSpringJumpMode());
  EXPECT_FALSE(runner().IsJumping());
}

TEST_F(SpringJumpTest, AtTimeScaleZeroTheJumpStandsStill) {
  StartRunning();
  TakeSpringShoes();
  // Pauses once right after the start and once well into the flight. Positions are compared
  // exactly, so even a slight drift over the 120 paused frames fails.
  for (int frames : {1, 200}) {
    Step(frames);
    game().TriggerPause(true, false);
    const engine::Vector3 runnerAt = RunnerPosition();
    const engine::Vector3 cameraAt = chase().position;
    const engine::Vector3 aimAt = chase().target;
    Step(120);
    EXPECT_EQ(RunnerPosition(), runnerAt);
    EXPECT_EQ(chase().position, cameraAt);
    EXPECT_EQ(chase().target, aimAt);
    EXPECT_TRUE(game().IsInSpringJumpMode());
    game().TriggerPause(false, false);
  }
  StepToHandBack();
  EXPECT_TRUE(game().IsInRunningMode());
}

TEST_F(SpringJumpTest, AFatalHitInTheJumpChangesNothing) {
  StartRunning();
  TakeSpringShoes();
  Step(30);
  runner().NotifyOnCriticalHit(BasePlayer::CriticalHitType::HitObstacle);
  // The extra frames give a delayed reaction to the hit time to show.
  Step(5);
  EXPECT_TRUE(game().IsInSpringJumpMode());
  EXPECT_FALSE(game().IsDead());
}

TEST_F(SpringJumpTest, AttachmentsThatPauseInAFlightStandStillThroughTheJump) {
  StartRunning();
  auto& board = engine::SceneObject::Create("Board").AddComponent<CountingAttachment>();
  game().Attachment()->Add(board);
  Step(3);
  TakeSpringShoes();
  // Read after the jump has begun, so the count must stay put until the hand-back frame adds one
  // step. The five frames after that bring it to six.
  const int steps = board.steps;
  Step(60);
  EXPECT_EQ(board.steps, steps);
  StepToHandBack();
  EXPECT_EQ(board.steps, steps + 1);
  Step(5);
  EXPECT_EQ(board.steps, steps + 6);
}

TEST_F(SpringJumpTest, SteadyJumpFramesAllocateNothing) {
  shoes().endRowPosition = 5;
  StartRunning();
  TakeSpringShoes();
  // A whole jump and some running come first, so that storage made on first use is already there
  // when the second jump is measured.
  StepToHandBack();
  Step(120);
  TakeSpringShoes();
  Step(30);
  AllocationScope scope;
  Step(200);
  EXPECT_EQ(scope.Count(), 0u);
  // Still being in the jump here shows that the 200 measured frames were all jump frames.
  EXPECT_TRUE(game().IsInSpringJumpMode());
}

// Faults the jump would have without its guards.

TEST_F(SpringJumpTest, AJumpTakenInAJumpKeepsTheEarlierRowsUntilPastItsOwnEnd) {
  shoes().endRowPosition = 5;
  StartRunning();
  TakeSpringShoes();
  Step(200);
  // The second jump's start sets when the coins go. Each jump hangs nine, so 18 means that the
  // first jump's rows were kept.
  const float z1 = runner().z;
  TakeSpringShoes();
  ASSERT_EQ(rowCoins->Coins().size(), 18u);
  // Past the first jump's clean-up point the second jump's rows still hang ahead of the runner.
  StepToHandBack();
  EXPECT_EQ(rowCoins->Coins().size(), 18u);
  ASSERT_TRUE(StepUntil([this] { return rowCoins->Coins().empty(); }, 300));
  EXPECT_GE(runner().z, z1 + shoes().jumpDistance + 100);
}

TEST_F(SpringJumpTest, AJumpStoppedPastItsHangPointLeavesTheNextJumpItsOwn) {
  StartRunning();
  TakeSpringShoes();
  ASSERT_TRUE(StepUntil([this] { return hangs == 1; }, 600));
  // Another flight replaces the jump after its hang event but before its end, which must still
  // raise OnStop once.
  game().StartFlypack();
  Step();
  EXPECT_EQ(stops, 1);
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 3000));
  ASSERT_TRUE(StepUntil([this] { return scene.controller->isGrounded(); }, 300));
  TakeSpringShoes();
  StepToHandBack();
  // One hang for each jump: a hang state left over from the replaced jump would make this 1 or 3.
  EXPECT_EQ(hangs, 2);
}

TEST_F(SpringJumpTest, AJumpLeftForTheMenuLetsGoOfTheRunnerAndItsRows) {
  shoes().endRowPosition = 5;
  StartRunning();
  TakeSpringShoes();
  Step(30);
  // Leaving for the menu skips the normal hand-back, so collisions, coins and pickup have to be
  // released on this path too.
  game().StartTopMenu();
  Step(3);
  EXPECT_FALSE(shoes().isActive);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(scene.controller->detectCollisions());
  EXPECT_TRUE(rowCoins->Coins().empty());
  EXPECT_FALSE(shoes().EndPickup()->activeSelf());
  // The next run's jump keeps its rows as long as its own.
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  Step(30);
  TakeSpringShoes();
  Step(60);
  // Nine coins are the new jump's alone: none remain from the abandoned jump, and no clean-up left
  // from it has removed these.
  EXPECT_EQ(rowCoins->Coins().size(), 9u);
}

}  // namespace
}  // namespace flighttest
