// UI toolkit: tweens: end values, finished notices, styles, reverse play, delay, time scale, the
// Begin helpers and easing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Steps tweens at 60 frames a second and compares the transform, widget or panel they drive with
// from, to and the factor reached. A run starts either through Begin, which takes the current
// value as its start, or by adding the component and filling in its fields before the first frame.
// Values in mid-run are compared with a tolerance, since frame times add up with rounding, while
// the ends must match exactly. Watch counts finished notices in a counter shared by the tweens of
// a test, so a test that loops over cases sets it back itself.
class UiTweenTest : public testsupport::RuntimeTest {
 protected:
  // Counts the finished notices of `t`, and checks each comes after the tween switched itself off
  // with current() naming it.
  void Watch(Tween& t) {
    // The checks sit inside the listener because current() names the tween only while it tells;
    // after the frame it is null again. The listener keeps a reference to the tween, so the tween
    // has to outlive its notices.
    t.onFinished.Add([this, &t] {
      ++finished;
      EXPECT_EQ(Tween::current(), &t);
      EXPECT_FALSE(t.enabled());
    });
  }
  // Steps `seconds` of frames (rounded to whole frames).
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  int finished = 0;
};

// Values no sum of frame steps lands on by chance.
constexpr Vector3 kFrom{-3.3f, 0.7f, 12.1f};
constexpr Vector3 kTo{0.1f, -7.9f, 1.3f};

TEST_F(UiTweenTest, OnceRunEndsExactlyOnItsTargetSwitchesOffAndTellsOnce) {
  SceneObject& o = SceneObject::Create("o");
  o.transform().setLocalPosition(kFrom);
  TweenPosition& t = TweenPosition::Begin(o, 0.5f, kTo);
  Watch(t);
  // 0.25 s is 15 frames, half of the 30 this run takes: x is then (-3.3 + 0.1) / 2 = -1.6 and y is
  // (0.7 - 7.9) / 2 = -3.6.
  StepSeconds(0.25);
  EXPECT_NEAR(o.transform().localPosition().x, (kFrom.x + kTo.x) / 2, 1e-3f);
  EXPECT_NEAR(o.transform().localPosition().y, (kFrom.y + kTo.y) / 2, 1e-3f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(t.enabled());
  // Goes on to 0.75 s, well past the end, so the exact match below also shows that the overshoot
  // is cut off at the target.
  StepSeconds(0.5);
  EXPECT_EQ(o.transform().localPosition(), kTo);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t.enabled());
  EXPECT_EQ(Tween::current(), nullptr);
  // A tween that switched itself off must stay quiet in later frames.
  StepSeconds(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(UiTweenTest, WorldSpacePositionIgnoresTheParentsOffset) {
  SceneObject& parent = SceneObject::Create("parent");
  // The parent stands away from the origin, as otherwise local and world positions would be equal
  // and the test could not tell them apart.
  parent.transform().setPosition({100, 0, 0});
  SceneObject& o = SceneObject::Create("o", &parent);
  TweenPosition::Begin(o, 0.2f, {5, 5, 0}, true);
  EXPECT_EQ(o.transform().position(), (Vector3{100, 0, 0}));  // the run starts where it stands
  StepSeconds(0.5);
  EXPECT_EQ(o.transform().position(), (Vector3{5, 5, 0}));
  // The local position makes up for the parent: 5 - 100 = -95.
  EXPECT_EQ(o.transform().localPosition(), (Vector3{-95, 5, 0}));
}

TEST_F(UiTweenTest, BeginReusesTheTweenAndStartsFromTheCurrentValue) {
  SceneObject& o = SceneObject::Create("o");
  o.transform().setLocalPosition({100, 0, 0});
  TweenPosition& first = TweenPosition::Begin(o, 1, {200, 0, 0});
  StepSeconds(0.5);
  // Kept as measured, not as 150, because the new run's start is compared with it exactly.
  const float halfway = o.transform().localPosition().x;
  EXPECT_NEAR(halfway, 150, 0.1f);
  // A new run mid-way starts from where the object is now, not from the old run's start.
  TweenPosition& second = TweenPosition::Begin(o, 1, {0, 0, 0});
  // The object keeps a single TweenPosition. Two of them would both write the same position every
  // frame.
  EXPECT_EQ(&second, &first);
  std::vector<TweenPosition*> all;
  o.GetComponents(all);
  EXPECT_EQ(all.size(), 1u);
  EXPECT_EQ(second.from.x, halfway);
  EXPECT_EQ(second.factor(), 0);
  StepSeconds(0.5);
  // The second run goes from about 150 to 0, so its middle is about 75.
  EXPECT_NEAR(o.transform().localPosition().x, halfway / 2, 0.1f);
  StepSeconds(0.6);
  EXPECT_EQ(o.transform().localPosition().x, 0);
}

// The state expected of a tween of this style once 1.25 runs have passed.
struct StyleCase {
  Tween::Style style;
  float factor;  // after 1.25 runs
  int direction;
  bool enabled;
  int finished;
};

TEST_F(UiTweenTest, StylesAfterARunAndAQuarter) {
  // Once stops at 1 and tells, Loop wraps 1.25 round to 0.25, and PingPong turns at the end and is
  // on its way back at 2 - 1.25 = 0.75.
  const StyleCase cases[] = {
      {Tween::Style::Once, 1, 1, false, 1},
      {Tween::Style::Loop, 0.25f, 1, true, 0},
      {Tween::Style::PingPong, 0.75f, -1, true, 0},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    // The counter is shared by the cases, and the notice of the Once case must not count for the
    // next ones.
    finished = 0;
    SceneObject& o = SceneObject::Create("o");
    TweenScale& t = o.AddComponent<TweenScale>();
    t.style = c.style;
    t.from = {0, 0, 0};
    t.to = {100, 100, 100};
    Watch(t);
    // The duration is left at its default, so the expected factors hold only while that default is
    // one second.
    StepSeconds(1.25);
    EXPECT_NEAR(t.factor(), c.factor, 1e-3f);
    EXPECT_NEAR(o.transform().localScale().x, 100 * c.factor, 0.1f);
    EXPECT_EQ(t.direction(), c.direction);
    EXPECT_EQ(t.enabled(), c.enabled);
    EXPECT_EQ(finished, c.finished);
  }
}

TEST_F(UiTweenTest, PingPongTurnsAtBothEndsAndNeverTells) {
  SceneObject& o = SceneObject::Create("o");
  TweenScale& t = o.AddComponent<TweenScale>();
  t.style = Tween::Style::PingPong;
  t.from = {1, 1, 1};
  t.to = {2, 2, 2};
  Watch(t);
  // Both start outside the range from 1 to 2 on the wrong side, so the first frame replaces them.
  float lowest = 10, highest = 0;
  // 300 frames are five seconds, enough at the default duration to meet both ends more than once.
  for (int i = 0; i < 300; ++i) {
    Step();
    lowest = std::min(lowest, o.transform().localScale().x);
    highest = std::max(highest, o.transform().localScale().x);
    ASSERT_GE(t.factor(), 0);
    ASSERT_LE(t.factor(), 1);
  }
  // A turn may fall between two frames. One frame moves the scale by 1/60, about 0.017, hence the
  // tolerance of 0.02.
  EXPECT_NEAR(lowest, 1, 0.02f);
  EXPECT_NEAR(highest, 2, 0.02f);
  EXPECT_EQ(finished, 0);
}

TEST_F(UiTweenTest, PlayReverseRunsBackToFromExactlyAndTellsAgain) {
  SceneObject& o = SceneObject::Create("o");
  o.transform().setLocalPosition(kFrom);
  TweenPosition& t = TweenPosition::Begin(o, 0.3f, kTo);
  Watch(t);
  StepSeconds(0.5);
  ASSERT_EQ(finished, 1);
  // The first run has switched the tween off, so playing it in reverse must also switch it on
  // again.
  t.PlayReverse();
  EXPECT_TRUE(t.enabled());
  // 9 of the 18 frames of the way back, so the object is in the middle once more.
  StepSeconds(0.15);
  EXPECT_NEAR(o.transform().localPosition().x, (kFrom.x + kTo.x) / 2, 1e-2f);
  StepSeconds(0.3);
  EXPECT_EQ(o.transform().localPosition(), kFrom);
  EXPECT_EQ(t.direction(), -1);
  // One notice for each end reached, the second one at the start value.
  EXPECT_EQ(finished, 2);
}

TEST_F(UiTweenTest, ToggleMidRunTurnsBackFromWhereItStands) {
  SceneObject& o = SceneObject::Create("o");
  TweenPosition& t = TweenPosition::Begin(o, 1, {100, 0, 0});
  StepSeconds(0.4);
  // At 0.4 s x is 40. Turning back keeps that place, so 0.2 s later it is 20, where a run
  // restarted from the far end would be at 80.
  t.Toggle();
  EXPECT_EQ(t.direction(), -1);
  StepSeconds(0.2);
  EXPECT_NEAR(o.transform().localPosition().x, 20, 0.2f);
  StepSeconds(0.5);
  EXPECT_EQ(o.transform().localPosition().x, 0);
  EXPECT_FALSE(t.enabled());
}

TEST_F(UiTweenTest, AListenerMayPlayTheTweenAgainFromItsFinishedNotice) {
  SceneObject& o = SceneObject::Create("o");
  TweenPosition& t = TweenPosition::Begin(o, 0.2f, {10, 0, 0});
  int ends = 0;
  t.onFinished.Add([&] {
    // Plays again only after the first end. Without the condition the notice of the reverse run
    // would start yet another run.
    if (++ends == 1) Tween::current()->PlayReverse();
  });
  // The run ends after 12 frames and the reverse run has had about 6 by now, so the tween is still
  // under way.
  StepSeconds(0.3);
  EXPECT_EQ(ends, 1);
  // This holds because the tween switches itself off before it tells. Switching off afterwards
  // would undo the listener's restart.
  EXPECT_TRUE(t.enabled());
  StepSeconds(0.3);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(o.transform().localPosition().x, 0);
}

TEST_F(UiTweenTest, DelayHoldsTheStartAndEachEnableWaitsAgain) {
  SceneObject& o = SceneObject::Create("o");
  TweenPosition& t = o.AddComponent<TweenPosition>();
  t.from = {0, 0, 0};
  t.to = {100, 0, 0};
  t.duration = 0.5f;
  t.delay = 0.5f;
  // -1 lies outside the range from 0 to 100, so any value the tween applied during the delay would
  // show.
  o.transform().setLocalPosition({-1, 0, 0});
  Watch(t);
  StepSeconds(0.4);
  EXPECT_EQ(o.transform().localPosition().x, -1);  // nothing applied while waiting
  EXPECT_EQ(t.factor(), 0);
  // 0.75 s in all: 0.5 s of delay and 0.25 s of the run, which is half of it.
  StepSeconds(0.35);
  EXPECT_NEAR(o.transform().localPosition().x, 50, 0.5f);
  // Now at 0.95 s, just short of the end at 1 s that delay and duration make together. The next
  // step passes it.
  StepSeconds(0.2);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.1);
  EXPECT_EQ(finished, 1);
  // Played again: the delay comes first once more.
  t.ResetToBeginning();
  t.PlayForward();
  StepSeconds(0.4);
  // Still at the old end: neither the reset nor the wait applies the start value.
  EXPECT_EQ(o.transform().localPosition().x, 100);
  StepSeconds(0.35);
  EXPECT_NEAR(o.transform().localPosition().x, 50, 0.5f);
}

TEST_F(UiTweenTest, TimeScaleZeroStopsOnlyTweensOnGameTime) {
  for (const bool ignore : {true, false}) {
    SCOPED_TRACE(ignore ? "real time" : "game time");
    // Cleared because the real-time case leaves one notice behind.
    finished = 0;
    SceneObject& o = SceneObject::Create("o");
    TweenPosition& t = TweenPosition::Begin(o, 0.5f, {10, 0, 0});
    t.ignoreTimeScale = ignore;
    Watch(t);
    Time::setTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(o.transform().localPosition().x, ignore ? 10 : 0);
    EXPECT_EQ(finished, ignore ? 1 : 0);
    // Lets the game-time tween finish, and gives the next case a normal clock to begin with. The
    // real-time tween is already done, so its count stays at 1.
    Time::setTimeScale(1);
    StepSeconds(1);
    EXPECT_EQ(o.transform().localPosition().x, 10);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(UiTweenTest, TimeScaleSpeedsUpTweensOnGameTime) {
  SceneObject& o = SceneObject::Create("o");
  TweenPosition& t = TweenPosition::Begin(o, 1, {10, 0, 0});
  // Set here so that the result does not hang on the default.
  t.ignoreTimeScale = false;
  Time::setTimeScale(2);
  // 0.25 s at double speed is half of the one-second run, so x is 5.
  StepSeconds(0.25);
  EXPECT_NEAR(o.transform().localPosition().x, 5, 0.05f);
}

TEST_F(UiTweenTest, ZeroDurationShowsTheEndAtOnceAndFinishesOnItsFirstFrame) {
  SceneObject& o = SceneObject::Create("o");
  o.transform().setLocalScale({3, 3, 3});
  TweenScale& t = TweenScale::Begin(o, 0, {0.5f, 0.25f, 1});
  Watch(t);
  // No frame has run yet, so Begin itself must have applied the end value.
  EXPECT_EQ(o.transform().localScale(), (Vector3{0.5f, 0.25f, 1}));
  // The notice still waits for a frame, which is why a listener added after Begin hears it.
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t.enabled());
  EXPECT_EQ(o.transform().localScale(), (Vector3{0.5f, 0.25f, 1}));
}

TEST_F(UiTweenTest, AlphaTweensTheWidgetElseThePanelOnTheObject) {
  SceneObject& withWidget = SceneObject::Create("widget");
  Sprite& sprite = withWidget.AddComponent<Sprite>();
  // Widget and panel share this object. The widget is the one tweened, and the panel's alpha must
  // stay at 1.
  Panel& outer = withWidget.AddComponent<Panel>();
  sprite.setAlpha(0.9f);
  TweenAlpha& a = TweenAlpha::Begin(withWidget, 0.5f, 0.3f);
  EXPECT_EQ(a.from, 0.9f);
  SceneObject& panelOnly = SceneObject::Create("panel");
  Panel& panel = panelOnly.AddComponent<Panel>();
  TweenAlpha::Begin(panelOnly, 0.5f, 0.2f);
  SceneObject& nothing = SceneObject::Create("nothing");
  // With neither a widget nor a panel the value reads as 1, and the frames below must cope with a
  // tween that has nothing to drive.
  EXPECT_EQ(TweenAlpha::Begin(nothing, 0.5f, 0).value(), 1);
  StepSeconds(1);
  EXPECT_EQ(sprite.alpha(), 0.3f);
  EXPECT_EQ(outer.alpha(), 1);
  EXPECT_EQ(panel.alpha(), 0.2f);
}

TEST_F(UiTweenTest, ColourRunsFromTheWidgetsColourToTheTarget) {
  SceneObject& o = SceneObject::Create("o");
  Sprite& sprite = o.AddComponent<Sprite>();
  sprite.setColor({1, 0, 0, 1});
  const Color target{0.1f, 0.7f, 0.3f, 0.45f};
  TweenColor& t = TweenColor::Begin(o, 1, target);
  StepSeconds(0.5);
  // Red is halfway from 1 to 0.1, which is 0.55, and green halfway from 0 to 0.7, which is 0.35.
  EXPECT_NEAR(sprite.color().r, 0.55f, 0.01f);
  EXPECT_NEAR(sprite.color().g, 0.35f, 0.01f);
  StepSeconds(0.6);
  EXPECT_EQ(sprite.color(), target);
  EXPECT_EQ(t.value(), target);
}

TEST_F(UiTweenTest, RotationLerpsEulerAnglesOrBlendsTheRotations) {
  for (const bool quaternion : {false, true}) {
    SCOPED_TRACE(quaternion ? "quaternion" : "euler");
    SceneObject& o = SceneObject::Create("o");
    TweenRotation& t = TweenRotation::Begin(o, 1, {0, 0, 90});
    t.quaternionLerp = quaternion;
    StepSeconds(0.5);
    // The turn is about one axis only, so both ways of blending pass through 45 degrees at half
    // time.
    EXPECT_NEAR(o.transform().localEulerAngles().z, 45, 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(o.transform().localRotation(), Quaternion::Euler(0, 0, 90));
  }
}

TEST_F(UiTweenTest, EasingsEndExactlyAndLeanTheirWay) {
  using M = Tween::Method;
  for (M m : {M::Linear, M::EaseIn, M::EaseOut, M::EaseInOut, M::BounceIn, M::BounceOut}) {
    SCOPED_TRACE(static_cast<int>(m));
    EXPECT_EQ(Ease(m, 0), 0);
    EXPECT_EQ(Ease(m, 1), 1);
    // Input outside 0 to 1 is held at the nearer end.
    EXPECT_EQ(Ease(m, -0.5f), 0);
    EXPECT_EQ(Ease(m, 1.5f), 1);
    // Steps of 0.05 between the ends: no curve, not even a bounce, may leave the range from 0 to
    // 1.
    for (int i = 1; i < 20; ++i) {
      const float e = Ease(m, i / 20.0f);
      EXPECT_GE(e, 0);
      EXPECT_LE(e, 1);
    }
  }
  EXPECT_EQ(Ease(M::Linear, 0.3f), 0.3f);
  EXPECT_LT(Ease(M::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(Ease(M::EaseOut, 0.5f), 0.5f);
  EXPECT_NEAR(Ease(M::EaseInOut, 0.5f), 0.5f, 1e-6f);
  EXPECT_LT(Ease(M::EaseInOut, 0.25f), 0.25f);
  // Bounces come back down before the end.
  EXPECT_GT(Ease(M::BounceOut, 0.36f), Ease(M::BounceOut, 0.5f));
  // BounceIn is BounceOut mirrored in time and value, so its value at 0.3 belongs to the one at 1
  // - 0.3 = 0.7.
  EXPECT_NEAR(Ease(M::BounceIn, 0.3f), 1 - Ease(M::BounceOut, 0.7f), 1e-6f);
}

TEST_F(UiTweenTest, SampleAppliesAValueWithoutMovingTheTweenAlong) {
  SceneObject& o = SceneObject::Create("o");
  TweenPosition& t = o.AddComponent<TweenPosition>();
  // Switched off so that the frames stepped below cannot write over the sampled value.
  t.setEnabled(false);
  t.from = {0, 0, 0};
  t.to = {10, 0, 0};
  t.method = Tween::Method::EaseIn;
  t.Sample(0.5f, false);
  // Sample takes the plain progress and applies the easing itself.
  EXPECT_NEAR(o.transform().localPosition().x, 10 * Ease(Tween::Method::EaseIn, 0.5f), 1e-5f);
  EXPECT_EQ(t.factor(), 0);
  StepSeconds(1);
  EXPECT_NEAR(o.transform().localPosition().x, 10 * Ease(Tween::Method::EaseIn, 0.5f), 1e-5f);
}

}  // namespace
