// Run core tests: turning touches into swipes, taps and double taps.
#include <vector>

#include "core/RunTestBase.h"
#include "engine/Time.h"

namespace testsupport {
namespace {

// A runner state that records what the input hands it.
class RecordingState : public CharacterState {
 public:
  // The loop never ends by itself: each resumption reads the controls once and then yields, so
  // gestures reach this state only while its routine is being driven.
  engine::Routine Begin() override {
    for (;;) {
      Game::Instance()->HandleControls();
      co_yield nullptr;
    }
  }
  void HandleSwipe(SwipeDir direction) override { swipes.push_back(direction); }
  void HandleDoubleTap() override { ++doubleTaps; }
  std::vector<SwipeDir> swipes;
  int doubleTaps = 0;
};

class InputTest : public RunTest {
 protected:
  // The recorder has to come after LaunchIntoRun, as it replaces the state the launch left active.
  // The scene object holds the component; the fixture keeps only a raw pointer to it.
  void SetUp() override {
    RunTest::SetUp();
    LaunchIntoRun();
    state = &engine::SceneObject::Create("Recorder").AddComponent<RecordingState>();
    game().ChangeState(state);
    Step();
  }
  // Hands a finished gesture straight to AnalyzeSwipe, without touch input or frames. Offsets are
  // pixels from the screen centre, with positive dy pointing up.
  SwipeDir Classify(float dx, float dy) {
    ::Swipe gesture;
    gesture.start = {kScreenCentre.x, kScreenCentre.y, 0};
    gesture.end = {kScreenCentre.x + dx, kScreenCentre.y + dy, 0};
    return game().AnalyzeSwipe(gesture);
  }
  RecordingState* state = nullptr;
};

// A tie goes to the vertical direction: (100, 100) is Up, while (150, -149) is Right by a single
// pixel. By the scale below, 15 pixels are about 0.063 units and give None; 40 are about 0.17 and
// count.
TEST_F(InputTest, SwipesAreClassifiedByTheirLargerComponent) {
  struct Case {
    float dx, dy;
    SwipeDir expected;
  };
  // At depth 2 in front of the run camera one pixel is about 0.0042 units: 0.1 takes some 24 pixels.
  const Case cases[] = {
      {200, 0, SwipeDir::Right},   {-200, 0, SwipeDir::Left}, {0, 200, SwipeDir::Up},
      {0, -200, SwipeDir::Down},   {100, 100, SwipeDir::Up},  {-100, -100, SwipeDir::Down},
      {-100, 100, SwipeDir::Up},   {150, -149, SwipeDir::Right}, {-60, 61, SwipeDir::Up},
      {10, 0, SwipeDir::None},     {0, -15, SwipeDir::None},  {0, 0, SwipeDir::None},
      {40, 0, SwipeDir::Right},
  };
  for (const Case& c : cases) EXPECT_EQ(Classify(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST_F(InputTest, AHeldTouchSwipesInTheFrameItCrossesTheThresholdAndLiftsWithoutATap) {
  rt().input.FingerDown(0, kScreenCentre);
  Step(5);
  // Five pixels are about 0.02 units, well under the threshold, so the touch stays undecided.
  rt().input.FingerMove(0, {kScreenCentre.x + 5, kScreenCentre.y});
  Step();
  EXPECT_TRUE(state->swipes.empty());
  rt().input.FingerMove(0, {kScreenCentre.x + 120, kScreenCentre.y});
  Step();
  ASSERT_EQ(state->swipes, std::vector<SwipeDir>{SwipeDir::Right});
  const float swipedAt = engine::Time::time();
  // Zero shows that the swipe was handled in the very frame just stepped, before the finger
  // lifted.
  EXPECT_FLOAT_EQ(game().SinceLastControllerTime(), 0);
  // Further moves of the same touch give no second swipe, lifting gives no tap.
  rt().input.FingerMove(0, {kScreenCentre.x + 400, kScreenCentre.y});
  Step();
  rt().input.FingerUp(0);
  Step();
  EXPECT_EQ(state->swipes.size(), 1u);
  EXPECT_FLOAT_EQ(game().lastTapTime, 0.5f);
  EXPECT_GT(engine::Time::time(), swipedAt);
}

TEST_F(InputTest, TwoTapsInsideTheWindowMakeADoubleTap) {
  struct Case {
    int framesBetween;  // between the two taps' ends
    bool buttonClicked;  // the second tap was on an in-run button
    int doubleTaps;
  };
  const Case cases[] = {
      {6, false, 1},    // 0.1 s
      {17, false, 1},   // 0.283 s
      {19, false, 0},   // 0.317 s: outside the 0.3 s window
      {6, true, 0},     // a button's tap never completes a double tap
  };
  for (const Case& c : cases) {
    state->doubleTaps = 0;
    // Sixty frames are one second, so the last tap of one case cannot pair with the first tap of
    // the next.
    Step(60);
    Tap();
    // The second tap spends two frames itself before it ends, so a distance of 17 frames means
    // waiting 15 here.
    Step(c.framesBetween - 2);
    // Set between the taps because a tap clears the flag, as the check at the end of the loop
    // shows.
    game().wasButtonClicked = c.buttonClicked;
    Tap();
    EXPECT_EQ(state->doubleTaps, c.doubleTaps) << c.framesBetween << (c.buttonClicked ? " button" : "");
    EXPECT_FALSE(game().wasButtonClicked);
  }
}

// The second tap both completes one pair and opens the next, so three taps give two double taps. A
// button tap completes nothing, yet the plain tap after it still pairs with it.
TEST_F(InputTest, AThirdQuickTapMakesASecondDoubleTapAndAButtonTapOpensANewWindow) {
  Step(60);
  Tap();
  Tap();
  Tap();
  EXPECT_EQ(state->doubleTaps, 2);

  Step(60);
  state->doubleTaps = 0;
  game().wasButtonClicked = true;
  Tap();
  Tap();
  EXPECT_EQ(state->doubleTaps, 1);
}

// The finger lands during the pause and is still down afterwards. Its start was never taken, so
// even a 300 pixel move makes no swipe and lifting leaves no gesture behind.
TEST_F(InputTest, NoTouchIsReadWhileThePlayerHasPaused) {
  game().TriggerPause(true, false);
  rt().input.FingerDown(0, kScreenCentre);
  Step();
  game().TriggerPause(false, false);
  rt().input.FingerMove(0, {kScreenCentre.x, kScreenCentre.y + 300});
  Step();
  rt().input.FingerUp(0);
  Step();
  EXPECT_TRUE(state->swipes.empty());
  EXPECT_EQ(state->doubleTaps, 0);
  EXPECT_FALSE(game().currentSwipe.has_value());
}

// Without a state even the tap time stays as it was, so these taps cannot count towards a later
// double tap.
TEST_F(InputTest, WithoutARunnerStateGesturesGoNowhere) {
  game().ChangeState(nullptr);
  Swipe(SwipeDir::Up);
  Tap();
  Tap();
  EXPECT_TRUE(state->swipes.empty());
  EXPECT_EQ(state->doubleTaps, 0);
  EXPECT_FLOAT_EQ(game().lastTapTime, 0.5f);
}

TEST_F(InputTest, EachSwipeReachesTheStateOnce) {
  for (SwipeDir direction : {SwipeDir::Up, SwipeDir::Down, SwipeDir::Left, SwipeDir::Right}) Swipe(direction);
  EXPECT_EQ(state->swipes,
            (std::vector<SwipeDir>{SwipeDir::Up, SwipeDir::Down, SwipeDir::Left, SwipeDir::Right}));
}

// Calls the game's handler directly. A wrong first direction starts nothing, and a wrong one later
// keeps the progress: Right after Down leaves Down in place. The closing Right completes Up, Down,
// Left, Right and returns to None.
TEST_F(InputTest, TheMenuSwipeSequenceAdvancesOnlyInOrder) {
  game().lastDir = SwipeDir::None;
  game().HandleSwipe(SwipeDir::Down);
  EXPECT_EQ(game().lastDir, SwipeDir::None);
  game().HandleSwipe(SwipeDir::Up);
  game().HandleSwipe(SwipeDir::Up);
  game().HandleSwipe(SwipeDir::Down);
  game().HandleSwipe(SwipeDir::Right);
  EXPECT_EQ(game().lastDir, SwipeDir::Down);
  game().HandleSwipe(SwipeDir::Left);
  game().HandleSwipe(SwipeDir::Right);
  EXPECT_EQ(game().lastDir, SwipeDir::None);
}

}  // namespace
}  // namespace testsupport
