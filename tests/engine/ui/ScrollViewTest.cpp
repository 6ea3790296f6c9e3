// UI toolkit: scroll views driven by real touches through the UI system: drag, glide, spring back,
// the drag notices, relative moves, the start position and the scroll bars.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"
#include "engine/ui/Widget.h"
#include "support/AllocationCounter.h"
#include "UiTestScene.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using engine::ui::ScrollView;

namespace {

// Items are kItem units square in a kWindow-unit square window; the first row or column starts
// at the window's top or left edge.
constexpr float kItem = 100;
// Three items fill the window exactly, so a list of n items can scroll by (n - 3) * 100 units: 200
// for five items, 2700 for thirty.
constexpr float kWindow = 300;

// Tallies of the view's four notices, raised by the listeners that MakeList adds. Nothing resets
// them, so a test that builds a second list goes on counting from the first one's totals.
struct Counts {
  int started = 0, finished = 0, momentum = 0, stopped = 0;
};

// Tests build a list with MakeList, drive one finger through Down, MoveBy and Up, and read the
// panel's position back. The pointers and helpers refer to the list built last, so MakeList has to
// come before anything that uses panelObject_, panel_ or view_.
class UiScrollViewTest : public uitest::UiSceneTest {
 protected:
  // The base class has to set up first, because rootObject is read from it straight afterwards.
  void SetUp() override {
    UiSceneTest::SetUp();
    root_ = rootObject;
  }

  // A clipping panel whose view moves as told, with `count` items in a line along it (down for
  // vertical lists, right otherwise) under a holder object, each touchable and handing its drags on.
  ScrollView& MakeList(ScrollView::Movement movement, int count, SceneObject* parent = nullptr) {
    panelObject_ = &SceneObject::Create("Panel", parent ? parent : root_);
    panel_ = &panelObject_->AddComponent<ui::Panel>();
    panel_->setClipping(ui::Panel::Clipping::Clip);
    // The region is given as centre and size, so the window spans -150 to 150 on both axes around
    // the panel's origin.
    panel_->setBaseClipRegion({0, 0, kWindow, kWindow});
    view_ = &panelObject_->AddComponent<ScrollView>();
    view_->movement = movement;
    // The extra level between panel and items lets a test displace the content while the panel
    // stays where it is, as the reset test does.
    SceneObject& holder = SceneObject::Create("Grid", panelObject_);
    // Unrestricted lists run to the right as well; only Vertical ones run down.
    const bool down = movement == ScrollView::Movement::Vertical;
    // (300 - 100) / 2 = 100 is the centre of the first item. Its outer edge is then at 150, flush
    // with the window's edge.
    const float first = (kWindow - kItem) / 2;
    for (int i = 0; i < count; ++i) {
      SceneObject& item = SceneObject::Create("Item", &holder);
      const float along = kItem * static_cast<float>(i);
      // Down the list the centres are 100, 0, -100 and so on; to the right they are -100, 0, 100.
      // Either way item 1 sits in the middle of the window, which is where a press at the screen's
      // centre lands.
      item.transform().setLocalPosition(down ? Vector3{0, first - along, 0} : Vector3{-first + along, 0, 0});
      item.AddComponent<ui::Sprite>().SetDimensions(static_cast<int>(kItem), static_cast<int>(kItem));
      item.AddComponent<ui::TouchArea>();
      item.AddComponent<ui::DragScroll>();
      // Items are appended and never cleared here, so a test that builds a second list must empty
      // items_ itself or its indices will still point at the first list.
      items_.push_back(&item);
    }
    // The listeners write to the fixture through this. They are added before the first frame runs,
    // so a notice raised in that frame would be counted too.
    view_->onDragStarted.Add([this] { ++counts_.started; });
    view_->onDragFinished.Add([this] { ++counts_.finished; });
    view_->onMomentumMove.Add([this] { ++counts_.momentum; });
    view_->onStoppedMoving.Add([this] { ++counts_.stopped; });
    // One frame passes before the view is handed back, so tests measure a list that has already
    // been through an update.
    Step();
    return *view_;
  }

  // In pixels, and worked out at each call, since the drag cases change the resolution before they
  // press.
  Vector2 ScreenCenter() const { return {Screen::width() * 0.5f, Screen::height() * 0.5f}; }
  // Each finger helper ends with one frame, so every press, move and release gets a frame of its
  // own. The point is kept in finger_ so that later moves can be relative.
  void Down(Vector2 at) {
    finger_ = at;
    rt().input.FingerDown(0, at);
    Step();
  }
  // The distance is in pixels and is added to the last point, so a Down must come first. Moves add
  // up: two of 30 put the finger 60 pixels from the press.
  void MoveBy(Vector2 by) {
    finger_ += by;
    rt().input.FingerMove(0, finger_);
    Step();
  }
  // The finger lifts where it last was; finger_ keeps that point until the next Down replaces it.
  void Up() {
    rt().input.FingerUp(0);
    Step();
  }
  // Down at the screen's centre, `frames` equal moves adding up to `by` pixels, then up.
  void Swipe(Vector2 by, int frames) {
    Down(ScreenCenter());
    // 120 pixels over 3 frames makes three moves of 40. The split matters to a fling, since the
    // same distance over more frames is a slower finger.
    for (int i = 0; i < frames; ++i) MoveBy(by / static_cast<float>(frames));
    Up();
  }

  // The panel starts at zero, so this reads directly as the distance scrolled; positive y means
  // the content has moved up.
  Vector3 position() const { return panelObject_->transform().localPosition(); }
  // Both conditions are needed: a spring can still be pulling when no momentum is left. The spring
  // component may not exist at all, which counts as no spring. The comparison with zero is exact,
  // so the view has to clear its momentum fully, not just let it become tiny.
  bool Resting() const {
    const ui::SpringPanel* spring = panelObject_->GetComponent<ui::SpringPanel>();
    return view_->currentMomentum() == Vector3{} && !(spring && spring->enabled());
  }
  // The window's world corners: bottom left and top right.
  std::pair<Vector3, Vector3> WindowOnScreen() const {
    Vector3 bl, tr;
    panel_->worldClipBounds(bl, tr);
    return {bl, tr};
  }

  SceneObject* root_ = nullptr;
  SceneObject* panelObject_ = nullptr;
  ui::Panel* panel_ = nullptr;
  ScrollView* view_ = nullptr;
  // In list order: index 0 is the top or leftmost item, index 1 the one under the screen's centre
  // at the start.
  std::vector<SceneObject*> items_;
  Counts counts_;
  Vector2 finger_;
};

// The checks don't stop the test, so one failure still reports the other components.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- Dragging --------------------------------------------------------------------------------

struct DragCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the suite and use
  // only letters, digits or underscores.
  const char* name;
  ScrollView::Movement movement;
  int screenWidth, screenHeight;
  Vector2 finger;  // pixels
  Vector3 moved;   // UI units
};
// GoogleTest finds this by argument type and prints the case's name on failure in place of the
// struct's raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class UiScrollViewDragTest : public UiScrollViewTest, public testing::WithParamInterface<DragCase> {};

TEST_P(UiScrollViewDragTest, ContentFollowsTheFingerPastTheThresholdAndTheWindowStays) {
  const DragCase& c = GetParam();
  // The resolution has to be in place before the list is built and before ScreenCenter is read, or
  // the press would be aimed at the old screen's middle.
  Screen::SetResolution(c.screenWidth, c.screenHeight, true);
  ScrollView& view = MakeList(c.movement, 8);
  const auto window = WindowOnScreen();
  const Vector3 itemAt = items_[1]->transform().position();

  Down(ScreenCenter());
  MoveBy(c.finger * 0.3f);  // still under the drag threshold
  ExpectNear(position(), {}, 1e-4f);
  EXPECT_EQ(counts_.started, 0);
  MoveBy(c.finger * 0.3f);
  // The three moves add up to the whole of c.finger: 0.3 + 0.3 + 0.4.
  MoveBy(c.finger * 0.4f);

  EXPECT_TRUE(view.isDragging());
  // The travel made before the drag began is not lost. In the vertical case 33 of the 110 pixels
  // came before it, yet the panel ends at 110 and not at 77.
  ExpectNear(position(), c.moved, 1e-3f);
  ExpectNear(items_[1]->transform().position(), itemAt + c.moved, 1e-3f);
  // The clip offset runs opposite to the panel. With the panel 110 up and the offset at -110 the
  // two cancel, which is what holds the window still on screen while the content moves.
  const Vector2 offset = panel_->clipOffset();
  EXPECT_NEAR(offset.x, -c.moved.x, 1e-3f);
  EXPECT_NEAR(offset.y, -c.moved.y, 1e-3f);
  ExpectNear(WindowOnScreen().first, window.first, 1e-3f);
  ExpectNear(WindowOnScreen().second, window.second, 1e-3f);
  EXPECT_EQ(counts_.started, 1);
  // The finished notice belongs to the release, and the finger is still down here.
  EXPECT_EQ(counts_.finished, 0);
}

// On a 720 by 1280 screen one pixel is one unit. The one-axis cases also carry 25 pixels across
// their axis, which must leave no trace in the result, while Unrestricted keeps both parts.
INSTANTIATE_TEST_SUITE_P(
    Lists, UiScrollViewDragTest,
    testing::Values(DragCase{"Vertical", ScrollView::Movement::Vertical, 720, 1280, {25, 110}, {0, 110, 0}},
                    DragCase{"Horizontal", ScrollView::Movement::Horizontal, 720, 1280, {-110, 25}, {-110, 0, 0}},
                    DragCase{"Unrestricted", ScrollView::Movement::Unrestricted, 720, 1280, {-80, 90}, {-80, 90, 0}},
                    // Half the pixels for the same 1280 units: each pixel is two units.
                    DragCase{"SmallScreen", ScrollView::Movement::Vertical, 360, 640, {0, 90}, {0, 180, 0}}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(UiScrollViewTest, DragNoticesComeOncePerDragAndNotForTaps) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 8);
  Swipe({0, 120}, 3);
  // Two moves of 30 pixels make a drag although 30 pixels in all do not, as the wobble below
  // shows: the threshold looks at the travel since the press, not at a single move.
  Swipe({0, -60}, 2);
  EXPECT_EQ(counts_.started, 2);
  EXPECT_EQ(counts_.finished, 2);

  // A tap, and a wobble under the threshold, are no drags.
  Swipe({0, 0}, 1);
  Swipe({0, 30}, 3);
  EXPECT_EQ(counts_.started, 2);
  EXPECT_EQ(counts_.finished, 2);
  EXPECT_FALSE(view.isDragging());
}

TEST_F(UiScrollViewTest, FingerHeldStillBeforeLiftingLeavesNoGlide) {
  // Thirty items leave 2700 units of scroll, so a drag of 180 stays far from the ends and no
  // spring can blur the result.
  MakeList(ScrollView::Movement::Vertical, 30);
  Down(ScreenCenter());
  for (int i = 0; i < 6; ++i) MoveBy({0, 30});
  Step(60);  // held still for a second
  // Read before the finger lifts, so any speed left over from the drag would show up as a
  // difference after the release.
  const float held = position().y;
  Up();
  Step(120);
  EXPECT_NEAR(position().y, held, 0.05f);
}

// --- Momentum --------------------------------------------------------------------------------

TEST_F(UiScrollViewTest, FlingGlidesOnAfterReleaseThenStops) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 30);
  Down(ScreenCenter());
  for (int i = 0; i < 6; ++i) MoveBy({0, 30});
  // Taken with the finger still down, so the distance measured later is what the list covers by
  // itself.
  const float dragged = position().y;
  Up();
  // The momentum has the sign of the drag: an upward fling gives a positive y.
  EXPECT_GT(view.currentMomentum().y, 0);
  // The drag is finished at the release, while the list is still gliding; onStoppedMoving comes
  // later and marks the real end.
  EXPECT_EQ(counts_.finished, 1);

  // Up to 600 frames are allowed. This is an ASSERT because the resting position read next means
  // nothing if the list never stops.
  ASSERT_TRUE(StepUntil([&] { return counts_.stopped > 0; }, 600));
  const float rest = position().y;
  EXPECT_GT(rest - dragged, 30) << "carries on for more than a frame's worth of the fling";
  // onMomentumMove repeats while the list glides, unlike the other three notices, which come once
  // per drag here.
  EXPECT_GT(counts_.momentum, 10);
  EXPECT_EQ(view.currentMomentum(), Vector3{});
  Step(30);
  // Compared exactly: after the stopped notice the panel may not creep at all.
  EXPECT_EQ(position().y, rest);
  EXPECT_EQ(counts_.stopped, 1);
  EXPECT_EQ(view.currentMomentum().x, 0);
}

TEST_F(UiScrollViewTest, PressCatchesAGlidingList) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 30);
  Swipe({0, 180}, 6);
  // A few frames of gliding, so that the press meets a list that is really in motion.
  Step(3);
  Down(ScreenCenter());
  // The press alone clears the momentum, with no move needed.
  EXPECT_EQ(view.currentMomentum(), Vector3{});
  const float caught = position().y;
  Step(30);
  EXPECT_EQ(position().y, caught);
  // Lifting a finger that only caught the list must not give the old glide back.
  Up();
  Step(30);
  EXPECT_EQ(position().y, caught);
}

struct GlideCase {
  const char* name;
  // Seconds per frame, handed to Step as the length of each frame.
  double frame;
  // Scale of game time; 0 stands for a paused game.
  double timeScale;
};
void PrintTo(const GlideCase& c, std::ostream* os) { *os << c.name; }

class UiScrollViewGlideTest : public UiScrollViewTest, public testing::WithParamInterface<GlideCase> {};

// The glide runs on real time, so neither the frame rate nor a stopped game changes where it ends.
TEST_P(UiScrollViewGlideTest, GlideCoversTheSameDistance) {
  const GlideCase& c = GetParam();
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 30);
  view.MoveRelative({0, 1000, 0});  // mid-list, far from either end
  Time::setTimeScale(static_cast<float>(c.timeScale));
  // The momentum is set directly, so the outcome depends on the fading alone and not on how a
  // finger's speed is sampled at each frame rate.
  view.setCurrentMomentum({0, 3, 0});
  // Rounded, not truncated: a quotient that came out just below 15 for half a second at 30 frames
  // per second would otherwise lose a whole frame.
  const auto framesFor = [&](double seconds) { return static_cast<int>(std::lround(seconds / c.frame)); };
  // Momentum 3 fades at 9 per second: 20 units in all, 20 * (1 - e^-4.5) of them in half a second.
  Step(framesFor(0.5), c.frame);
  // e^-4.5 is about 0.011, so some 19.78 of the 20 units are covered by now.
  EXPECT_NEAR(position().y - 1000, 20 * (1 - std::exp(-4.5f)), 0.02f);
  // Two seconds in all: what remains is 20 * e^-18, far below the tolerance.
  Step(framesFor(1.5), c.frame);
  EXPECT_NEAR(position().y - 1000, 20, 0.02f);
  // Fading by a share never reaches zero by itself, so an exact zero shows that the view cuts off
  // the tiny remainder.
  EXPECT_EQ(view.currentMomentum(), Vector3{});
}

// Half a second is 30, 15, 72 and 30 frames in these cases, and all of them must end at the same
// distance.
INSTANTIATE_TEST_SUITE_P(Clocks, UiScrollViewGlideTest,
                         testing::Values(GlideCase{"At60", 1.0 / 60, 1}, GlideCase{"At30", 1.0 / 30, 1},
                                         GlideCase{"At144", 1.0 / 144, 1}, GlideCase{"TimeStopped", 1.0 / 60, 0}),
                         [](const testing::TestParamInfo<GlideCase>& info) { return std::string(info.param.name); });

TEST_F(UiScrollViewTest, FlingWithTheGameStoppedGlidesAsFar) {
  // One glide length per run, compared after the loop.
  float glide[2] = {};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "time running" : "time stopped");
    // The first list has to go before the second is built in the same place, or touches could land
    // on the old items. items_ is emptied because MakeList only appends and its pointers would
    // refer to destroyed objects.
    if (run == 1) {
      Destroy(*panelObject_);
      Step();
      items_.clear();
    }
    Time::setTimeScale(run == 0 ? 1.0f : 0.0f);
    MakeList(ScrollView::Movement::Vertical, 30);
    Down(ScreenCenter());
    for (int i = 0; i < 6; ++i) MoveBy({0, 30});
    Up();
    const float released = position().y;
    // Waits on Resting and not on counts_.stopped, which is already above zero from the first run
    // and would end the second wait at once.
    ASSERT_TRUE(StepUntil([&] { return Resting(); }, 600));
    glide[run] = position().y - released;
  }
  // Makes sure there was a glide to compare; two lists that never moved would also agree with each
  // other.
  EXPECT_GT(glide[0], 30);
  EXPECT_NEAR(glide[1], glide[0], 1e-3f);
}

// --- Bounds ----------------------------------------------------------------------------------

struct EndCase {
  const char* name;
  float finger;  // pixels up (content moves with it)
  float rest;    // where the spring leaves the panel
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class UiScrollViewSpringTest : public UiScrollViewTest, public testing::WithParamInterface<EndCase> {};

// Five items in a three-item window: the content may sit from 0 (top) to 200 (bottom) units up.
TEST_P(UiScrollViewSpringTest, DraggedPastAnEndSpringsBackInside) {
  const EndCase& c = GetParam();
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5);
  Down(ScreenCenter());
  // Four equal moves: -30 pixels each past the top, 82.5 each past the bottom.
  for (int i = 0; i < 4; ++i) MoveBy({0, c.finger / 4});
  // With the finger down the ends don't hold the content: the bottom case reaches 330, which is
  // 130 beyond the last allowed position.
  EXPECT_NEAR(position().y, c.finger, 1e-3f) << "follows the finger past the end";
  Up();
  EXPECT_EQ(counts_.finished, 1);

  ASSERT_TRUE(StepUntil([&] { return counts_.stopped > 0; }, 600));
  EXPECT_TRUE(Resting()) << "stops only once the spring is done";
  EXPECT_NEAR(position().y, c.rest, 1e-3f);
  // The spring has to move the clip offset along with the panel, or the window would drift off its
  // place on screen during the way back.
  EXPECT_NEAR(panel_->clipOffset().y, -c.rest, 1e-3f);
  // False means there was nothing to pull back, so the spring's landing place agrees with the
  // view's own idea of its bounds.
  EXPECT_FALSE(view.RestrictWithinBounds(true));
  Step(30);
  // Half a second later there is still one notice: the end of the fling and the end of the spring
  // are not told separately.
  EXPECT_EQ(counts_.stopped, 1);
}

// A list pulled 120 down returns to 0, its top; one pushed 330 up returns to 200, its bottom.
INSTANTIATE_TEST_SUITE_P(Ends, UiScrollViewSpringTest,
                         testing::Values(EndCase{"PastTheTop", -120, 0}, EndCase{"PastTheBottom", 330, 200}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(UiScrollViewTest, WithoutSpringTheContentStopsAtTheEnds) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5);
  // With this effect the ends are hard: the content is held while the finger is still down and not
  // pulled back after the release.
  view.dragEffect = ScrollView::DragEffect::Momentum;
  Down(ScreenCenter());
  MoveBy({0, -60});
  // The list is already at its top, so a drag of 60 down has nowhere to go.
  EXPECT_NEAR(position().y, 0, 1e-4f);
  MoveBy({0, 150});
  MoveBy({0, 150});
  // The finger ends 240 above the press (-60 + 150 + 150), more than the 200 available, so the
  // panel stops at 200.
  EXPECT_NEAR(position().y, 200, 1e-3f);
  Up();
  Step(120);
  EXPECT_NEAR(position().y, 200, 1e-3f);
  // No spring was ever begun on this panel, so the component was never added to it.
  EXPECT_EQ(panelObject_->GetComponent<ui::SpringPanel>(), nullptr);
}

// What a centring helper does: on drag-finished it takes the momentum and springs the panel to its
// own choice, which must win over the view's own pull back.
TEST_F(UiScrollViewTest, DragFinishedListenerMayTakeOverTheLanding) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5);
  // The listener runs in the course of the release. It clears the momentum before it begins the
  // spring, so no glide is left to work against the chosen target.
  view.onDragFinished.Add([&] {
    view.setCurrentMomentum({});
    ui::SpringPanel::Begin(*panelObject_, {0, 100, 0}, 8);
  });
  Swipe({0, -120}, 4);  // past the top: the view alone would settle at 0
  ASSERT_TRUE(StepUntil([&] { return counts_.stopped > 0; }, 600));
  // 100 lies within the allowed 0 to 200, so the view has no reason to move the panel on from
  // there.
  EXPECT_NEAR(position().y, 100, 1e-3f);
  EXPECT_NEAR(panel_->clipOffset().y, -100, 1e-3f);
}

struct FitCase {
  const char* name;
  bool disableDragIfFits;
  // Whether a drag of 100 pixels shifts the panel and is reported by notices.
  bool moves;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class UiScrollViewFitTest : public UiScrollViewTest, public testing::WithParamInterface<FitCase> {};

TEST_P(UiScrollViewFitTest, ShortContentRestsAtTheTop) {
  const FitCase& c = GetParam();
  // Two items are 200 units tall and fit in the 300-unit window with 100 to spare.
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 2);
  view.disableDragIfFits = c.disableDragIfFits;
  Down(ScreenCenter());
  MoveBy({0, 50});
  MoveBy({0, 50});
  // Compared with exact zero: an ignored drag may not shift the panel even slightly.
  EXPECT_EQ(position().y != 0, c.moves);
  EXPECT_EQ(counts_.started, c.moves ? 1 : 0);
  Up();
  ASSERT_TRUE(StepUntil([&] { return Resting(); }, 600));
  // Short content settles with its top at the window's top, neither centred nor at the bottom,
  // whether or not it was dragged.
  EXPECT_NEAR(position().y, 0, 1e-3f);
  // A drag that never started must not report an end either.
  EXPECT_EQ(counts_.finished, c.moves ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, UiScrollViewFitTest,
                         testing::Values(FitCase{"DragsAnyway", false, true}, FitCase{"IgnoresDrags", true, false}),
                         [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(UiScrollViewTest, BoundsCoverTheEnabledWidgetsInThePanelsSpace) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5);
  view.MoveRelative({0, 70, 0});  // the panel's own space moves with it
  Bounds b = view.bounds();
  // The centres run from 100 down to -300, and half an item on each side gives 150 and -350. The
  // shift of 70 must not appear, because the panel's own space moves along with it.
  ExpectNear(b.Min(), {-50, -350, 0}, 1e-3f);
  ExpectNear(b.Max(), {50, 150, 0}, 1e-3f);
  // The two ways of hiding an item must both count: an inactive object at the bottom raises the
  // lower edge to -250, and a disabled sprite at the top brings the upper edge down to 50.
  items_[4]->SetActive(false);
  items_[0]->GetComponent<ui::Sprite>()->setEnabled(false);
  b = view.bounds();
  ExpectNear(b.Min(), {-50, -250, 0}, 1e-3f);
  ExpectNear(b.Max(), {50, 50, 0}, 1e-3f);
}

// --- Moving by code --------------------------------------------------------------------------

TEST_F(UiScrollViewTest, RelativeMoveShiftsTheContentUnderAStillWindow) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5);
  const auto window = WindowOnScreen();
  const Vector3 itemAt = items_[0]->transform().position();
  // No frame is stepped in this test, so position, clip offset and window must all be right as
  // soon as the call returns.
  view.MoveRelative({0, 40, 0});
  ExpectNear(position(), {0, 40, 0}, 1e-4f);
  EXPECT_NEAR(panel_->clipOffset().y, -40, 1e-4f);
  ExpectNear(items_[0]->transform().position(), itemAt + Vector3{0, 40, 0}, 1e-4f);
  ExpectNear(WindowOnScreen().first, window.first, 1e-4f);
  ExpectNear(WindowOnScreen().second, window.second, 1e-4f);
}

TEST_F(UiScrollViewTest, AbsoluteMoveIsInWorldUnitsUnderAScaledParent) {
  SceneObject& scaled = SceneObject::Create("Scaled", root_);
  scaled.transform().setLocalScale({2, 2, 2});
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5, &scaled);
  const Vector3 itemAt = items_[0]->transform().position();
  // Under a parent scaled by 2, 40 world units are 20 of the panel's own, hence the clip offset of
  // -20 below.
  view.MoveAbsolute({0, 40, 0});
  ExpectNear(items_[0]->transform().position(), itemAt + Vector3{0, 40, 0}, 1e-3f);
  EXPECT_NEAR(panel_->clipOffset().y, -20, 1e-3f);
}

TEST_F(UiScrollViewTest, DragUnderAScaledParentStillFollowsTheFinger) {
  SceneObject& scaled = SceneObject::Create("Scaled", root_);
  scaled.transform().setLocalScale({0.5f, 0.5f, 0.5f});
  // At half scale the twelve items leave 900 local units of scroll, which is 450 on screen, so the
  // drag of 100 stays inside the bounds.
  MakeList(ScrollView::Movement::Vertical, 12, &scaled);
  const Vector3 itemAt = items_[1]->transform().position();
  // Item 1 is only 50 units tall on screen here; 10 pixels above its centre is still on it.
  Down(ScreenCenter() + Vector2{0, 10});
  MoveBy({0, 50});
  MoveBy({0, 50});
  // The content keeps pace with the finger in world units, so the panel itself has to travel 200
  // of its local units for these 100.
  ExpectNear(items_[1]->transform().position(), itemAt + Vector3{0, 100, 0}, 1e-3f);
}

struct ResetCase {
  const char* name;
  ScrollView::Movement movement;
  bool x, y;  // which edges are put in place
};
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class UiScrollViewResetTest : public UiScrollViewTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(UiScrollViewResetTest, ResetPutsTheContentsStartAtTheWindows) {
  const ResetCase& c = GetParam();
  ScrollView& view = MakeList(c.movement, 6);
  // Content out of place on both axes, as a layout might leave it.
  panelObject_->FindChild("Grid")->transform().setLocalPosition({70, -230, 0});
  view.ResetPosition();
  // Bounds and clip region are both in the panel's space, so their edges compare directly. In the
  // vertical case the content's top is at 150 - 230 = -80 there, and the reset must bring the
  // window's top edge to -80 as well.
  const Bounds b = view.bounds();
  const Vector4 clip = panel_->finalClipRegion();
  // The region holds its centre in x and y and its size in z and w, so the edges are half a size
  // away from the centre.
  const float left = clip.x - clip.z / 2, top = clip.y + clip.w / 2;
  // An axis the view does not move along is left as it was.
  EXPECT_NEAR(c.x ? b.Min().x : position().x, c.x ? left : 0, 1e-3f);
  EXPECT_NEAR(c.y ? b.Max().y : position().y, c.y ? top : 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Lists, UiScrollViewResetTest,
                         testing::Values(ResetCase{"Vertical", ScrollView::Movement::Vertical, false, true},
                                         ResetCase{"Horizontal", ScrollView::Movement::Horizontal, true, false},
                                         ResetCase{"Unrestricted", ScrollView::Movement::Unrestricted, true, true}),
                         [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(UiScrollViewTest, ScrollBarShowsTheShareInViewAndHowFarAlong) {
  ScrollView& view = MakeList(ScrollView::Movement::Vertical, 5);
  SceneObject& barObject = SceneObject::Create("Bar", root_);
  auto& track = SceneObject::Create("Track", &barObject).AddComponent<ui::Sprite>();
  track.SetDimensions(10, 300);
  auto& thumb = SceneObject::Create("Thumb", &barObject).AddComponent<ui::Sprite>();
  auto& bar = barObject.AddComponent<ui::ScrollBar>();
  bar.fillDirection = ui::ProgressBar::FillDirection::TopToBottom;
  bar.backgroundWidget = &track;
  bar.setForegroundWidget(&thumb);
  view.verticalScrollBar = &bar;

  // The bar was attached after the list had been built, so it is refreshed by hand once; the later
  // checks rely on the view doing it as it moves.
  view.UpdateScrollbars();
  // 300 units of window over 500 units of content.
  EXPECT_NEAR(bar.barSize(), 0.6f, 1e-4f);
  EXPECT_NEAR(bar.value(), 0, 1e-4f);
  view.MoveRelative({0, 100, 0});
  // 100 of the 200 units of scroll, so halfway.
  EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
  view.MoveRelative({0, 100, 0});
  EXPECT_NEAR(bar.value(), 1, 1e-4f);
  EXPECT_NEAR(bar.barSize(), 0.6f, 1e-4f);

  // Dragged 60 past the bottom end: less of the content is in view.
  Down(ScreenCenter());
  MoveBy({0, 30});
  MoveBy({0, 30});
  // With 60 units of empty space at the bottom only 240 of the 500 units of content are in view:
  // 240 / 500 = 0.48.
  EXPECT_NEAR(bar.barSize(), 0.48f, 1e-3f);
  // The value stays within its range while the content is past the end; only the thumb's size
  // tells of the overshoot.
  EXPECT_NEAR(bar.value(), 1, 1e-4f);
  Up();
  ASSERT_TRUE(StepUntil([&] { return counts_.stopped > 0; }, 600));
  EXPECT_NEAR(bar.barSize(), 0.6f, 1e-3f);
}

// --- Robustness and cost ---------------------------------------------------------------------

TEST_F(UiScrollViewTest, ItemGoneMidDragLetsTheContentGo) {
  MakeList(ScrollView::Movement::Vertical, 5);
  // The press lands on item 1, the one that is destroyed below.
  Down(ScreenCenter());
  MoveBy({0, -60});
  MoveBy({0, -60});
  // Checks that the list is really held past its top; otherwise the return to 0 would prove
  // nothing.
  ASSERT_LT(position().y, -100);
  Destroy(*items_[1]);  // the pressed item: its release never comes
  // Up is never called: the view has to notice by itself that the drag is over and start the
  // spring.
  ASSERT_TRUE(StepUntil([&] { return counts_.stopped > 0; }, 600));
  EXPECT_NEAR(position().y, 0, 1e-3f);
  // Listeners still get their one finished notice, so whatever they began on the start notice can
  // be ended.
  EXPECT_EQ(counts_.finished, 1);
}

TEST_F(UiScrollViewTest, SteadyDragAndGlideFramesAllocateNothing) {
  MakeList(ScrollView::Movement::Vertical, 30);
  Down(ScreenCenter());
  // These two moves get the drag going before the count begins, so one-time work at its start is
  // not charged to the steady frames.
  MoveBy({0, 50});
  MoveBy({0, 20});
  testsupport::AllocationScope scope;
  for (int i = 0; i < 5; ++i) MoveBy({0, 20});
  // The release and the first frames of the glide fall inside the counted stretch too.
  Up();
  Step(20);
  EXPECT_EQ(scope.Count(), 0u);
  // Shows that the glide did run within these frames; an idle list would also allocate nothing.
  EXPECT_GT(counts_.momentum, 10);
}

}  // namespace
