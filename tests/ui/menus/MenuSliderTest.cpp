// Menu tests: the main menu's fold-away button group of the real game: its first expanded state,
// collapsing and expanding on its arrow with the mask taking touches meanwhile, a toggle cut short
// by leaving the menu, and a group that folds sideways.
#include <gtest/gtest.h>

#include <cmath>

#include "content/UiTemplates.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/menus/MenuSlider.h"

namespace testsupport {
namespace {

// Drives the main menu's folding button group and reads the outcome from positions, background
// size, arrow angle, mask, hint and the flag kept in the profile. SetUp finishes the tutorial,
// enters the menu again and keeps the group in slider, which the main menu tests then use in its
// expanded state. Those that toggle it press the real arrow and let time pass with Play, which
// turns seconds into frames; a full toggle is over after two seconds. The sideways test builds a
// group of its own and calls TweenIn and TweenOut with fractions, so it needs no frames.
class MenuSliderTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // setup would go on with a broken fixture.
    if (HasFatalFailure()) return;
    Profile().tutorialCompleted(true);
    // The menu is entered again after the flag is written, so the state the tests see is the one
    // shown with the tutorial done.
    LeaveAndReturn();
    engine::SceneObject* group = Part("TopLeft/Slider");
    ASSERT_NE(group, nullptr);
    slider = group->GetComponent<MenuSlider>();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->menuBg && slider->menuArrow && slider->_menuMask && slider->menuTip);
    // Place reads tweens 0 and 1 without a bounds check, so the count is settled here.
    ASSERT_EQ(slider->tweens.size(), 2u);
  }
  float ArrowAngle() const {
    const float z = slider->menuArrow->object().transform().localEulerAngles().z;
    // Drops the sign, so -180 and 180 read alike, and flattens rounding noise below 0.001 to
    // exactly 0.
    return std::fabs(z) < 1e-3f ? 0.0f : std::fabs(z);
  }
  engine::Vector3 Place(std::size_t i) const { return slider->tweens[i].tween->transform().localPosition(); }
  bool PressArrow() { return Press("FrontUI", "TopLeft/Slider/Arrow"); }
  // Whole seconds of play and one frame more, so a tween of that length has ended.
  void Play(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)) + 1); }

  MenuSlider* slider = nullptr;
};

TEST_F(MenuSliderTest, OnTheFirstLaunchTheGroupIsExpandedWithTheArrowTurnedAndNoHint) {
  EXPECT_TRUE(Profile().menuSliderShow());
  EXPECT_NEAR(ArrowAngle(), 180.0f, 1e-3f);
  EXPECT_FALSE(slider->menuTip->activeSelf());
  EXPECT_FALSE(slider->_menuMask->enabled());
  EXPECT_EQ(Place(0), slider->tweens[0].showLocalPos);
  EXPECT_EQ(Place(1), slider->tweens[1].showLocalPos);
  EXPECT_EQ(slider->menuBg->height(), slider->menuBgInitialValue);
  // The collapsed height is 2, so the expanded one must be larger for the folding to be visible at
  // all.
  EXPECT_GT(slider->menuBgInitialValue, 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(MenuSliderTest, CollapsingGathersTheButtonsAtTheOriginWhileTheMaskTakesTheTouchesThenExpandingUndoesIt) {
  // This group folds vertically: the height changes and the width has to come out as it went in.
  const int width = slider->menuBg->width();
  const engine::Vector3 tasksShown = Place(0);
  ASSERT_TRUE(PressArrow());
  // The choice is remembered as the toggle starts.
  EXPECT_FALSE(Profile().menuSliderShow());
  EXPECT_TRUE(slider->_menuMask->enabled());
  // One second of a two-second toggle, so the background must be strictly between 2 and its
  // initial height below.
  Play(1.0);
  // Half-way: a finger on the tasks button lands on the mask.
  engine::Vector2 at;
  ASSERT_TRUE(engine::ui::Ui::System().ScreenCenterOf(*slider->tweens[0].tween, at));
  EXPECT_EQ(engine::ui::Ui::System().Raycast(at).object, &slider->_menuMask->object());
  EXPECT_LT(slider->menuBg->height(), slider->menuBgInitialValue);
  EXPECT_GT(slider->menuBg->height(), 2);
  Play(1.0);
  // Compared exactly: the last frame has to put the buttons on the end position itself, not merely
  // near it.
  EXPECT_EQ(Place(0), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Place(1), engine::Vector3(0, 0, 0));
  EXPECT_EQ(slider->menuBg->height(), 2);
  EXPECT_EQ(slider->menuBg->width(), width);
  EXPECT_NEAR(ArrowAngle(), 0.0f, 1e-3f);
  EXPECT_TRUE(slider->menuTip->activeSelf());
  EXPECT_FALSE(slider->_menuMask->enabled());

  ASSERT_TRUE(PressArrow());
  EXPECT_TRUE(Profile().menuSliderShow());
  Play(2.0);
  EXPECT_EQ(Place(0), tasksShown);
  EXPECT_EQ(slider->menuBg->height(), slider->menuBgInitialValue);
  EXPECT_NEAR(ArrowAngle(), 180.0f, 1e-3f);
  EXPECT_FALSE(slider->menuTip->activeSelf());
  EXPECT_FALSE(slider->_menuMask->enabled());
  // At rest, the finger reaches the button again.
  engine::Vector2 at2;
  // The same probe as half-way through the collapse, but with the mask off the touch reaches the
  // button under it.
  ASSERT_TRUE(engine::ui::Ui::System().ScreenCenterOf(*slider->tweens[0].tween, at2));
  EXPECT_EQ(engine::ui::Ui::System().Raycast(at2).object, slider->tweens[0].tween.get());
}

TEST_F(MenuSliderTest, LeavingTheMenuDuringAToggleBringsItBackAtRestInTheRememberedState) {
  ASSERT_TRUE(PressArrow());
  Play(0.5);
  ASSERT_TRUE(slider->_menuMask->enabled());
  LeaveAndReturn();
  // Longer than a whole toggle, so anything left over from the interrupted one would have run out
  // and shown itself by now.
  Play(3.0);
  EXPECT_FALSE(slider->_menuMask->enabled());
  EXPECT_FALSE(Profile().menuSliderShow());
  EXPECT_EQ(Place(0), engine::Vector3(0, 0, 0));
  EXPECT_EQ(slider->menuBg->height(), 2);
  EXPECT_TRUE(slider->menuTip->activeSelf());
}

TEST_F(MenuSliderTest, ASecondToggleDuringTheMoveTakesOverFromTheFirst) {
  const engine::Vector3 tasksShown = Place(0);
  ASSERT_TRUE(PressArrow());
  Play(0.5);
  ASSERT_TRUE(PressArrow());
  EXPECT_TRUE(Profile().menuSliderShow());
  // At this point the first toggle, with 1.5 seconds left when it was cut, would also have ended.
  // Had it kept running, its collapsed values could show up in the checks below.
  Play(2.0);
  EXPECT_EQ(Place(0), tasksShown);
  EXPECT_EQ(slider->menuBg->height(), slider->menuBgInitialValue);
  EXPECT_FALSE(slider->_menuMask->enabled());
  EXPECT_FALSE(slider->menuTip->activeSelf());
}

TEST_F(MenuSliderTest, AGroupFoldingLeftShrinksItsBackgroundsWidthAndKeepsItsHeight) {
  logs.Clear();
  rt().world.BeginBatch();
  engine::SceneObject& root = engine::SceneObject::Create("Side", screens->screenAnchor.get());
  // The component names its parts by child name. The background's width of 400 becomes the initial
  // value and the position of "One", -150, its shown place.
  UiTemplate(R"({
    "name": "Side",
    "components": [{"type": "MenuSlider", "direction": "Left", "menuBg": "Bg", "menuArrow": "Arrow",
                    "_menuMask": "Mask", "menuTip": "Tip", "tweens": ["One"], "menuBgHideValue": 10,
                    "duration": 0.5}],
    "children": [
      {"name": "Bg", "kind": "sprite", "size": [400, 90]},
      {"name": "Arrow", "kind": "sprite", "size": [80, 80], "touch": true, "button": {}},
      {"name": "One", "kind": "widget", "position": [-150, 0], "size": [80, 80]},
      {"name": "Tip", "kind": "label", "text": "More"},
      {"name": "Mask", "kind": "widget", "size": [400, 90], "depth": 9, "touch": true}
    ]
  })",
             "Side.json")
      .Build(root);
  rt().world.EndBatch();
  EXPECT_EQ(Errors(), 0);
  MenuSlider* side = root.GetComponent<MenuSlider>();
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->menuBgInitialValue, 400);
  side->TweenIn(0.5f);
  // Half-way from 400 to the hide value of 10 is 400 - 390 * 0.5 = 205, and the button is half-way
  // from -150 to the origin, at -75.
  EXPECT_EQ(side->menuBg->width(), 205);
  EXPECT_EQ(side->menuBg->height(), 90);
  EXPECT_EQ(side->tweens[0].tween->transform().localPosition(), engine::Vector3(-75, 0, 0));
  side->TweenIn(1);
  EXPECT_EQ(side->menuBg->width(), 10);
  EXPECT_EQ(side->menuBg->height(), 90);
  // The fraction counts towards the expanded state here, so 1 means fully open, just as 1 meant
  // fully folded for TweenIn.
  side->TweenOut(1);
  EXPECT_EQ(side->menuBg->width(), 400);
  EXPECT_EQ(side->tweens[0].tween->transform().localPosition(), engine::Vector3(-150, 0, 0));
}

}  // namespace
}  // namespace testsupport
