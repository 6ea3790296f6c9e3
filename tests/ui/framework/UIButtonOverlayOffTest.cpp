// UI framework tests: the scheme-painted menu buttons: each type's fill and overlay through a
// press and back, the state looks and their lock, a press cut short, and the scheme table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/GlobalColors.h"
#include "ui/framework/UIButtonOverlayOff.h"

namespace {

using engine::Color32;
using engine::SceneObject;
using Type = UIButtonOverlayOff::ButtonType;

// Presses, paints, locks and disables scheme-coloured buttons and compares the outcome as text.
// Make builds a button with its sprites, Press sends OnPress and steps long enough for the fades
// to finish, and Fill and Overlay read the colours back as "(r, g, b, a)" in whole values, which
// keeps tiny float differences out of the comparison. Make overwrites the fixture's pointers, so a
// test that builds several buttons destroys one before making the next. The last test asks
// GlobalColors for the schemes directly, without a button.
std::string Text(const Color32& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

// A button "Buy" with a touch area, a fill "Fill" and an overlay "Overlay", made in one batch
// as a template makes it; its fades take 0.1 s.
class OverlayButtonTest : public testsupport::RuntimeTest {
 protected:
  // Red lies below the 30 that a press takes off each colour channel, so a press on a Custom
  // button also reaches the stop at 0.
  static constexpr Color32 kTemplateFill{20, 200, 100, 255};
  static constexpr Color32 kTemplateOverlay{10, 20, 30, 40};
  // Eight frames of about 1/60 s make 0.133 s, enough to carry a fade of 0.1 s past its end before
  // a colour is read.
  static constexpr int kFadeFrames = 8;

  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }
  UIButtonOverlayOff& Make(Type type) {
    rt().world.BeginBatch();
    SceneObject& object = SceneObject::Create("Buy");
    touch = &object.AddComponent<engine::ui::TouchArea>();
    fill = &SceneObject::Create("Fill", &object).AddComponent<engine::ui::Sprite>();
    fill->setColor(kTemplateFill.ToColor());
    overlay = &SceneObject::Create("Overlay", &object).AddComponent<engine::ui::Sprite>();
    overlay->setColor(kTemplateOverlay.ToColor());
    // Switched off here, so that finding it enabled after Make shows that the button itself turns
    // its overlay on.
    overlay->setEnabled(false);
    button = &object.AddComponent<UIButtonOverlayOff>();
    // The links, type and duration are set before the batch closes, because the button has painted
    // itself by the time Make returns, with no frame stepped.
    button->fillWithPrimeColor.reset(&fill->object());
    button->overlay.reset(overlay);
    button->buttonType = type;
    button->DURATION = 0.1f;
    rt().world.EndBatch();
    return *button;
  }
  std::string Fill() const { return Text(Color32(fill->color())); }
  std::string Overlay() const { return Text(Color32(overlay->color())); }
  void Press(bool down) {
    button->OnPress(down);
    Step(kFadeFrames);
  }

  engine::LogCapture logs;
  engine::ui::TouchArea* touch = nullptr;
  engine::ui::Sprite* fill = nullptr;
  engine::ui::Sprite* overlay = nullptr;
  UIButtonOverlayOff* button = nullptr;
};

// Expected colours in the form Text gives them. A press takes 30 off red, green and blue, so
// Primary goes from 70, 157, 43 to 40, 127, 13; a scheme's overlay keeps its colour and only its
// alpha falls to 0.
struct PressRow {
  Type type;
  const char* fill;
  const char* pressedFill;
  const char* overlay;
  const char* pressedOverlay;
};

TEST_F(OverlayButtonTest, APressDarkensTheFillAndFadesTheOverlayAndTheReleaseBringsBothBack) {
  const std::vector<PressRow> rows = {
      {Type::Primary, "(70, 157, 43, 255)", "(40, 127, 13, 255)", "(139, 194, 62, 255)", "(139, 194, 62, 0)"},
      {Type::Tertiary, "(54, 137, 190, 255)", "(24, 107, 160, 255)", "(183, 227, 245, 112)", "(183, 227, 245, 0)"},
      {Type::Footer_shop, "(239, 239, 239, 255)", "(209, 209, 209, 255)", "(255, 255, 255, 255)", "(255, 255, 255, 0)"},
      // The template's colours stay; a red under 30 stops at 0; the overlay is neither tinted nor faded.
      {Type::Custom, "(20, 200, 100, 255)", "(0, 170, 70, 255)", "(10, 20, 30, 40)", "(10, 20, 30, 40)"},
  };
  for (const PressRow& row : rows) {
    SCOPED_TRACE(UIButtonOverlayOff::ButtonTypeName(row.type));
    Make(row.type);
    EXPECT_EQ(Fill(), row.fill);
    EXPECT_EQ(Overlay(), row.overlay);
    EXPECT_TRUE(overlay->enabled());
    Press(true);
    EXPECT_EQ(Fill(), row.pressedFill);
    EXPECT_EQ(Overlay(), row.pressedOverlay);
    Press(false);
    EXPECT_EQ(Fill(), row.fill);
    EXPECT_EQ(Overlay(), row.overlay);
    engine::DestroyImmediate(button->object());
  }
}

TEST_F(OverlayButtonTest, ThePressFadesTakeTheirDuration) {
  Make(Type::Primary);
  button->OnPress(true);
  Step(3);  // half of 0.1 s
  const Color32 half(fill->color());
  // Green must lie strictly between its two ends. No exact value is asked for, since the middle,
  // 142, would hold for a linear fade but not for every curve.
  EXPECT_GT(half.g, 127);
  EXPECT_LT(half.g, 157);
  Step(kFadeFrames);
  EXPECT_EQ(Fill(), "(40, 127, 13, 255)");
}

struct StateRow {
  const char* what;
  Type type;
  void (*state)(UIButtonOverlayOff&);
  const char* fill;
  bool touchable;
};

TEST_F(OverlayButtonTest, TheStatesPaintTheFillAndTakeOrGiveBackTouches) {
  const std::vector<StateRow> rows = {
      {"unavailable", Type::Primary, [](UIButtonOverlayOff& b) { b.GoToNotAvailableState(); }, "(118, 118, 118, 255)", false},
      {"selected", Type::Primary, [](UIButtonOverlayOff& b) { b.GoToSelectedState(); }, "(54, 137, 190, 255)", false},
      {"selected footer", Type::Footer_shop, [](UIButtonOverlayOff& b) { b.GoToSelectedState(); }, "(255, 174, 0, 255)", false},
      {"normal", Type::Tertiary, [](UIButtonOverlayOff& b) { b.GoToNormalState(); }, "(54, 137, 190, 255)", true},
      {"custom unavailable keeps its fill", Type::Custom, [](UIButtonOverlayOff& b) { b.GoToNotAvailableState(); },
       "(20, 200, 100, 255)", false},
  };
  for (const StateRow& row : rows) {
    SCOPED_TRACE(row.what);
    Make(row.type);
    row.state(*button);
    EXPECT_EQ(Fill(), row.fill);
    EXPECT_EQ(touch->enabled(), row.touchable);
    // The way back is the same from each state, Custom included: the fill returns to
    // originalFillColor and touches are taken again.
    button->GoToNormalState();
    EXPECT_EQ(Text(Color32(fill->color())), Text(Color32(button->originalFillColor)));
    EXPECT_TRUE(touch->enabled());
    engine::DestroyImmediate(button->object());
  }
}

TEST_F(OverlayButtonTest, ACustomButtonSelectedWarnsThatItHasNoSelectedColour) {
  Make(Type::Custom);
  button->GoToSelectedState();
  EXPECT_TRUE(logs.Contains("No 'selected' color found for button type: Custom", engine::LogLevel::Warning));
  EXPECT_EQ(Fill(), "(20, 200, 100, 255)");
  // The missing colour costs the button its repaint but not the rest of the state: touches are
  // still switched off.
  EXPECT_FALSE(touch->enabled());
}

TEST_F(OverlayButtonTest, ALockedButtonIgnoresTheStatesButStillAnimatesPresses) {
  Make(Type::Primary);
  button->LockState(true);
  button->GoToNotAvailableState();
  button->GoToSelectedState();
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  EXPECT_TRUE(touch->enabled());
  Press(true);
  EXPECT_EQ(Fill(), "(40, 127, 13, 255)");
  // The lock holds back GoToNormalState as well, so the fill keeps its pressed colour until the
  // lock is lifted and a state is set.
  button->GoToNormalState();
  EXPECT_EQ(Fill(), "(40, 127, 13, 255)");

  button->LockState(false);
  button->GoToNotAvailableState();
  EXPECT_EQ(Fill(), "(118, 118, 118, 255)");
  EXPECT_FALSE(touch->enabled());
}

TEST_F(OverlayButtonTest, AButtonDisabledInTheMiddleOfAPressComesBackInItsNormalColours) {
  Make(Type::Primary);
  button->OnPress(true);
  Step(2);
  // Guards the checks below: had the fade not begun, they would pass without testing anything.
  ASSERT_NE(Fill(), "(70, 157, 43, 255)");
  button->setEnabled(false);
  // Read with no step in between, so disabling must restore the colours at once and not by another
  // fade.
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  EXPECT_EQ(Overlay(), "(139, 194, 62, 255)");
  Step(kFadeFrames);  // the fades it cut short do not go on
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  EXPECT_EQ(Overlay(), "(139, 194, 62, 255)");

  // Disabled, it takes no press; a press just begun is undone too, and so is a whole screen
  // closed under the finger.
  button->OnPress(true);
  Step(kFadeFrames);
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  button->setEnabled(true);
  button->OnPress(true);
  // No frame has run since the press, so the fill need not have moved yet; the fade just started
  // must be dropped all the same.
  button->setEnabled(false);
  Step(kFadeFrames);
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  button->setEnabled(true);
  button->OnPress(true);
  Step(2);
  button->object().SetActive(false);
  button->object().SetActive(true);
  Step(kFadeFrames);
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  EXPECT_EQ(Overlay(), "(139, 194, 62, 255)");
}

TEST_F(OverlayButtonTest, ResetAndANewTypeBringBackTheReleasedLook) {
  Make(Type::Custom);
  Press(true);
  button->ResetTweens();
  Step(kFadeFrames);
  // Red is back at 20. Adding 30 to the stopped 0 would give 30, so the way back must lead to a
  // kept original colour.
  EXPECT_EQ(Fill(), "(20, 200, 100, 255)");

  button->SetButtonType(Type::Primary);
  Step(kFadeFrames);
  EXPECT_EQ(Fill(), "(70, 157, 43, 255)");
  EXPECT_EQ(Overlay(), "(139, 194, 62, 255)");
  Press(true);
  // The new type also moves the base for presses: the fill ends 30 below Primary's colour, not
  // below the old Custom one.
  EXPECT_EQ(Fill(), "(40, 127, 13, 255)");
}

// Adds nothing of its own; the runtime is there because the scheme lookup takes a scene object.
class GlobalColorsTest : public testsupport::RuntimeTest {};

TEST_F(GlobalColorsTest, EachTypeHasItsSchemeAndAnUnknownTypeIsAnErrorAnsweredWithCustom) {
  engine::LogCapture logs;
  logs.Silence();
  SceneObject& object = SceneObject::Create("Odd");
  const auto scheme = [&object](Type type) { return GlobalColors::GetButtonColorScheme(type, object); };
  EXPECT_EQ(scheme(Type::Custom), ButtonColorScheme{});
  const ButtonColorScheme primary = scheme(Type::Primary);
  EXPECT_EQ(Color32(*primary.original), GlobalColors::PRIMARY_ACTION_COLOR);
  EXPECT_EQ(Color32(*primary.light), GlobalColors::PRIMARY_ACTION_COLOR_LIGHT);
  EXPECT_EQ(Color32(*primary.selected), GlobalColors::PRIMARY_ACTION_COLOR_SELECTED);
  EXPECT_EQ(Color32(*primary.unavailable), GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE);
  EXPECT_EQ(Color32(*scheme(Type::Tertiary).light), GlobalColors::TERTIARY_ACTION_COLOR_LIGHT);
  EXPECT_EQ(Color32(*scheme(Type::Footer_shop).selected), GlobalColors::FOOTER_ACTION_COLOR_SELECTED);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);

  // Custom gets the same empty scheme, so a caller can tell the two apart by the type or the log,
  // not by the result.
  EXPECT_EQ(scheme(static_cast<Type>(7)), ButtonColorScheme{});
  EXPECT_TRUE(logs.Contains("No color scheme for button type: 7 Odd", engine::LogLevel::Error));
}

}  // namespace
