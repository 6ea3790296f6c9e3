// UI toolkit: progress bars (values, steps, the filled part), scroll bar thumbs, and sliders set
// by real touches through the UI system.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/Events.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "UiTestScene.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using engine::ui::ProgressBar;

namespace {

// Builds a bar with a background and a foreground under the scene's root and keeps pointers to
// both sprites, so that tests can check what the bar does to them. The pointers follow the latest
// `MakeBar` call: after a second bar is made, they no longer refer to the first one's sprites.
class UiProgressBarTest : public uitest::UiSceneTest {
 protected:
  // The base has to run first, since the root object copied here comes from it.
  void SetUp() override {
    UiSceneTest::SetUp();
    root_ = rootObject;
  }

  // A bar object whose background is `length` units along its direction, with a foreground child.
  template <class Bar>
  Bar& MakeBar(ProgressBar::FillDirection direction, int length, ui::Sprite::Type foregroundType) {
    // The background sits on the bar object itself and the foreground on a child, so the
    // foreground can be moved or resized without disturbing the track.
    SceneObject& o = SceneObject::Create("Bar", root_);
    background_ = &o.AddComponent<ui::Sprite>();
    const bool horizontal =
        direction == ProgressBar::FillDirection::LeftToRight || direction == ProgressBar::FillDirection::RightToLeft;
    // `length` always runs along the bar: the width for the two horizontal directions, the height
    // for the two vertical ones. The other side is 40. Both sprites start at the same size, so the
    // foreground begins at full length.
    background_->SetDimensions(horizontal ? length : 40, horizontal ? 40 : length);
    foreground_ = &SceneObject::Create("Foreground", &o).AddComponent<ui::Sprite>();
    foreground_->SetDimensions(horizontal ? length : 40, horizontal ? 40 : length);
    foreground_->setType(foregroundType);
    Bar& bar = o.AddComponent<Bar>();
    bar.fillDirection = direction;
    bar.backgroundWidget = background_;
    bar.setForegroundWidget(foreground_);
    return bar;
  }

  SceneObject* root_ = nullptr;
  ui::Sprite* background_ = nullptr;
  ui::Sprite* foreground_ = nullptr;
};

// --- Values ----------------------------------------------------------------------------------

struct ValueCase {
  // Counts the stops including both ends, so the distance between them is 1 / (steps - 1): five
  // steps give 0, 0.25, 0.5, 0.75 and 1. With 0 or 1 the value is not snapped.
  int steps;
  float set, expected;
};
// GoogleTest finds this overload through the type's namespace and uses it to describe the
// parameter in its output; without it the struct would be printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.steps << " steps, set " << c.set; }

class UiProgressBarValueTest : public UiProgressBarTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(UiProgressBarValueTest, ValueIsClampedAndSnappedToTheNearestStep) {
  const ValueCase& c = GetParam();
  auto& bar = MakeBar<ProgressBar>(ProgressBar::FillDirection::LeftToRight, 200, ui::Sprite::Type::Filled);
  bar.setValue(0.6180f);  // somewhere no case expects, so every case is a change
  bar.numberOfSteps = c.steps;
  bar.setValue(c.set);
  EXPECT_FLOAT_EQ(bar.value(), c.expected);
  // The fill has to follow the value after clamping and snapping, not the number passed in.
  EXPECT_FLOAT_EQ(foreground_->fillAmount(), c.expected);
}

// With five steps, 0.37 * 4 = 1.48 rounds to 1 and gives 0.25, while 0.4 * 4 = 1.6 rounds to 2 and
// gives 0.5. With eleven, 0.33 * 10 rounds to 3 and gives 0.3. One step has no distance between
// stops, so 0.37 comes back as it was.
INSTANTIATE_TEST_SUITE_P(Steps, UiProgressBarValueTest,
                         testing::Values(ValueCase{0, 0.37f, 0.37f}, ValueCase{0, 1.5f, 1}, ValueCase{0, -0.2f, 0},
                                         ValueCase{5, 0.37f, 0.25f}, ValueCase{5, 0.4f, 0.5f}, ValueCase{5, 0.9f, 1},
                                         ValueCase{2, 0.49f, 0}, ValueCase{2, 0.51f, 1}, ValueCase{11, 0.33f, 0.3f},
                                         ValueCase{1, 0.37f, 0.37f}));

TEST_F(UiProgressBarTest, ChangeIsRaisedOnlyForANewValueWithTheBarAsCurrent) {
  auto& bar = MakeBar<ProgressBar>(ProgressBar::FillDirection::LeftToRight, 200, ui::Sprite::Type::Filled);
  bar.numberOfSteps = 5;
  int changes = 0;
  ProgressBar* seen = nullptr;
  bar.onChange.Add([&] {
    ++changes;
    seen = ProgressBar::current();
  });
  bar.setValue(0.5f);
  // 0.55 * 4 = 2.2 rounds to stop 2, which is 0.5 again. The comparison with the old value must
  // therefore come after snapping, or this call would raise a second change.
  bar.setValue(0.55f);  // snaps to the same step
  bar.setValue(0.5f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, &bar);
  // `current()` names the bar only while its callbacks run, so a handler that needs the bar later
  // has to keep the pointer, as `seen` does.
  EXPECT_EQ(ProgressBar::current(), nullptr);
}

// --- The filled part -------------------------------------------------------------------------

struct FillCase {
  const char* name;
  ProgressBar::FillDirection direction;
  // A sprite fills along an axis, not a direction, so the bar's four directions become an axis
  // plus `invert` for the two that start at the right or the top.
  ui::Sprite::FillDirection spriteFill;
  bool invert;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class UiProgressBarFillTest : public UiProgressBarTest, public testing::WithParamInterface<FillCase> {};

TEST_P(UiProgressBarFillTest, FilledSpriteTakesTheValueAndTheDirection) {
  const FillCase& c = GetParam();
  auto& bar = MakeBar<ProgressBar>(c.direction, 200, ui::Sprite::Type::Filled);
  bar.setValue(0.25f);
  EXPECT_FLOAT_EQ(foreground_->fillAmount(), 0.25f);
  EXPECT_EQ(foreground_->fillDirection(), c.spriteFill);
  EXPECT_EQ(foreground_->invert(), c.invert);
  // The product is compared so that one check serves horizontal bars, 200 x 40, and vertical ones,
  // 40 x 200.
  EXPECT_EQ(foreground_->width() * foreground_->height(), 200 * 40) << "a filled sprite keeps its size";
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and made of letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Directions, UiProgressBarFillTest,
    testing::Values(FillCase{"LeftToRight", ProgressBar::FillDirection::LeftToRight, ui::Sprite::FillDirection::Horizontal, false},
                    FillCase{"RightToLeft", ProgressBar::FillDirection::RightToLeft, ui::Sprite::FillDirection::Horizontal, true},
                    FillCase{"BottomToTop", ProgressBar::FillDirection::BottomToTop, ui::Sprite::FillDirection::Vertical, false},
                    FillCase{"TopToBottom", ProgressBar::FillDirection::TopToBottom, ui::Sprite::FillDirection::Vertical, true}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(UiProgressBarTest, RadialFillKeepsItsShape) {
  auto& bar = MakeBar<ProgressBar>(ProgressBar::FillDirection::LeftToRight, 200, ui::Sprite::Type::Filled);
  // Set after the bar is built and before the value changes. For a linear fill the bar sets the
  // direction from its own, which here would turn the dial into a horizontal strip; a radial one
  // must receive only the amount.
  foreground_->setFillDirection(ui::Sprite::FillDirection::Radial360);
  bar.setValue(0.4f);
  EXPECT_EQ(foreground_->fillDirection(), ui::Sprite::FillDirection::Radial360);
  EXPECT_FLOAT_EQ(foreground_->fillAmount(), 0.4f);
}

TEST_F(UiProgressBarTest, PlainForegroundIsSizedToItsShareOfTheFullLength) {
  auto& bar = MakeBar<ProgressBar>(ProgressBar::FillDirection::LeftToRight, 200, ui::Sprite::Type::Sliced);
  // A sprite that is not of the filled type shows the value by its width: 200 * 0.25 = 50. Later
  // values are shares of the full 200 as well, not of the width left by the previous change, or
  // 0.5 would not give 100.
  bar.setValue(0.25f);
  EXPECT_EQ(foreground_->width(), 50);
  EXPECT_EQ(foreground_->height(), 40);
  // Empty shows nothing rather than the widget's least sliver; it comes back as the bar grows.
  bar.setValue(0);
  EXPECT_FALSE(foreground_->enabled());
  bar.setValue(0.5f);
  EXPECT_TRUE(foreground_->enabled());
  EXPECT_EQ(foreground_->width(), 100);
  bar.setValue(1);
  EXPECT_EQ(foreground_->width(), 200);

  // From here on `foreground_` belongs to the new bar. Being vertical, it changes height, 300 *
  // 0.1 = 30, and keeps its width of 40.
  auto& tall = MakeBar<ProgressBar>(ProgressBar::FillDirection::BottomToTop, 300, ui::Sprite::Type::Simple);
  tall.setValue(0.1f);
  EXPECT_EQ(foreground_->height(), 30);
  EXPECT_EQ(foreground_->width(), 40);
}

// --- Scroll bars -----------------------------------------------------------------------------

struct ThumbCase {
  const char* name;
  ProgressBar::FillDirection direction;
  ui::Pivot pivot;
  float barSize, value;
  // The thumb is `barSize` * 300 long and travels over what is left. For "UpFromTheBottom" that is
  // 30 long with 270 to travel; a value of 0.25 puts its lower end at -150 + 67.5 = -82.5 and its
  // upper end at -52.5.
  float low, high;  // the thumb's extent along the track, in the track's space (centred on 0)
};
void PrintTo(const ThumbCase& c, std::ostream* os) { *os << c.name; }

class UiScrollBarThumbTest : public UiProgressBarTest, public testing::WithParamInterface<ThumbCase> {};

TEST_P(UiScrollBarThumbTest, ThumbIsItsShareOfTheTrackAtTheValue) {
  const ThumbCase& c = GetParam();
  auto& bar = MakeBar<ui::ScrollBar>(c.direction, 300, ui::Sprite::Type::Sliced);
  // The cases use different pivots because the same thumb extent needs a different object position
  // for each. Checking corners instead of the position makes the expected numbers independent of
  // the pivot.
  foreground_->setPivot(c.pivot);
  foreground_->setWidth(12);  // across a vertical bar the thumb keeps its own width
  bar.setBarSize(c.barSize);
  bar.setValue(c.value);
  // No frame is stepped here, so the thumb has to be brought up to date by hand before its corners
  // are read.
  bar.ForceUpdate();
  // The corners are in world space and the expected extents in the track's. They can be compared
  // directly only while the track sits unscaled at the world's origin, so the bar is left where it
  // was created.
  const auto corners = foreground_->worldCorners();  // bottom left first, top right third
  const bool horizontal = c.direction == ProgressBar::FillDirection::LeftToRight;
  EXPECT_NEAR(horizontal ? corners[0].x : corners[0].y, c.low, 1e-3f);
  EXPECT_NEAR(horizontal ? corners[2].x : corners[2].y, c.high, 1e-3f);
  if (!horizontal) {
    EXPECT_EQ(foreground_->width(), 12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Thumbs, UiScrollBarThumbTest,
    testing::Values(ThumbCase{"TopAtZero", ProgressBar::FillDirection::TopToBottom, ui::Pivot::Center, 0.5f, 0, 0, 150},
                    ThumbCase{"BottomAtOne", ProgressBar::FillDirection::TopToBottom, ui::Pivot::Center, 0.5f, 1, -150, 0},
                    ThumbCase{"TopLeftPivot", ProgressBar::FillDirection::TopToBottom, ui::Pivot::TopLeft, 0.2f, 0.5f, -30, 30},
                    ThumbCase{"UpFromTheBottom", ProgressBar::FillDirection::BottomToTop, ui::Pivot::Bottom, 0.1f, 0.25f, -82.5f, -52.5f},
                    ThumbCase{"Across", ProgressBar::FillDirection::LeftToRight, ui::Pivot::Left, 0.25f, 0.5f, -37.5f, 37.5f}),
    [](const testing::TestParamInfo<ThumbCase>& info) { return std::string(info.param.name); });

// --- Sliders ---------------------------------------------------------------------------------

struct SlideCase {
  const char* name;
  ProgressBar::FillDirection direction;
  int steps;
  // On the 400 unit track a position p gives (p + 200) / 400, so 100 means 0.75; RightToLeft takes
  // the rest to 1, 0.25. Snapping comes afterwards: in "Stepped", 110 gives 0.775, and the nearest
  // of five stops is 0.75.
  float pressAt, pressValue;  // units from the track's centre along it, and the value it gives
  float dragTo, dragValue;
};
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class UiSliderTest : public UiProgressBarTest, public testing::WithParamInterface<SlideCase> {};

TEST_P(UiSliderTest, PressAndDragSetTheValueWhereTheFingerIs) {
  const SlideCase& c = GetParam();
  auto& slider = MakeBar<ui::Slider>(c.direction, 400, ui::Sprite::Type::Filled);
  slider.numberOfSteps = c.steps;
  slider.setValue(0.5f);
  // The touch area lets the UI system send touches to the slider. The step after it gives the new
  // components a frame before the first finger arrives.
  slider.object().AddComponent<ui::TouchArea>();
  Step();

  const bool horizontal =
      c.direction == ProgressBar::FillDirection::LeftToRight || c.direction == ProgressBar::FillDirection::RightToLeft;
  const Vector2 center{Screen::width() * 0.5f, Screen::height() * 0.5f};
  // Treats the screen's centre as the track's and one screen unit as one UI unit. The 5 units
  // across keep the finger off the centre line but well inside the 40 unit thickness, and they
  // must not affect the value.
  const auto along = [&](float units) { return center + (horizontal ? Vector2{units, 5} : Vector2{5, units}); };
  // Each finger event is followed by a step, because the UI system handles input during a frame;
  // the value is meaningful only after it.
  rt().input.FingerDown(0, along(c.pressAt));
  Step();
  EXPECT_NEAR(slider.value(), c.pressValue, 1e-4f);
  // "DraggedOffTheEnd" moves to -300, outside the track, which ends at -200. The slider must keep
  // following the finger that pressed it and clamp the result to 0.
  rt().input.FingerMove(0, along(c.dragTo));
  Step();
  EXPECT_NEAR(slider.value(), c.dragValue, 1e-4f);
  // Lifting the finger must leave the last dragged value in place.
  rt().input.FingerUp(0);
  Step();
  EXPECT_NEAR(slider.value(), c.dragValue, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, UiSliderTest,
    testing::Values(SlideCase{"LeftToRight", ProgressBar::FillDirection::LeftToRight, 0, 100, 0.75f, -150, 0.125f},
                    SlideCase{"RightToLeft", ProgressBar::FillDirection::RightToLeft, 0, 100, 0.25f, -150, 0.875f},
                    SlideCase{"BottomToTop", ProgressBar::FillDirection::BottomToTop, 0, -100, 0.25f, 120, 0.8f},
                    SlideCase{"Stepped", ProgressBar::FillDirection::LeftToRight, 5, 30, 0.5f, 110, 0.75f},
                    // Beyond the track's ends the finger holds the value at the end.
                    SlideCase{"DraggedOffTheEnd", ProgressBar::FillDirection::LeftToRight, 0, 180, 0.95f, -300, 0}),
    [](const testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

}  // namespace
