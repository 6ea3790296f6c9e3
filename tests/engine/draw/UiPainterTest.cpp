// Drawing: the UI painter on a UI scene made in the test: rectangles in their colours and nowhere
// else, blending, draw order, panel clipping, filled shares, label text placement and effects,
// button state colours, canvas scale, the developer GUI, and a steady frame that allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../ui/UiTestScene.h"
#include "engine/Gui.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/UiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/AllocationCounter.h"
#include "support/FakeGlyphs.h"

using namespace engine;
using namespace engine::ui;
using engine::draw::Argb;
using engine::draw::Canvas;
using engine::draw::Pack;
using engine::draw::PixelRect;
using engine::draw::UiPainter;
using testsupport::FakeGlyphs;

namespace {

// The colours are pure and differ from the backdrop, so tests can find what was drawn by exact
// comparison of pixels.
const Argb kBackground = Pack(0, 0, 0);
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The pixels of `color` inside `area`, as the smallest rectangle around them (empty when none).
PixelRect InkOf(const Canvas& canvas, Argb color, PixelRect area) {
  // Cut to the canvas first, so callers may pass areas that stick out without reading past the
  // pixels.
  area = area.Intersect({0, 0, canvas.width(), canvas.height()});
  // Starts inside out, with the left edge at the area's right and so on, so the first match sets
  // all four sides. If nothing matches, it stays inside out and counts as empty.
  PixelRect ink{area.x1, area.y1, area.x0, area.y0};
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x)
      if (canvas.At(x, y) == color) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        // Right and bottom edges are exclusive, hence the extra one: a single pixel at x 5 gives 5
        // to 6.
        ink.x1 = std::max(ink.x1, x + 1);
        ink.y1 = std::max(ink.y1, y + 1);
      }
  return ink.empty() ? PixelRect{} : ink;
}
PixelRect InkOf(const Canvas& canvas, Argb color) { return InkOf(canvas, color, {0, 0, canvas.width(), canvas.height()}); }

int Count(const Canvas& canvas, Argb color, PixelRect area) {
  int n = 0;
  area = area.Intersect({0, 0, canvas.width(), canvas.height()});
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) n += canvas.At(x, y) == color;
  return n;
}

// Fixture that builds widgets in a test scene, steps a frame and paints onto a canvas in memory,
// with a fake font whose boxes have known sizes, so positions can be computed exactly.
class UiPainterTest : public uitest::UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    painter.setGlyphs(&glyphs);
  }

  // Canvas pixels of a w x h rectangle centred at (x, y) units, on the default screen at `scale`.
  static PixelRect Expected(float x, float y, int w, int h, int scale = 1) {
    // Units count from the middle of the screen with y upwards, pixels from the top left with y
    // downwards. On the 720 x 1280 screen (50, -100) with 120 x 40 gives left 360 + 50 - 60 = 350
    // and top 640 + 100 - 20 = 720.
    const int left = static_cast<int>(Screen::DefaultWidth / 2.0f + x - w / 2.0f);
    const int top = static_cast<int>(Screen::DefaultHeight / 2.0f - y - h / 2.0f);
    // The scale is applied to finished corners, so at scale 2 the same rectangle runs from 700,
    // 1440 to 940, 1520.
    return {left * scale, top * scale, (left + w) * scale, (top + h) * scale};
  }

  Sprite& MakeSprite(const std::string& name, float x, float y, int w, int h, const Color& color, int depth = 0,
                     SceneObject* parent = nullptr) {
    Sprite& s = MakeWidget<Sprite>(name, x, y, w, h, depth, parent, false);
    s.setColor(color);
    return s;
  }
  Label& MakeLabel(const std::string& name, std::string_view text, int w, int h, int fontSize,
                   Label::Alignment align = Label::Alignment::Left) {
    Label& l = MakeWidget<Label>(name, 0, 0, w, h, 0, nullptr, false);
    l.setFontSize(fontSize);
    l.setText(text);
    l.setAlignment(align);
    return l;
  }

  // Steps a frame so the widgets count, then paints on a cleared canvas.
  void Paint(int scale = 1) {
    Step();
    // The canvas grows with the scale while the screen stays the same, so widgets keep their
    // layout and cover more pixels.
    canvas.Resize(Screen::DefaultWidth * scale, Screen::DefaultHeight * scale);
    canvas.Clear(kBackground);
    painter.Paint(canvas, static_cast<float>(scale));
  }

  // Declared before the painter, which is handed its address, so it is destroyed after the
  // painter.
  FakeGlyphs glyphs;
  UiPainter painter;
  Canvas canvas;
};

// --- Rectangles ------------------------------------------------------------------------------

TEST_F(UiPainterTest, ASpriteFillsItsRectangleInItsColourAndNothingOutside) {
  MakeSprite("box", 50, -100, 120, 40, kRed);
  Paint();
  EXPECT_EQ(InkOf(canvas, Pack(kRed)), Expected(50, -100, 120, 40));
  // The ink rectangle alone would not notice holes; the count of 4800 pixels shows that the area
  // is filled completely.
  EXPECT_EQ(Count(canvas, Pack(kRed), {0, 0, canvas.width(), canvas.height()}), 120 * 40);
  EXPECT_EQ(painter.stats().widgets, 1);
}

TEST_F(UiPainterTest, AnImageIsARectangleOfItsColourToo) {
  Image& image = MakeWidget<Image>("picture", 0, 0, 60, 60, 0, nullptr, false);
  image.setColor(kBlue);
  Paint();
  EXPECT_EQ(InkOf(canvas, Pack(kBlue)), Expected(0, 0, 60, 60));
}

TEST_F(UiPainterTest, APlainWidgetDrawsNothing) {
  MakeWidget<Widget>("plain", 0, 0, 200, 200, 0, nullptr, false);
  Paint();
  EXPECT_EQ(Count(canvas, kBackground, {0, 0, canvas.width(), canvas.height()}), canvas.width() * canvas.height());
  // Widgets without a picture or text are left out of the statistics as well as off the canvas.
  EXPECT_EQ(painter.stats().widgets, 0);
}

TEST_F(UiPainterTest, AlphaOfTheWidgetAndItsPanelBlendsOverWhatIsThere) {
  const struct {
    const char* name;
    float widgetAlpha, panelAlpha;
    // The two alphas multiply: 0.5 * 0.5 = 0.25 leaves 255 * 0.25, about 64, of red and about 191
    // of the blue below.
    std::uint8_t red, blue;
  } cases[] = {
      {"half transparent widget", 0.5f, 1, 128, 127},
      {"half transparent panel", 1, 0.5f, 128, 127},
      {"both", 0.5f, 0.5f, 64, 191},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite& under = MakeSprite("under", 0, 0, 100, 100, kBlue);
    Panel& panel = MakePanel(std::string("panel ") + c.name, 0);
    panel.setAlpha(c.panelAlpha);
    Sprite& over = MakeSprite("over", 0, 0, 100, 100, kRed, 1, &panel.object());
    over.setAlpha(c.widgetAlpha);
    Paint();
    const Argb p = canvas.At(360, 640);
    // One step of tolerance, because half of 255 may round either way.
    EXPECT_NEAR(draw::RedOf(p), c.red, 1);
    EXPECT_NEAR(draw::BlueOf(p), c.blue, 1);
    EXPECT_EQ(draw::AlphaOf(p), 255);
    // Takes the upper sprite, its child, along. The lower one is not in this panel and needs its
    // own call.
    DestroyImmediate(panel.object());
    DestroyImmediate(under.object());
  }
}

TEST_F(UiPainterTest, TheHigherDepthCoversWhateverWasMadeFirst) {
  MakeSprite("front", 0, 0, 100, 100, kRed, 5);
  MakeSprite("back", 20, 0, 100, 100, kBlue, 1);
  Paint();
  EXPECT_EQ(canvas.At(360, 640), Pack(kRed));       // the overlap
  // The back sprite covers x 330 to 430 and the front one 310 to 410, so 420 belongs to the back
  // alone.
  EXPECT_EQ(canvas.At(360 + 60, 640), Pack(kBlue));  // the back's own part
}

// The panel's depth is compared before the widget's: depth 0 in panel 3 lies above depth 50 in
// panel 0.
TEST_F(UiPainterTest, APanelOfHigherDepthCoversWidgetsOfHigherDepthInALowerPanel) {
  Panel& low = MakePanel("low", 0);
  Panel& high = MakePanel("high", 3);
  MakeSprite("high widget", 0, 0, 100, 100, kRed, 0, &high.object());
  MakeSprite("low widget", 0, 0, 100, 100, kBlue, 50, &low.object());
  Paint();
  EXPECT_EQ(canvas.At(360, 640), Pack(kRed));
}

TEST_F(UiPainterTest, APanelsClippingCutsAWidgetAtTheClipEdge) {
  Panel& panel = MakePanel("window", 0);
  panel.setClipping(Panel::Clipping::Clip);
  // Centre and size, not corners: 100 wide around the middle, so the 400 wide sprite keeps pixels
  // 310 to 410. The height of 300 leaves its 40 untouched.
  panel.setBaseClipRegion({0, 0, 100, 300});
  MakeSprite("wide", 0, 0, 400, 40, kRed, 0, &panel.object());
  Paint();
  EXPECT_EQ(InkOf(canvas, Pack(kRed)), Expected(0, 0, 100, 40));
  // The painter must put the clip back to the whole canvas; a clip left behind would cut whatever
  // is drawn next.
  EXPECT_EQ(canvas.clip(), (PixelRect{0, 0, canvas.width(), canvas.height()}));
}

TEST_F(UiPainterTest, AFilledSpriteShowsOnlyItsShareFromTheSideItFillsFrom) {
  using D = Sprite::FillDirection;
  const struct {
    const char* name;
    D direction;
    bool invert;
    // Half of the sprite is a rectangle whose centre is shifted by a quarter of the size: the left
    // half is 100 wide around x -50, the bottom half 50 high around y -25.
    PixelRect expected;  // of a 200 x 100 sprite at the centre, filled to 0.5
  } cases[] = {
      {"horizontal from the left", D::Horizontal, false, Expected(-50, 0, 100, 100)},
      {"horizontal inverted from the right", D::Horizontal, true, Expected(50, 0, 100, 100)},
      {"vertical from the bottom", D::Vertical, false, Expected(0, -25, 200, 50)},
      {"vertical inverted from the top", D::Vertical, true, Expected(0, 25, 200, 50)},
      {"radial shown as horizontal", D::Radial360, false, Expected(-50, 0, 100, 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite& s = MakeSprite("bar", 0, 0, 200, 100, kRed);
    s.setType(Sprite::Type::Filled);
    s.setFillDirection(c.direction);
    s.setInvert(c.invert);
    s.setFillAmount(0.5f);
    Paint();
    EXPECT_EQ(InkOf(canvas, Pack(kRed)), c.expected);
    DestroyImmediate(s.object());
  }
}

// --- Names on rectangles ----------------------------------------------------------------------

TEST_F(UiPainterTest, ASpritesNameIsCentredInAContrastingColourWhenItFits) {
  // The name's colour depends on the fill: near black on light rectangles and white on dark ones.
  const Argb dark = Pack(Color{0.1f, 0.1f, 0.1f, 1});
  const Argb white = Pack(Color::White());
  MakeSprite("light", 0, 200, 200, 60, Color::White()).setSpriteName("PlayButton");
  // This rectangle is as black as the backdrop, so the white name is all that can be told apart
  // here.
  MakeSprite("dark", 0, -200, 200, 60, Color::Black()).setSpriteName("Shadow");
  Paint();
  const PixelRect light = Expected(0, 200, 200, 60), darkRect = Expected(0, -200, 200, 60);
  const PixelRect onLight = InkOf(canvas, dark, light);
  const PixelRect onDark = InkOf(canvas, white, darkRect);
  ASSERT_FALSE(onLight.empty());
  ASSERT_FALSE(onDark.empty());
  EXPECT_EQ(onLight.Intersect(light), onLight);
  // A few pixels of tolerance, since a line's width includes the gap after its last letter and the
  // ink therefore sits slightly left of the centre.
  EXPECT_NEAR((onLight.x0 + onLight.x1) / 2.0, (light.x0 + light.x1) / 2.0, 3);
  EXPECT_NEAR((onLight.y0 + onLight.y1) / 2.0, (light.y0 + light.y1) / 2.0, 3);
  // Small text: the name's boxes are the fake font's at 11 pixels.
  EXPECT_EQ(onLight.y1 - onLight.y0, FakeGlyphs::BoxHeight(11));
  // Ten letters in "PlayButton" and six in "Shadow", so both names were drawn whole.
  EXPECT_EQ(painter.stats().glyphs, 10 + 6);
}

TEST_F(UiPainterTest, ANameIsLeftOutOfARectangleTooSmallForItAndClippedToALongOne) {
  MakeSprite("tiny", 0, 300, 16, 8, Color::White()).setSpriteName("Dot");
  Sprite& narrow = MakeSprite("narrow", 0, 0, 40, 30, Color::White());
  narrow.setSpriteName("AVeryLongSpriteNameIndeed");
  Paint();
  const Argb dark = Pack(Color{0.1f, 0.1f, 0.1f, 1});
  EXPECT_TRUE(InkOf(canvas, dark, Expected(0, 300, 16, 8)).empty());
  const PixelRect rect = Expected(0, 0, 40, 30);
  // Looks 50 pixels further on both sides, so letters that spill over the edge would be found and
  // fail the check below.
  const PixelRect ink = InkOf(canvas, dark, {rect.x0 - 50, rect.y0, rect.x1 + 50, rect.y1});
  ASSERT_FALSE(ink.empty());
  EXPECT_EQ(ink.Intersect(rect), ink);
}

TEST_F(UiPainterTest, AButtonWithACaptionShowsTheCaptionNotItsPicturesName) {
  Sprite& button = MakeSprite("button", 0, 200, 200, 60, Color::White());
  button.setSpriteName("PlayButton");
  Label& caption = MakeWidget<Label>("Label", 0, 0, 200, 60, 1, &button.object(), false);
  caption.setText("Go");
  // Blue, to tell the caption from the near black that a name on this white button would have.
  caption.setColor({0, 0, 1, 1});
  Paint();
  const Argb dark = Pack(Color{0.1f, 0.1f, 0.1f, 1});
  EXPECT_TRUE(InkOf(canvas, dark, Expected(0, 200, 200, 60)).empty());
  // Two letters for "Go"; the ten of the sprite's name must not be added.
  EXPECT_EQ(painter.stats().glyphs, 2);
  // An empty caption does not count: the name shows again.
  caption.setText("");
  Paint();
  EXPECT_FALSE(InkOf(canvas, dark, Expected(0, 200, 200, 60)).empty());
}

// --- Labels ----------------------------------------------------------------------------------

TEST_F(UiPainterTest, LabelTextLandsInsideItsRectangleAndAlignmentMovesIt) {
  // "ab" at 40 pixels: two 24 x 28 boxes, 28 apart: ink 52 wide, the line 56.
  const int size = 40, box = FakeGlyphs::BoxWidth(size);
  // The fake font advances 28 pixels a letter at this size, so two letters take 56, which includes
  // a gap of 4 after the last one.
  const int line = static_cast<int>(2 * FakeGlyphs::Advance(size));
  enum Side { Left, Centre, Right };
  using A = Label::Alignment;
  const struct {
    const char* name;
    A align;
    Pivot pivot;
    // The label's position stays at the origin, so a left pivot puts the rectangle at x 0 to 300
    // with its centre at 150, and a top right pivot puts the centre at -150, -30.
    float x, y;  // the 300 x 60 rectangle's centre, which the pivot moves
    Side side;
  } cases[] = {
      {"left", A::Left, Pivot::Center, 0, 0, Left},
      {"justified as left", A::Justified, Pivot::Center, 0, 0, Left},
      {"centre", A::Center, Pivot::Center, 0, 0, Centre},
      {"right", A::Right, Pivot::Center, 0, 0, Right},
      {"automatic, centred widget", A::Automatic, Pivot::Center, 0, 0, Centre},
      {"automatic, widget pinned left", A::Automatic, Pivot::Left, 150, 0, Left},
      {"automatic, widget pinned top right", A::Automatic, Pivot::TopRight, -150, -30, Right},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Label& label = MakeLabel("caption", "ab", 300, 60, size, c.align);
    label.setPivot(c.pivot);
    Paint();
    const PixelRect rect = Expected(c.x, c.y, 300, 60);
    // With the rectangle at x 210 to 510, the ink starts at 210 when left, at 332 when centred and
    // at 510 - 56 = 454 when right. On the right the gap after the last letter stays inside, so
    // the ink ends 4 pixels before the edge.
    const int inkLeft = c.side == Left     ? rect.x0
                        : c.side == Right ? rect.x1 - line
                                          : (rect.x0 + rect.x1) / 2 - line / 2;
    const PixelRect ink = InkOf(canvas, Pack(Color::White()));
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.Intersect(rect), ink);
    EXPECT_EQ(ink.x0, inkLeft);
    EXPECT_EQ(ink.x1 - ink.x0, static_cast<int>(FakeGlyphs::Advance(size)) + box);
    EXPECT_EQ(ink.y1 - ink.y0, FakeGlyphs::BoxHeight(size));
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, (rect.y0 + rect.y1) / 2.0, 4);
    EXPECT_EQ(painter.stats().glyphs, 2);
    DestroyImmediate(label.object());
  }
}

TEST_F(UiPainterTest, LinesSplitAtLineBreaksAndTheBlockIsCentredVertically) {
  MakeLabel("two lines", "ab\nab", 300, 200, 40);
  Paint();
  const PixelRect rect = Expected(0, 0, 300, 200);
  const PixelRect all = InkOf(canvas, Pack(Color::White()));
  ASSERT_FALSE(all.empty());
  // The gap between the lines shows as a row without ink.
  const int middle = (all.y0 + all.y1) / 2;
  // The block is symmetrical, so its middle row must fall into the gap between the two lines.
  EXPECT_EQ(Count(canvas, Pack(Color::White()), {rect.x0, middle, rect.x1, middle + 1}), 0);
  EXPECT_NEAR(all.y0 - rect.y0, rect.y1 - all.y1, 10);
  // A single line's box is 28 pixels high at this size, so more than 40 means that there are two.
  EXPECT_GT(all.y1 - all.y0, 40);
  EXPECT_EQ(painter.stats().glyphs, 4);
}

TEST_F(UiPainterTest, ALabelsSizeFollowsTheUisScaleOnScreen) {
  // Half the screen's height: the root shows a UI unit as half a pixel.
  Screen::SetResolution(360, 640, true);
  // Lets the UI root take up the new screen size before the label is made.
  Step();
  MakeLabel("caption", "a", 300, 60, 40);
  Step();
  // Paint of the fixture is not used here, as it would size the canvas for the default screen.
  canvas.Resize(360, 640);
  canvas.Clear(kBackground);
  painter.Paint(canvas, 1);
  const PixelRect ink = InkOf(canvas, Pack(Color::White()));
  // Size 40 at half a pixel a unit must ask the font for 20 pixels, not draw at 40 and shrink.
  EXPECT_EQ(ink.y1 - ink.y0, FakeGlyphs::BoxHeight(20));
  EXPECT_EQ(ink.x1 - ink.x0, FakeGlyphs::BoxWidth(20));
}

TEST_F(UiPainterTest, ACodePointTheFontLacksAdvancesByASpace) {
  glyphs.missing = {U'X'};
  Label& label = MakeLabel("caption", "aXb", 300, 60, 40);
  Paint();
  const PixelRect withGap = InkOf(canvas, Pack(Color::White()));
  // The missing character moves the pen but is not counted as a drawn glyph.
  EXPECT_EQ(painter.stats().glyphs, 2);
  label.setText("a b");
  Paint();
  EXPECT_EQ(InkOf(canvas, Pack(Color::White())), withGap);
}

TEST_F(UiPainterTest, UtfEightIsDecodedToOneGlyphACharacter) {
  const struct {
    // The literal with the e acute is split in two because a hex escape takes in all hex digits
    // that follow, and the b is one.
    const char* text;
    int glyphs;
  } cases[] = {
      {"a\xc3\xa9" "b", 3},            // two-byte e acute
      {"\xe4\xb8\xad\xe6\x96\x87", 2},  // two three-byte characters
      {"\xf0\x9f\x98\x80", 1},         // a four-byte emoji
      {"a\xff", 2},                    // a stray byte shows as a replacement character
      {"\xc3", 1},                     // a cut sequence likewise
  };
  Label& label = MakeLabel("caption", "", 300, 60, 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    label.setText(c.text);
    Paint();
    EXPECT_EQ(painter.stats().glyphs, c.glyphs);
  }
}

TEST_F(UiPainterTest, ShadowAndOutlineDrawTheEffectColourAPixelOffBehindTheText) {
  const struct {
    Label::Effect effect;
    // Shadow shows one pixel right and down, the plain outline directly to the left, and the
    // eight-way outline also diagonally past the corner.
    int dx, dy;  // where the effect shows past the text's box
  } cases[] = {{Label::Effect::Shadow, 1, 1}, {Label::Effect::Outline, -1, 0}, {Label::Effect::Outline8, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    Label& label = MakeLabel("caption", "a", 300, 60, 40);
    label.setEffect(c.effect);
    label.setEffectColor(kRed);
    Paint();
    const PixelRect text = InkOf(canvas, Pack(Color::White()));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.x1 - text.x0, FakeGlyphs::BoxWidth(40));  // the text stays on top, whole
    // The right and bottom edges of the ink are exclusive, so x1 and y1 are already the first
    // pixels past the text, while the left and top sides need one less.
    const int x = c.dx > 0 ? text.x1 : c.dx < 0 ? text.x0 - 1 : text.x0;
    const int y = c.dy > 0 ? text.y1 : c.dy < 0 ? text.y0 - 1 : text.y0;
    EXPECT_EQ(canvas.At(x, y), Pack(kRed));
    // The extra copies drawn for the effect do not count; the letter counts once.
    EXPECT_EQ(painter.stats().glyphs, 1);
    DestroyImmediate(label.object());
  }
}

TEST_F(UiPainterTest, ColourCodesColourTheirTextAndAreNotShown) {
  MakeLabel("caption", "[ff0000]a[-]b", 300, 60, 40);
  Paint();
  const PixelRect red = InkOf(canvas, Pack(kRed)), white = InkOf(canvas, Pack(Color::White()));
  ASSERT_FALSE(red.empty());
  ASSERT_FALSE(white.empty());
  // The edge is exclusive, so the strict comparison also asks for a gap between the two letters.
  EXPECT_LT(red.x1, white.x0);
  // Of the 13 characters in the text just a and b are drawn.
  EXPECT_EQ(painter.stats().glyphs, 2);
}

TEST_F(UiPainterTest, WithoutGlyphsTextIsLeftOutAndRectanglesStillDrawn) {
  painter.setGlyphs(nullptr);
  MakeSprite("box", 0, 200, 200, 60, kBlue).setSpriteName("PlayButton");
  MakeLabel("caption", "ab", 300, 60, 40);
  Paint();
  EXPECT_EQ(InkOf(canvas, Pack(kBlue)), Expected(0, 200, 200, 60));
  EXPECT_TRUE(InkOf(canvas, Pack(Color::White())).empty());
  // Without a font the label draws nothing and is not counted; the sprite is.
  EXPECT_EQ(painter.stats().widgets, 1);
  EXPECT_EQ(painter.stats().glyphs, 0);
}

// --- Buttons, scale, GUI, cost ---------------------------------------------------------------

TEST_F(UiPainterTest, ButtonsShowTheirStateColours) {
  Sprite& sprite = MakeWidget<Sprite>("button", 0, 0, 200, 100);
  sprite.setColor(kRed);
  Button& button = sprite.object().AddComponent<Button>();
  Paint();
  // The enabled button shows the colour the sprite had when the button was added.
  EXPECT_EQ(canvas.At(360, 640), Pack(kRed));
  button.setIsEnabled(false);
  Step(30);  // past the colour's tween
  Paint();
  EXPECT_EQ(canvas.At(360, 640), Pack(button.disabledColor));
  button.setIsEnabled(true);
  // The press is not released, so the button is still held when the frame is painted.
  Press(At(0, 0));
  // Long enough to fade from disabled to pressed; a colour caught halfway would fail the exact
  // comparison.
  Step(30);
  Paint();
  EXPECT_EQ(canvas.At(360, 640), Pack(button.pressed));
}

TEST_F(UiPainterTest, ScaleTwoDoublesRectanglesAndText) {
  MakeSprite("box", 50, -100, 120, 40, kRed);
  MakeLabel("caption", "a", 300, 60, 40);
  Paint(2);
  EXPECT_EQ(InkOf(canvas, Pack(kRed)), Expected(50, -100, 120, 40, 2));
  const PixelRect ink = InkOf(canvas, Pack(Color::White()));
  // The text is made at twice the font size, 80 pixels.
  EXPECT_EQ(ink.y1 - ink.y0, FakeGlyphs::BoxHeight(80));
  EXPECT_EQ(ink.x1 - ink.x0, FakeGlyphs::BoxWidth(80));
}

TEST_F(UiPainterTest, TheDeveloperGuisLastPassIsDrawnOnTop) {
  MakeSprite("under", 0, 0, 720, 1280, kBlue);
  // Stepped by hand and not through Paint, which would run another frame between recording the
  // controls and drawing them.
  Step();
  // Recorded after the frame's pass opened, as a component's GUI pass would.
  Gui::Button({10, 20, 200, 30}, "Reset");
  Gui::Label({10, 60, 200, 30}, "Coins");
  canvas.Resize(720, 1280);
  canvas.Clear(kBackground);
  painter.Paint(canvas, 1);
  EXPECT_EQ(painter.stats().guiControls, 2);
  // Five pixels in and two down from the button's corner, where the face shows and no letter is
  // expected.
  EXPECT_NE(canvas.At(15, 22), Pack(kBlue));  // the button's face
  EXPECT_FALSE(InkOf(canvas, Pack(Color::White()), {10, 20, 210, 50}).empty());
  EXPECT_FALSE(InkOf(canvas, Pack(Color::White()), {10, 60, 210, 90}).empty());
  // Left of and below both controls, so the sprite underneath must still show.
  EXPECT_EQ(canvas.At(5, 100), Pack(kBlue));
  EXPECT_EQ(painter.stats().glyphs, 5 + 5);
}

TEST_F(UiPainterTest, AStatsCountOfWhatWasDrawn) {
  MakeSprite("one", 0, 300, 100, 10, kRed);
  MakeSprite("two", 0, -300, 100, 10, kBlue);
  MakeWidget<Widget>("plain", 0, 0, 100, 100, 0, nullptr, false);
  MakeLabel("caption", "abc", 300, 60, 40);
  Paint();
  // Two sprites and the label; the plain widget draws nothing and adds nothing.
  EXPECT_EQ(painter.stats().widgets, 3);
  EXPECT_EQ(painter.stats().glyphs, 3);
}

TEST_F(UiPainterTest, ASteadyFrameAllocatesNothing) {
  for (int i = 0; i < 20; ++i) {
    // Rows 25 high at a distance of 30, from y -300 to 270, so the tiles do not overlap. Names,
    // outlines, colour codes and line breaks are all included so that those paths are measured
    // too.
    MakeSprite("box " + std::to_string(i), 0, static_cast<float>(i * 30 - 300), 200, 25, kRed).setSpriteName("Tile");
    Label& l = MakeLabel("caption " + std::to_string(i), "Score: 1234\nBest", 300, 60, 20);
    l.setEffect(Label::Effect::Outline);
    l.setText("[ff0000]Score[-] 1234\nBest");
  }
  Paint();
  // A second painting of the same scene, so that buffers have reached their size before counting
  // starts.
  painter.Paint(canvas, 1);
  // Counts from here on. The next call goes straight to the painter, so allocations made by
  // stepping the scene are not part of the figure.
  testsupport::AllocationScope scope;
  painter.Paint(canvas, 1);
  EXPECT_EQ(scope.Count(), 0u);
  // Guards against a painter that allocates nothing because it drew nothing.
  EXPECT_GT(painter.stats().glyphs, 0);
}

}  // namespace
