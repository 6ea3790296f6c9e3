// UI toolkit: the button: state colours and sprites on its target (at once or tweened), press,
// release, hover and drag, switching it off, and its click event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color kRed{1, 0, 0, 1};

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class UiButtonTest : public uitest::UiSceneTest {
 protected:
  // A red 200 x 100 sprite at the centre with a touch area and a button whose colours show at once.
  void SetUp() override {
    UiSceneTest::SetUp();
    sprite = &MakeWidget<Sprite>("button", 0, 0, 200, 100);
    sprite->setColor(kRed);
    sprite->setSpriteName("plain");
    button = &sprite->object().AddComponent<Button>();
    button->duration = 0;
    button->onClick.Add([this] {
      ++clicks;
      EXPECT_EQ(Button::current(), button);
    });
  }
  Color shown() const { return sprite->color(); }

  Sprite* sprite = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(UiButtonTest, PressShowsPressedAndReleaseGoesBackToNormalWithAClick) {
  EXPECT_EQ(button->state(), Button::State::Normal);
  Press(At(0, 0));
  EXPECT_EQ(button->state(), Button::State::Pressed);
  ExpectColor(shown(), button->pressed);
  Lift();
  EXPECT_EQ(button->state(), Button::State::Normal);
  ExpectColor(shown(), kRed);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Button::current(), nullptr);
}

TEST_F(UiButtonTest, MouseHoverShowsHoverAndReleaseUnderTheMouseGoesBackToHover) {
  InputState& in = rt().input;
  const struct {
    const char* name;
    void (*act)(InputState&);
    Button::State state;
  } steps[] = {
      {"mouse comes over", [](InputState& i) { i.SetMousePosition(At(10, 10)); }, Button::State::Hover},
      {"button down", [](InputState& i) { i.MouseButton(0, true); }, Button::State::Pressed},
      {"leaves while down", [](InputState& i) { i.SetMousePosition(At(150, 10)); }, Button::State::Pressed},
      {"comes back", [](InputState& i) { i.SetMousePosition(At(10, 10)); }, Button::State::Pressed},
      {"button up", [](InputState& i) { i.MouseButton(0, false); }, Button::State::Hover},
      {"mouse leaves", [](InputState& i) { i.SetMousePosition(At(300, 300)); }, Button::State::Normal},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(in);
    Step();
    EXPECT_EQ(button->state(), s.state);
  }
  // The way away and back was no click; normal is the target's own colour.
  ExpectColor(shown(), kRed);
  EXPECT_EQ(clicks, 0);
  in.SetMousePosition(At(10, 10));
  Step();
  ExpectColor(shown(), button->hover);
}

TEST_F(UiButtonTest, StateSpritesShowAndTheTargetsOwnSpriteComesBack) {
  button->pressedSprite = "down";
  button->disabledSprite = "grey";
  Press(At(0, 0));
  EXPECT_EQ(sprite->spriteName(), "down");
  Lift();
  EXPECT_EQ(sprite->spriteName(), "plain");
  button->setIsEnabled(false);
  EXPECT_EQ(sprite->spriteName(), "grey");
  button->setIsEnabled(true);
  EXPECT_EQ(sprite->spriteName(), "plain");
}

TEST_F(UiButtonTest, ColoursTweenOverTheDurationFromWhereTheyStand) {
  button->duration = 0.2f;
  Press(At(0, 0));  // the tween starts in this frame and runs from the next
  Step(6);
  ExpectColor(shown(), Color::Lerp(kRed, button->pressed, 0.5f), 1e-3f);
  Step(7);
  ExpectColor(shown(), button->pressed);
  // Released before the colour arrives: it turns back from where it got to.
  Lift();
  Step(3);
  const Color halfway = shown();
  EXPECT_NE(halfway, button->pressed);
  EXPECT_NE(halfway, kRed);
  Step(20);
  ExpectColor(shown(), kRed);
}

TEST_F(UiButtonTest, ImmediateStateStopsARunningTween) {
  button->duration = 0.5f;
  Press(At(0, 0));
  Step(3);
  button->SetState(Button::State::Disabled, true);
  ExpectColor(shown(), button->disabledColor);
  Step(60);
  ExpectColor(shown(), button->disabledColor);
}

TEST_F(UiButtonTest, DragFromTheButtonKeepsItPressedUntilLiftedWithoutAClick) {
  Press(At(0, 0));
  MoveTo(At(80, 0));  // past the drag threshold, still on the button
  EXPECT_EQ(button->state(), Button::State::Pressed);
  MoveTo(At(400, 0));  // off it
  EXPECT_EQ(button->state(), Button::State::Pressed);
  Lift();
  EXPECT_EQ(button->state(), Button::State::Normal);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, SwitchedOffItShowsDisabledTakesNoTouchesAndRaisesNoClick) {
  Widget& below = MakeWidget("below", 0, 0, 600, 600, -1);
  Log(below.object(), "below");
  button->setIsEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(sprite->GetComponent<TouchArea>()->enabled());
  EXPECT_EQ(button->state(), Button::State::Disabled);
  ExpectColor(shown(), button->disabledColor);

  Tap(At(0, 0));
  EXPECT_EQ(notices.front(), "below press");
  EXPECT_EQ(button->state(), Button::State::Disabled);
  // A driver's click reaches the object, but a switched-off button does not answer it.
  EXPECT_TRUE(ui().Click(sprite->object()));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->state(), Button::State::Disabled);

  button->setIsEnabled(true);
  EXPECT_TRUE(button->isEnabled());
  ExpectColor(shown(), kRed);
  Step(30);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, TweenTargetShowsTheStateAndTheButtonsOwnWidgetStaysAsItIs) {
  Sprite& frame = MakeWidget<Sprite>("frame", 0, 0, 180, 80, 1, &sprite->object(), false);
  const Color blue{0, 0, 1, 1};
  frame.setColor(blue);
  button->tweenTarget = &frame.object();
  Press(At(0, 0));
  ExpectColor(frame.color(), button->pressed);
  ExpectColor(shown(), kRed);
  Lift();
  ExpectColor(frame.color(), blue);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, NormalColourIsTheTargetsWhenFirstNeededAndCanBeSet) {
  // Coloured after the button was added: that colour is the normal one.
  const Color green{0, 1, 0, 1};
  sprite->setColor(green);
  Tap(At(0, 0));
  ExpectColor(shown(), green);
  const Color grey{0.3f, 0.3f, 0.3f, 1};
  button->setDefaultColor(grey);
  ExpectColor(button->defaultColor(), grey);
  ExpectColor(shown(), grey);
}

TEST_F(UiButtonTest, SwitchingTheComponentOffMidPressRestoresTheNormalLook) {
  Press(At(0, 0));
  ExpectColor(shown(), button->pressed);
  button->setEnabled(false);
  ExpectColor(shown(), kRed);
  Lift();
  EXPECT_EQ(clicks, 0);
  button->setEnabled(true);
  Step(30);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
