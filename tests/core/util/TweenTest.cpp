// Value tweens: the clock starts at the first step, the end value comes exactly at the last
// step, game time stands still at time scale 0 while real time goes on.
#include <gtest/gtest.h>

#include <vector>

#include "core/util/myTween.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

namespace {

class TweenTest : public testsupport::RuntimeTest {
 protected:
  void TearDown() override {
    // The completion handler is shared by all tweens, and some tests set one that refers to their
    // local counter. Left in place, it would refer to a dead variable in the next test.
    myTween::complete = nullptr;
    RuntimeTest::TearDown();
  }
  std::vector<float> seen;
  myTween::Callback Record() {
    return [this](float v) { seen.push_back(v); };
  }
};

TEST_F(TweenTest, ANeverSteppedTweenNeverCallsBack) {
  {
    // To only builds the routine. It is not started on a component, so stepping the runtime does
    // not advance it; only MoveNext does.
    engine::Routine r = myTween::To(1, 0, 10, Record());
    Step(120);
  }
  EXPECT_TRUE(seen.empty());
}

TEST_F(TweenTest, ATweenSteppedLateStillStartsFromItsStartValue) {
  engine::Routine r = myTween::To(1, 2, 12, Record());
  Step(300);  // five seconds pass before the first step
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(seen.front(), 2.0f);
  // Thirty frames are half of the one-second duration counted from the first MoveNext, so the
  // value is 2 + 10 * 0.5 = 7. The five seconds before it do not count.
  Step(30);
  r.MoveNext();
  EXPECT_NEAR(seen.back(), 7.0f, 1e-3f);
}

TEST_F(TweenTest, ValuesGrowWithGameTimeAndTheLastStepGivesExactlyTheEndValue) {
  int completions = 0;
  myTween::complete = [&] { ++completions; };
  engine::Routine r = myTween::To(0.5f, -1, 3, Record());
  int steps = 0;
  // The MoveNext that returns false still delivers the end value, so there is one callback more
  // than there are passes through the loop.
  while (r.MoveNext()) {
    ++steps;
    Step();
  }
  ++steps;  // the final step ended the routine
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(steps));
  EXPECT_EQ(seen.front(), -1.0f);
  EXPECT_EQ(seen.back(), 3.0f);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << i;
  EXPECT_LT(seen[seen.size() / 2], 3.0f);
  // Sample 15 comes 0.25 s after the first, half of the duration, so it lies at -1 + 4 * 0.5 = 1.
  EXPECT_NEAR(seen[15], -1 + 4 * (15 / 60.0f) / 0.5f, 1e-3f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ANonPositiveDurationGivesTheEndValueAtTheFirstStep) {
  for (float duration : {0.0f, -2.0f}) {
    seen.clear();
    engine::Routine r = myTween::To(duration, 4, 9, Record());
    // The routine ends on its first call and reports only the end value; the start value 4 is
    // never seen. A negative duration behaves like zero.
    EXPECT_FALSE(r.MoveNext()) << duration;
    EXPECT_EQ(seen, (std::vector<float>{9.0f})) << duration;
  }
}

TEST_F(TweenTest, TheTwoArgumentFormRunsFromZeroToOne) {
  engine::Routine r = myTween::To(0.1f, Record());
  while (r.MoveNext()) Step();
  EXPECT_EQ(seen.front(), 0.0f);
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TweenTest, AtTimeScaleZeroGameTweensStandStillAndRealTimeTweensGoOn) {
  std::vector<float> real;
  int completions = 0;
  myTween::complete = [&] { ++completions; };
  engine::Routine game = myTween::To(1, 0, 1, Record());
  engine::Routine realtime = myTween::RealtimeTo(1, 0, 1, [&](float v) { real.push_back(v); });
  Step(15);
  // Both clocks start here, after the fifteen frames, so the samples below count from this point
  // for both tweens.
  game.MoveNext();
  realtime.MoveNext();
  engine::Time::setTimeScale(0);
  for (int i = 0; i < 30; ++i) {
    Step();
    game.MoveNext();
    realtime.MoveNext();
  }
  EXPECT_EQ(seen.back(), 0.0f);
  // Thirty frames of real time are 0.5 s of the one-second tween, while the game tween has
  // repeated its start value.
  EXPECT_NEAR(real.back(), 0.5f, 1e-3f);
  // Forty more frames bring the total to 70, past the 60 the tween needs, so the last calls also
  // show that MoveNext on a finished routine adds no further value.
  for (int i = 0; i < 40; ++i) {
    Step();
    realtime.MoveNext();
  }
  EXPECT_TRUE(realtime.Done());
  EXPECT_EQ(real.back(), 1.0f);
  EXPECT_EQ(completions, 0);  // only game-time tweens report completion
}

TEST_F(TweenTest, ATweenStartedOnAComponentRunsOncePerFrame) {
  auto& host = engine::SceneObject::Create("host").AddComponent<engine::Component>();
  // 0.04 s is 2.4 frames, so the third frame after the start is the first one past the end, and
  // its value is held at exactly 1.
  host.StartRoutine(myTween::To(0.04f, 0, 1, Record()));
  EXPECT_EQ(seen.size(), 1u);  // the first step runs at once
  Step(10);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(seen.size(), 4u);  // 0, at 1/60 s, at 2/60 s, then the end at 3/60 s
}

TEST_F(TweenTest, ACompletionHandlerIsForgottenWithItsRuntime) {
  {
    // The inner runtime's end must clear the handler, although it was set through a static member.
    // The routine is declared after the runtime and so is destroyed before it.
    engine::Runtime inner;
    myTween::complete = [] {};
    engine::Routine r = myTween::To(1, 0, 1, nullptr);
  }
  EXPECT_FALSE(myTween::complete);
}

TEST_F(TweenTest, SteppingATweenAllocatesNothing) {
  float last = 0;
  // Built before the counted part, so storing the callable is not counted. The ten-second duration
  // outlasts the 100 frames, so neither tween finishes while allocations are being counted.
  myTween::Callback keep = [&last](float v) { last = v; };
  engine::Routine r = myTween::To(10, 0, 1, keep);
  engine::Routine real = myTween::RealtimeTo(10, 0, 1, keep);
  r.MoveNext();
  real.MoveNext();
  testsupport::AllocationScope scope;
  for (int i = 0; i < 100; ++i) {
    rt().time.Advance(kFrame);
    r.MoveNext();
    real.MoveNext();
  }
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_GT(last, 0.0f);
}

}  // namespace
