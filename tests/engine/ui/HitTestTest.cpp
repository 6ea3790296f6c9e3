// UI toolkit: what a touch lands on (draw order, skipped areas, clipping, the 3D world) and what the
// game learns of it, clicks and drags, the root's virtual screen, the draw list, steady frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Colliders.h"
#include "engine/Physics.h"
#include "support/AllocationCounter.h"
#include "UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using uitest::NoticeLog;

namespace {

// Hit asks the toolkit what lies under a screen point without putting a finger down, so a check of
// position leaves no notices behind. Null means that neither a touch area nor an answering
// collider is there.
class UiHitTest : public uitest::UiSceneTest {
 protected:
  SceneObject* Hit(Vector2 p) { return ui().Raycast(p).object; }
};

// Screen and clip rectangles come out of float transforms and a camera projection, so each side is
// compared within a thousandth of a pixel instead of exactly.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// --- What a press lands on -------------------------------------------------------------------

struct StackCase {
  const char* name;
  // Panel depth and widget depth are given for both widgets, since either can decide. The making
  // order is fixed by the test body and settles the ties.
  int firstPanel, firstDepth;    // made first
  int secondPanel, secondDepth;  // made second, over the same spot
  const char* expected;
};

// The first widget covers -50..50 and the second -40..60 on both axes, so the press at (20, 20)
// lies on both and only depth and making order can decide. In the first case panel depth 2 wins
// over 1 although the widget depths are 0 against 50.
TEST_F(UiHitTest, PressReachesTheTopMostAreaByPanelDepthThenWidgetDepthThenLaterMade) {
  const StackCase cases[] = {
      {"panel depth beats widget depth", 2, 0, 1, 50, "first"},
      {"widget depth within equal panel depths", 1, 5, 1, 2, "first"},
      {"higher widget depth made later", 0, 1, 0, 3, "second"},
      {"a tie goes to the later made", 3, 4, 3, 4, "second"},
  };
  int n = 0;
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tag = std::to_string(n++);
    Panel& p1 = MakePanel("p1-" + tag, c.firstPanel);
    Widget& first = MakeWidget("first", 0, 0, 100, 100, c.firstDepth, &p1.object());
    Panel& p2 = MakePanel("p2-" + tag, c.secondPanel);
    Widget& second = MakeWidget("second", 10, 10, 100, 100, c.secondDepth, &p2.object());
    Log(first.object(), "first");
    Log(second.object(), "second");
    notices.clear();
    Press(At(20, 20));
    // The whole log is compared, so a single notice to the covered widget would fail the case too.
    // A press is heard before the selection it causes.
    EXPECT_EQ(notices, (std::vector<std::string>{std::string(c.expected) + " press", std::string(c.expected) + " select"}));
    Lift();
    // Out of the way for the next case.
    p1.object().SetActive(false);
    p2.object().SetActive(false);
  }
}

// Each case first proves that the upper widget is hit and then that taking it away uncovers the
// lower one. Without the first check, a widget that was never touchable would pass.
TEST_F(UiHitTest, AnAreaThatCannotBeTouchedLetsThePressReachWhatIsBelow) {
  struct Case {
    const char* name;
    void (*disable)(Widget& top);
  };
  const Case cases[] = {
      {"touch area disabled", [](Widget& top) { top.GetComponent<TouchArea>()->setEnabled(false); }},
      {"object inactive", [](Widget& top) { top.object().SetActive(false); }},
      {"parent inactive", [](Widget& top) { top.object().parent()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& holder = SceneObject::Create(std::string("holder ") + c.name, rootObject);
    Widget& below = MakeWidget("below", 0, 0, 200, 200, 1, &holder);
    // Only the upper widget hangs below this extra parent. Switching the parent off therefore
    // leaves the lower widget, a direct child of the holder, active and able to take the touch.
    SceneObject& parent = SceneObject::Create("parent", &holder);
    Widget& top = MakeWidget("top", 0, 0, 100, 100, 9, &parent);
    EXPECT_EQ(Hit(At(0, 0)), &top.object());
    c.disable(top);
    EXPECT_EQ(Hit(At(0, 0)), &below.object());
    // The holder takes both widgets of the case with it, so the next case starts with nothing at
    // the centre.
    holder.SetActive(false);
  }
}

// Switched off and on again, an area takes touches and its widget is drawn again, whichever place
// it had in the toolkit's lists (the last one counted among them).
TEST_F(UiHitTest, AnAreaSwitchedOffAndOnAgainTakesTouchesAgain) {
  Widget& first = MakeWidget("first", -200, 0, 100, 100);
  Widget& last = MakeWidget("last", 200, 0, 100, 100);
  // The count is taken as a base instead of a fixed number, so widgets that the scene itself may
  // hold do not matter.
  const std::size_t widgets = ui().widgetCount();
  // The last made widget is switched first, then the first made, then the last made again, so the
  // lists are also tried after an earlier removal and return may have changed their order.
  for (Widget* widget : {&last, &first, &last}) {
    SCOPED_TRACE(widget->object().name());
    const Vector2 at = At(widget->transform().localPosition().x, 0);
    TouchArea& area = *widget->GetComponent<TouchArea>();
    area.setEnabled(false);
    EXPECT_EQ(Hit(at), nullptr);
    area.setEnabled(true);
    EXPECT_EQ(Hit(at), &widget->object());
    // The area and the widget are switched separately: the area decides what a touch hits, while
    // the widget is what the toolkit's count follows. Each must leave and come back without the
    // other.
    widget->setEnabled(false);
    EXPECT_EQ(ui().widgetCount(), widgets - 1);
    widget->setEnabled(true);
    EXPECT_EQ(ui().widgetCount(), widgets);
  }
}

TEST_F(UiHitTest, ClippingPanelStopsTouchesOutsideItsWindow) {
  // The background lies under the whole window and beyond it, so a touch that the clipping rejects
  // shows up as a hit on a named object and not merely as nothing.
  Widget& background = MakeWidget("background", 0, 0, 700, 1200, 0);
  Panel& list = MakePanel("list", 1, 100, 0);
  list.setClipping(Panel::Clipping::Clip);
  list.setBaseClipRegion({0, 0, 200, 100});  // x 0..200, y -50..50 around the root's origin
  // The panel stands at x 100, so the row's centre is at the root's origin and it covers x
  // -200..200. It is wider than the window on the left, which gives touches on the row but outside
  // the window.
  Widget& row = MakeWidget("row", -100, 0, 400, 80, 0, &list.object());
  EXPECT_EQ(Hit(At(50, 0)), &row.object());
  EXPECT_EQ(Hit(At(190, 30)), &row.object());
  EXPECT_EQ(Hit(At(-50, 0)), &background.object());  // on the row, left of the window
  // A scrolled window moves with its offset while the content stays.
  list.setClipOffset({-100, 0});
  // The window now covers x -100..100. The point at -50 has come into it and the one at 150 has
  // left it, though the row lies under both as before.
  EXPECT_EQ(Hit(At(-50, 0)), &row.object());
  EXPECT_EQ(Hit(At(150, 0)), &background.object());
}

// The flag is settled when the finger comes down and kept through every later phase. Were it
// worked out anew each frame, a finger sliding off a button would suddenly start to steer the
// game.
TEST_F(UiHitTest, TouchOnAWidgetIsOverUIForItsWholeLifeAndOneOnNothingNever) {
  MakeWidget("button", 0, 0, 100, 100);
  struct Case {
    const char* name;
    Vector2 down, moveTo;
    bool overUI;
  };
  const Case cases[] = {
      {"down on the widget, then off it", At(0, 0), At(300, 500), true},
      {"down on nothing, then onto the widget", At(300, 500), At(0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InputState& in = rt().input;
    Press(c.down);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).overUI, c.overUI);
    MoveTo(c.moveTo);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).overUI, c.overUI);
    // A frame without movement turns the phase to Stationary, which must not reset the flag.
    Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(0).overUI, c.overUI);
    Lift();
    // A lifted finger can still be read for the frame in which it ended, with its flag intact, and
    // is gone from the list one frame later.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).overUI, c.overUI);
    Step();
    EXPECT_EQ(in.touchCount(), 0);
  }
  // The next finger starts afresh.
  Press(At(300, 500));
  EXPECT_FALSE(rt().input.GetTouch(0).overUI);
  // A finger that came down on nothing leaves the toolkit with no press to follow, even while it
  // is still held.
  EXPECT_FALSE(ui().isPressing());
  Lift();
}

TEST_F(UiHitTest, PressOnNothingHeardByNoOneAndDeselects) {
  Widget& field = MakeWidget("field", 0, 0, 100, 100);
  Log(field.object(), "field");
  Tap(At(0, 0));
  EXPECT_EQ(ui().selectedObject(), &field.object());
  // The first tap's own notices are dropped here, so the comparison below holds only what the tap
  // on empty space causes: the field loses the selection and hears nothing else.
  notices.clear();
  Tap(At(300, 500));
  EXPECT_EQ(notices, (std::vector<std::string>{"field deselect"}));
  EXPECT_EQ(ui().selectedObject(), nullptr);
}

// --- Clicks and drags ------------------------------------------------------------------------

TEST_F(UiHitTest, ClickOnlyWhenReleasedWithinTheClickThresholdOnTheSameObject) {
  // The first widget covers x -100..100 and the second 150..350. A move of 90 thus stays on the
  // first, while one of 250 ends at the middle of the second.
  Widget& a = MakeWidget("a", 0, 0, 200, 200);
  Widget& b = MakeWidget("b", 250, 0, 200, 200);
  Log(a.object(), "a");
  Log(b.object(), "b");
  struct Case {
    const char* name;
    float clickThreshold;
    std::vector<Vector2> moves;  // pixels from the press, a frame each
    bool clicks;
  };
  // The move (25, 25) is about 35.4 pixels long and stays below 40, while (41, 0) is past it.
  // Going 60 away and back ends at distance 0 and still gives no click, so passing the threshold
  // once spoils the click for the rest of the press.
  const Case cases[] = {
      {"still", 40, {}, true},
      {"within the threshold", 40, {{25, 25}}, true},
      {"just past the threshold", 40, {{41, 0}}, false},
      {"past it and back again", 40, {{60, 0}, {0, 0}}, false},
      {"a wide threshold, but released on another object", 1000, {{250, 0}}, false},
      {"a wide threshold, released on the same object", 1000, {{90, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eventCamera->touchClickThreshold = c.clickThreshold;
    // No move here is longer than 250 pixels, so this threshold keeps drag notices out of the
    // expected lists.
    eventCamera->touchDragThreshold = 1000;
    // The selection is cleared so that every case's press selects the widget again. It has to come
    // before the log is emptied, or a deselect notice caused by it would stand in front of the
    // expected ones.
    ui().setSelectedObject(nullptr);
    notices.clear();
    Press(At(0, 0));
    for (Vector2 m : c.moves) MoveTo(At(m.x, m.y));
    Lift();
    std::vector<std::string> expected{"a press", "a select", "a release"};
    if (c.clicks) expected.push_back("a click");
    EXPECT_EQ(notices, expected);
    Step(30);  // no double click with the next case
  }
}

TEST_F(UiHitTest, DragStartsPastTheDragThresholdWithTheWholeWayThenEachMove) {
  Widget& a = MakeWidget("a", 0, 0, 300, 300);
  Log(a.object(), "a");
  Press(At(0, 0));
  MoveTo(At(30, 0));  // within the 40 pixels
  EXPECT_EQ(notices, (std::vector<std::string>{"a press", "a select"}));
  // The first drag reports 50,0, the way from the press, and not the 20 pixels since the last
  // frame, so the content catches up with the finger. The next one reports just its own step,
  // 0,12.
  MoveTo(At(50, 0));
  MoveTo(At(50, 12));
  Lift();
  // The drag ends before the release is heard, and no click follows because the finger went too
  // far.
  EXPECT_EQ(notices, (std::vector<std::string>{"a press", "a select", "a drag-start", "a drag 50,0", "a drag 0,12",
                                               "a drag-end", "a release"}));
  // The position of the last touch can still be read after the finger has been lifted.
  EXPECT_EQ(ui().currentTouchPosition(), At(50, 12));
}

TEST_F(UiHitTest, SecondClickSoonOnTheSameObjectIsADoubleClick) {
  Widget& a = MakeWidget("a", 0, 0, 100, 100);
  Log(a.object(), "a");
  Tap(At(0, 0));
  Tap(At(0, 0));  // two frames later
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "a double-click"), 1);
  notices.clear();
  // Thirty quiet frames let the time for a double click run out, so the third tap counts as a
  // first click again.
  Step(30);
  Tap(At(0, 0));
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "a double-click"), 0);
}

// The notice goes out while the toolkit is still working through the frame's touches. It must
// therefore cope with the pressed object vanishing under it, and the second finger's press must
// still be delivered.
TEST_F(UiHitTest, HandlerThatDestroysItsOwnObjectDuringThePressBreaksNothingElse) {
  struct Case {
    const char* name;
    void (*act)(SceneObject& self);
  };
  const Case cases[] = {
      {"destroyed at once", [](SceneObject& self) { DestroyImmediate(self); }},
      {"destroyed at the end of the frame", [](SceneObject& self) { Destroy(self); }},
      {"deactivated", [](SceneObject& self) { self.SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Widget& other = MakeWidget("other", 200, 0, 100, 100);
    Widget& doomed = MakeWidget("doomed", 0, 0, 100, 100);
    Log(other.object(), "other");
    NoticeLog& killer = Log(doomed.object(), "doomed");
    SceneObject* self = &doomed.object();
    killer.action = [self, act = c.act](const std::string& notice) {
      // Acting on the press alone means that the object is already gone or inactive when the
      // finger is lifted, which is where a kept pointer to it would be used.
      if (notice == "press") act(*self);
    };
    notices.clear();
    // A second finger lands on the other widget in the same frame.
    rt().input.FingerDown(0, At(0, 0));
    rt().input.FingerDown(1, At(200, 0));
    Step();
    // Both fingers were on the UI, whatever became of what they landed on.
    EXPECT_TRUE(rt().input.GetTouch(0).overUI);
    EXPECT_TRUE(rt().input.GetTouch(1).overUI);
    rt().input.FingerUp(0);
    rt().input.FingerUp(1);
    Step();
    EXPECT_EQ(notices.front(), "doomed press");
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "other press"), 1);
    // The other widget gets its full press and click in the same two frames, while the doomed one
    // gets no click in any of the three cases, even if it was merely deactivated.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "other click"), 1);
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "doomed click"), 0);
    EXPECT_FALSE(ui().isPressing());
    // The wait keeps this tap from being joined to the click before it. The tap itself shows that
    // no half-finished press is left to block later touches.
    Step(30);
    Tap(At(200, 0));
    EXPECT_EQ(notices.back(), "other click");
    other.object().SetActive(false);
  }
}

// --- The 3D world ----------------------------------------------------------------------------

TEST_F(UiHitTest, WorldEventCameraHitsAColliderWhoseObjectAnswersNotices) {
  SceneObject& eye = SceneObject::Create("Main Camera");
  eye.transform().setPosition({0, 0, -10});
  Camera& cam = eye.AddComponent<Camera>();
  // The world camera gets a low depth, so that a widget seen by the UI camera is preferred to a
  // collider at the same point, as the last check needs.
  cam.setDepth(-1);
  eye.AddComponent<EventCamera>().setKind(EventCamera::Kind::World);
  SceneObject& box = SceneObject::Create("box");
  box.transform().setPosition({0, 0, 10});
  box.AddComponent<BoxCollider>(Vector3{4, 4, 4});
  Log(box, "box");
  // This box has a collider but nothing that listens, which is the only difference in kind from
  // the first box.
  SceneObject& mute = SceneObject::Create("mute");
  mute.transform().setPosition({8, 0, 10});
  mute.AddComponent<BoxCollider>(Vector3{4, 4, 4});
  Step();

  const Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
  const UiHit hit = ui().Raycast(centre);
  EXPECT_EQ(hit.object, &box);
  EXPECT_EQ(hit.camera, eye.GetComponent<EventCamera>());
  EXPECT_NEAR(hit.worldPoint.z, 8, 1e-3f);  // the box's near face
  Tap(centre);
  EXPECT_EQ(notices, (std::vector<std::string>{"box press", "box select", "box release", "box click"}));

  // The second box answers nothing, so the touch goes on to the game.
  const Vector3 muteOnScreen = cam.WorldToScreenPoint({8, 0, 8});
  EXPECT_EQ(Hit({muteOnScreen.x, muteOnScreen.y}), nullptr);
  Press({muteOnScreen.x, muteOnScreen.y});
  EXPECT_FALSE(rt().input.GetTouch(0).overUI);
  Lift();

  // A widget of the UI camera over the box takes the press first.
  Widget& cover = MakeWidget("cover", 0, 0, 100, 100);
  EXPECT_EQ(Hit(centre), &cover.object());
}

// --- The root's virtual screen ----------------------------------------------------------------

TEST_F(UiHitTest, RootActiveHeightFollowsTheFitFlagsAndTheScreen) {
  struct Case {
    const char* name;
    Root::Scaling scaling;
    bool fitWidth, fitHeight;
    float tall, longer, landscape;  // active height at 720x1280, 1080x2400 and 2400x1080
  };
  // Fit width keeps 720 units across: at 1080x2400 the height is 720 * 2400 / 1080 = 1600, at
  // 2400x1080 it is 324. Fit both takes the larger of the two heights, so the wide screen gets
  // 1280. Flexible uses the pixel height held to its limits: 2400 becomes 1536, while 1080 stays.
  const Case cases[] = {
      {"fit height", Root::Scaling::Constrained, false, true, 1280, 1280, 1280},
      {"fit width", Root::Scaling::Constrained, true, false, 1280, 1600, 324},
      {"fit both", Root::Scaling::Constrained, true, true, 1280, 1600, 1280},
      {"flexible, 320 to 1536", Root::Scaling::Flexible, false, true, 1280, 1536, 1080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root->setScaling(c.scaling);
    root->setFitWidth(c.fitWidth);
    root->setFitHeight(c.fitHeight);
    const struct {
      int w, h;
      float expected;
    } screens[] = {{720, 1280, c.tall}, {1080, 2400, c.longer}, {2400, 1080, c.landscape}};
    for (const auto& s : screens) {
      SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
      Screen::SetResolution(s.w, s.h, true);
      EXPECT_NEAR(root->activeHeight(), s.expected, 1e-2f);
      // The width follows from the height and the screen's shape, and the adjustment is the number
      // of units per pixel: 1600 units on 2400 pixels give two thirds.
      EXPECT_NEAR(root->activeWidth(), s.expected * s.w / s.h, 1e-2f);
      EXPECT_NEAR(root->pixelSizeAdjustment(), s.expected / s.h, 1e-5f);
    }
  }
}

TEST_F(UiHitTest, UiCameraFollowsAScreenChangeOnTheNextFrame) {
  root->setFitWidth(true);
  root->setFitHeight(false);
  EXPECT_TRUE(camera->orthographic());
  // An orthographic size is half the visible height, so 1280 units give 640 and the later 1600
  // give 800.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 640);
  Screen::SetResolution(1080, 2400, true);
  // The new resolution alone does not touch the camera; its size is brought up to date when the
  // frame runs.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 640);
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 800);
  // One UI unit is one world unit: the 720 units across fill the screen's 1080 pixels.
  const Vector3 corner = camera->WorldToScreenPoint(rootObject->transform().TransformPoint({360, 800, 0}));
  EXPECT_NEAR(corner.x, 1080, 1e-2f);
  EXPECT_NEAR(corner.y, 2400, 1e-2f);
  Widget& w = MakeWidget("w", 0, 0, 360, 100);
  // Its right edge, 180 units from the centre, is 270 pixels from it.
  EXPECT_EQ(Hit({540 + 260, 1200}), &w.object());
  EXPECT_EQ(Hit({540 + 280, 1200}), nullptr);
}

TEST_F(UiHitTest, UiCameraAddedBelowALiveRootTakesItsSizeAtOnce) {
  SceneObject& second = SceneObject::Create("Second Camera", rootObject);
  Camera& cam = second.AddComponent<Camera>();
  second.AddComponent<EventCamera>();
  // No frame is stepped before these checks, so the size must be set while the components are
  // added and not at the next update.
  EXPECT_TRUE(cam.orthographic());
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 640);
}

// --- The draw list ---------------------------------------------------------------------------

TEST_F(UiHitTest, DrawListIsInPanelDepthThenDepthThenMadeOrderWithScreenAndClipRects) {
  // The front panel is made first and the back one second, so an order by making alone would come
  // out wrong. The inner panel shares the back one's depth and lies inside it, which tries nested
  // clipping.
  Panel& front = MakePanel("front", 5);
  Panel& back = MakePanel("back", 1, 50, 0);
  back.setAlpha(0.5f);
  back.setClipping(Panel::Clipping::Clip);
  back.setBaseClipRegion({0, 0, 200, 100});
  Panel& inner = MakePanel("inner", 1, 0, 40, &back.object());
  inner.setClipping(Panel::Clipping::Clip);
  inner.setBaseClipRegion({0, 0, 300, 40});

  Widget& f1 = MakeWidget("f1", 0, 0, 10, 10, 3, &front.object(), false);
  Widget& f0 = MakeWidget("f0", 0, 0, 10, 10, -2, &front.object(), false);
  Widget& b1 = MakeWidget("b1", -20, 10, 100, 40, 0, &back.object(), false);
  Widget& b2 = MakeWidget("b2", 0, 0, 60, 20, 0, &inner.object(), false);
  Widget& loose = MakeWidget("loose", 0, 0, 10, 10, 100, nullptr, false);
  // Left out: disabled, see-through, and outside its window.
  MakeWidget("off", 0, 0, 10, 10, 0, &front.object(), false).setEnabled(false);
  MakeWidget("clear", 0, 0, 10, 10, 0, &front.object(), false).setAlpha(0);
  // The back panel stands at x 50, so this widget is centred at x 550, far right of the window
  // that ends at 150.
  MakeWidget("outside", 500, 0, 10, 10, 0, &back.object(), false);

  std::vector<DrawItem> list;
  ui().CollectDrawList(list);
  std::vector<const Widget*> order;
  for (const DrawItem& d : list) order.push_back(d.widget);
  // The loose widget comes first in spite of its depth of 100, since the panel's depth counts
  // before the widget's. The two with equal depths in both keep the order in which they were made.
  EXPECT_EQ(order, (std::vector<const Widget*>{&loose, &b1, &b2, &f0, &f1}));

  const Rect screen{0, 0, 720, 1280};
  // The result is dereferenced without a check against the end, so it may only be asked for
  // widgets that the list holds.
  auto find = [&](const Widget& w) { return *std::find_if(list.begin(), list.end(), [&](auto& d) { return d.widget == &w; }); };
  const DrawItem b1Item = find(b1);
  // b1 is centred at (30, 10) from the screen centre (360, 640): 100 x 40.
  ExpectRect(b1Item.screenRect, {360 + 30 - 50, 640 + 10 - 20, 100, 40});
  ExpectRect(b1Item.clip, {360 + 50 - 100, 640 - 50, 200, 100});
  // The widget's own alpha was left alone, so the half comes from its panel.
  EXPECT_FLOAT_EQ(b1Item.color.a, 0.5f);
  // b2's window (x -100..200, y 20..60 around the screen centre) cut by its parent panel's.
  const DrawItem b2Item = find(b2);
  // The parent's window covers x -50..150 and y -50..50. What both windows share is x -50..150 and
  // y 20..50, which is 200 x 30.
  ExpectRect(b2Item.clip, {360 + 50 - 100, 640 + 40 - 20, 200, 30});
  ExpectRect(find(loose).clip, screen);
  ExpectRect(find(f1).clip, screen);
  EXPECT_EQ(find(f1).panelDepth, 5);
}

// --- Cost ------------------------------------------------------------------------------------

TEST_F(UiHitTest, SteadyFrameWithTwoHundredWidgetsAndAFingerHeldStillAllocatesNothing) {
  // The cells stand 60 apart across and 50 apart upwards but measure only 50 x 40, so they never
  // overlap and a press reaches exactly one.
  Panel& grid = MakePanel("grid", 1);
  for (int i = 0; i < 200; ++i)
    MakeWidget<Sprite>("cell" + std::to_string(i), -300 + (i % 10) * 60.0f, -500 + (i / 10) * 50.0f, 50, 40, i % 3,
                       &grid.object());
  // Cell 105 is in column 5 of row 10: x is -300 + 5 * 60 = 0 and y is -500 + 10 * 50 = 0. This
  // relies on the children keeping the order in which they were made.
  Log(grid.object().child(105), "held");  // the cell at the centre
  std::vector<DrawItem> list;
  // Room for more than the 200 cells is made beforehand, so the test's own list does not grow
  // while allocations are counted.
  list.reserve(256);
  Press(At(0, 0));
  MoveTo(At(3, 0));
  // These frames let buffers that are kept from frame to frame reach their size before the
  // counting starts.
  for (int i = 0; i < 3; ++i) {
    Step();
    ui().CollectDrawList(list);
  }
  testsupport::AllocationScope scope;
  for (int i = 0; i < 10; ++i) {
    Step();
    ui().CollectDrawList(list);
  }
  EXPECT_EQ(scope.Count(), 0u);
  // The full list and the press still held show that the counted frames did their usual work and
  // were not cheap because nothing happened.
  EXPECT_EQ(list.size(), 200u);
  EXPECT_TRUE(ui().isPressing());
  EXPECT_EQ(notices.front(), "held press");
  Lift();
}

}  // namespace
