// UI toolkit: springs: the step, arrival with one finished notice, real time while the game is
// paused, and the scrolled panel whose window stays put.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Spring.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Runs springs on the fixture's frame loop. A test begins a spring, watches it, steps until it
// disables itself and then reads where the object ended up.
class UiSpringTest : public testsupport::RuntimeTest {
 protected:
  // Works for any spring type with onFinished, a static current() and enabled(). The listener
  // keeps a reference to the spring. It pins down the state during the notice: current() names the
  // spring that finished, and the spring is already disabled, so a listener can begin it again.
  template <class S>
  void Watch(S& spring) {
    spring.onFinished.Add([this, &spring] {
      ++finished;
      EXPECT_EQ(S::current(), &spring);
      EXPECT_FALSE(spring.enabled());
    });
  }
  // Shared by all the springs a test watches, so a test that uses several in turn must reset it.
  int finished = 0;
};

TEST(UiSpringStep, CoversTheShareOfTheWayThatStrengthAndTimeGive) {
  const Vector3 step = SpringStep({0, 0, 0}, {10, -20, 0}, 10, 0.1f);
  // Strength times time is 10 * 0.1 = 1, so the step covers 1 - e^-1, about 63 percent: 6.32 of 10
  // and -12.64 of -20.
  const float share = 1 - std::exp(-1.0f);
  EXPECT_NEAR(step.x, 10 * share, 1e-5f);
  EXPECT_NEAR(step.y, -20 * share, 1e-5f);
  // No time passed means no movement at all, so the comparison is exact.
  EXPECT_EQ(SpringStep({1, 2, 3}, {10, 10, 10}, 10, 0), (Vector3{1, 2, 3}));
  // Two half steps make one whole one: the pull does not depend on the frame rate.
  const Vector3 half = SpringStep(SpringStep({0, 0, 0}, {10, 0, 0}, 4, 0.05f), {10, 0, 0}, 4, 0.05f);
  // Each half step covers 1 - e^-0.2 of what is left, and two of them cover 1 - e^-0.4, about 3.3
  // of 10, the same as the single step.
  EXPECT_NEAR(half.x, SpringStep({0, 0, 0}, {10, 0, 0}, 4, 0.1f).x, 1e-5f);
}

TEST_F(UiSpringTest, PositionArrivesExactlyAndTellsOnce) {
  SceneObject& o = SceneObject::Create("o");
  o.transform().setLocalPosition({0, 0, 4});
  SpringPosition& s = SpringPosition::Begin(o, {100.3f, -40.1f, 4}, 10);
  Watch(s);
  Step();
  const float firstX = o.transform().localPosition().x;
  EXPECT_GT(firstX, 0);
  Step();
  // Fast at first, slower as it nears.
  EXPECT_LT(o.transform().localPosition().x - firstX, firstX);
  ASSERT_TRUE(StepUntil([&] { return !s.enabled(); }, 600));
  // Compared exactly: shares of the remaining way only come close, so the spring must put the
  // object on the target itself when it ends.
  EXPECT_EQ(o.transform().localPosition(), (Vector3{100.3f, -40.1f, 4}));
  EXPECT_EQ(finished, 1);
  // current() is set only for the duration of the notice.
  EXPECT_EQ(SpringPosition::current(), nullptr);
  Step(60);
  EXPECT_EQ(finished, 1);
}

TEST_F(UiSpringTest, PositionRunsOnRealTimeUnlessToldOtherwise) {
  for (const bool ignore : {true, false}) {
    SCOPED_TRACE(ignore ? "real time" : "game time");
    finished = 0;
    SceneObject& o = SceneObject::Create("o");
    SpringPosition& s = SpringPosition::Begin(o, {50, 0, 0}, 8);
    // Set after Begin but before the first frame, so no step is taken on the wrong clock.
    s.ignoreTimeScale = ignore;
    Watch(s);
    Time::setTimeScale(0);
    Step(300);
    // After 300 frames with game time stopped, the real-time spring has arrived and the other has
    // not moved at all.
    EXPECT_EQ(o.transform().localPosition().x, ignore ? 50 : 0);
    EXPECT_EQ(finished, ignore ? 1 : 0);
    Time::setTimeScale(1);
    // Once game time runs again the second spring finishes its way, while the first, long since
    // there, must not tell a second time.
    Step(300);
    EXPECT_EQ(o.transform().localPosition().x, 50);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(UiSpringTest, WorldSpaceTargetIsReachedUnderAMovedParent) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.transform().setPosition({-200, 10, 0});
  SceneObject& o = SceneObject::Create("o", &parent);
  // Read as a local position, this target would put the object at -170, 40 in the world, as the
  // parent sits at -200, 10.
  SpringPosition& s = SpringPosition::Begin(o, {30, 30, 0}, 12);
  s.worldSpace = true;
  ASSERT_TRUE(StepUntil([&] { return !s.enabled(); }, 600));
  EXPECT_EQ(o.transform().position(), (Vector3{30, 30, 0}));
}

TEST_F(UiSpringTest, BeginRetargetsTheSameSpringAndWakesItAfterArrival) {
  SceneObject& o = SceneObject::Create("o");
  SpringPosition& s = SpringPosition::Begin(o, {10, 0, 0}, 10);
  Watch(s);
  ASSERT_TRUE(StepUntil([&] { return !s.enabled(); }, 600));
  // Begin finds the spring already on the object and reuses it, so the listener added above stays
  // attached and hears the second arrival too.
  SpringPosition& again = SpringPosition::Begin(o, {-10, 0, 0}, 20);
  EXPECT_EQ(&again, &s);
  EXPECT_TRUE(s.enabled());
  EXPECT_EQ(s.strength, 20);
  ASSERT_TRUE(StepUntil([&] { return !s.enabled(); }, 600));
  EXPECT_EQ(o.transform().localPosition().x, -10);
  EXPECT_EQ(finished, 2);
}

// A clipping panel with a row inside it, for the scroll spring.
class UiSpringPanelTest : public UiSpringTest {
 protected:
  void SetUp() override {
    UiSpringTest::SetUp();
    SceneObject& holder = SceneObject::Create("holder");
    // The holder is away from the origin, so a mix-up of the panel's local position with its world
    // position would show.
    holder.transform().setPosition({40, 300, 0});
    list = &SceneObject::Create("list", &holder);
    panel = &list->AddComponent<Panel>();
    panel->setClipping(Panel::Clipping::Clip);
    panel->setBaseClipRegion({0, 0, 300, 200});
    row = &SceneObject::Create("row", list);
    row->AddComponent<Sprite>().SetDimensions(280, 40);
  }
  // The window's corners in the world.
  void Window(Vector3& bottomLeft, Vector3& topRight) const { panel->worldClipBounds(bottomLeft, topRight); }

  SceneObject* list = nullptr;
  Panel* panel = nullptr;
  SceneObject* row = nullptr;
};

TEST_F(UiSpringPanelTest, ContentScrollsWhileTheWindowStaysOnScreen) {
  Vector3 bl0, tr0;
  Window(bl0, tr0);
  const Vector3 rowStart = row->transform().position();
  // The pause comes before Begin, so the whole scroll runs on real time.
  Time::setTimeScale(0);  // a paused screen still scrolls
  SpringPanel& s = SpringPanel::Begin(*list, {-60, 150, 0}, 8);
  Watch(s);
  // The corners are checked after every frame and not just at the end, because panel and clip
  // offset have to move in the same frame; a lag of one frame would make the window jitter.
  for (int i = 0; i < 600 && s.enabled(); ++i) {
    Step();
    Vector3 bl, tr;
    Window(bl, tr);
    ASSERT_NEAR(bl.x, bl0.x, 1e-3f);
    ASSERT_NEAR(bl.y, bl0.y, 1e-3f);
    ASSERT_NEAR(tr.x, tr0.x, 1e-3f);
    ASSERT_NEAR(tr.y, tr0.y, 1e-3f);
  }
  // Tells an arrival from a loop that simply ran out of frames.
  EXPECT_FALSE(s.enabled());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(list->transform().localPosition(), (Vector3{-60, 150, 0}));
  // The offset is the panel's movement with its sign turned: -60, 150 gives 60, -150.
  EXPECT_NEAR(panel->clipOffset().x, 60, 1e-3f);
  EXPECT_NEAR(panel->clipOffset().y, -150, 1e-3f);
  // The content moved with the panel.
  EXPECT_NEAR(row->transform().position().x, rowStart.x - 60, 1e-3f);
  EXPECT_NEAR(row->transform().position().y, rowStart.y + 150, 1e-3f);
  Step(30);
  EXPECT_EQ(finished, 1);
}

TEST_F(UiSpringPanelTest, ClipOffsetFollowsFromWhereverThePanelStarted) {
  list->transform().setLocalPosition({0, 40, 0});
  // The offset matches the panel's 40 units of scroll, so the window is in its normal place at the
  // start. The spring then adds the remaining 60, which takes the offset from -40 to -100.
  panel->setClipOffset({0, -40});
  SpringPanel& s = SpringPanel::Begin(*list, {0, 100, 0}, 10);
  ASSERT_TRUE(StepUntil([&] { return !s.enabled(); }, 600));
  EXPECT_NEAR(panel->clipOffset().x, 0, 1e-3f);
  EXPECT_NEAR(panel->clipOffset().y, -100, 1e-3f);
}

}  // namespace
