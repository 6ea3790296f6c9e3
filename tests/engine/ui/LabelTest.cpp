// UI toolkit: the label: headless glyph widths, wrapping, the overflow modes, style codes, the
// fit cache, UTF-8 safe cuts, numbers that build no text when they stay the same; font requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The labels run without a font file: widths follow from the character class and the font size
// alone, so the expected sizes below can be worked out by hand.
class UiLabelTest : public testsupport::RuntimeTest {
 protected:
  // At font size 10: "a" is 5 units, a space 2.8, "m" 8.5; a line is 10 high.
  Label& MakeLabel(Label::Overflow overflow, int width, int height, std::string_view text = {}, int maxLines = 0) {
    // Each call makes a new object, so the cases of a table share no label state. A line limit of
    // 0 means no limit.
    Label& l = SceneObject::Create("label").AddComponent<Label>();
    l.setFontSize(10);
    l.setOverflow(overflow);
    l.SetDimensions(width, height);
    l.setMaxLineCount(maxLines);
    l.setText(text);
    return l;
  }
};

// Every byte sequence of the text is a whole UTF-8 character.
bool WholeCharacters(std::string_view text) {
  // The step is the length that the decoder reports, so a character cut in half shows up as
  // invalid at the place of the cut. An empty text passes.
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    if (!c.valid) return false;
    i += static_cast<std::size_t>(c.bytes);
  }
  return true;
}

// The advance grows in step with the font size: at size 20 a digit takes 11 units and an ideograph
// the full 20. Characters outside the named classes, such as '#' or accented letters, take 0.6.
TEST(UiLabelGlyphs, AdvanceIsAShareOfTheFontSizeByCharacterClass) {
  const struct {
    char32_t code;
    float share;
  } cases[] = {
      {' ', 0.28f},  {'.', 0.28f},  {',', 0.28f},  {'!', 0.28f}, {'i', 0.28f},  {'l', 0.28f},    {'j', 0.28f},
      {'0', 0.55f},  {'7', 0.55f},  {'a', 0.5f},   {'z', 0.5f},  {'A', 0.65f},  {'Z', 0.65f},    {'m', 0.85f},
      {'w', 0.85f},  {'M', 0.85f},  {'W', 0.85f},  {'@', 0.85f}, {0x4E2D, 1.0f}, {0xAC00, 1.0f}, {0x3042, 1.0f},
      {0x1F600, 1.0f}, {'#', 0.6f}, {0xE9, 0.6f},  {0x416, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<std::uint32_t>(c.code));
    EXPECT_FLOAT_EQ(Label::GlyphAdvance(c.code, 20), 20 * c.share);
  }
}

// --- Wrapping --------------------------------------------------------------------------------

TEST_F(UiLabelTest, WrapsAtSpacesToTheWidthAndInsideWordsLongerThanALine) {
  // At 5 units a letter and 2.8 a space, "aaaa aaaa" is 42.8 wide and fits 50, while a third word
  // would make it 65.6. Ten letters are exactly 50 and still fit, so a long word breaks after the
  // tenth.
  const struct {
    const char* name;
    const char* text;
    int width, maxLines;
    const char* expected;
  } cases[] = {
      {"two words fit, the third wraps", "aaaa aaaa aaaa", 50, 0, "aaaa aaaa\naaaa"},
      {"a space at the wrap is dropped", "aaaa aaaa   aaaa", 50, 0, "aaaa aaaa\naaaa"},
      {"a word longer than a line breaks", "aaaaaaaaaaaaaa", 50, 0, "aaaaaaaaaa\naaaa"},
      {"a long word after a short one moves down first", "aa aaaaaaaaaaaaaa", 50, 0, "aa\naaaaaaaaaa\naaaa"},
      {"the author's line breaks stay", "aa\naa aa", 50, 0, "aa\naa aa"},
      {"a glyph wider than the line still shows", "mm", 6, 0, "m\nm"},
      {"one line never wraps", "aaaa aaaa aaaa", 50, 1, "aaaa aaaa aaaa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This mode grows downwards, so the height of 10 cuts no lines off and the result shows the
    // wrapping alone.
    Label& l = MakeLabel(Label::Overflow::ResizeHeight, c.width, 10, c.text, c.maxLines);
    EXPECT_EQ(l.processedText(), c.expected);
  }
}

TEST_F(UiLabelTest, SpacingWidensGlyphsAndLines) {
  Label& l = MakeLabel(Label::Overflow::ResizeFreely, 10, 10, "aaa\naa");
  EXPECT_FLOAT_EQ(l.printedSize().x, 15);
  EXPECT_FLOAT_EQ(l.printedSize().y, 20);
  l.setSpacing(2, 3);
  // Three glyphs with two gaps; two lines with one gap.
  EXPECT_FLOAT_EQ(l.printedSize().x, 19);
  EXPECT_FLOAT_EQ(l.printedSize().y, 23);
  // The gaps count towards the wrap as well: "aaaa" grows from 20 to 26 units.
  Label& wrapped = MakeLabel(Label::Overflow::ResizeHeight, 25, 10, "aaaa");
  EXPECT_EQ(wrapped.processedText(), "aaaa");
  wrapped.setSpacing(2, 0);
  // Four letters with three gaps need 26 and no longer fit 25, while three letters with two gaps
  // need 19. The new spacing is thus used for the wrap itself and not only for the printed size.
  EXPECT_EQ(wrapped.processedText(), "aaa\na");
}

// --- Overflow --------------------------------------------------------------------------------

TEST_F(UiLabelTest, ClampCutsToTheLinesTheHeightHolds) {
  const std::string five = "aaaa aaaa aaaa aaaa aaaa";  // one word a line at width 25
  const struct {
    const char* name;
    int height, spacingY, maxLines;
    const char* expected;
  } cases[] = {
      {"three lines of 10", 30, 0, 0, "aaaa\naaaa\naaaa"},
      {"a line short of four", 39, 0, 0, "aaaa\naaaa\naaaa"},
      {"lines of 10 with 2 between: (35 + 2) / 12", 35, 2, 0, "aaaa\naaaa\naaaa"},
      {"the line limit below what the height holds", 100, 0, 2, "aaaa\naaaa"},
      {"room for all", 100, 0, 0, "aaaa\naaaa\naaaa\naaaa\naaaa"},
      {"less than a line still shows one", 4, 0, 0, "aaaa"},
  };
  // The line count is (height + spacing) / (10 + spacing) rounded down: 39 / 10 gives 3, and 37 /
  // 12 gives 3 as well. It is never below one, so a height of 4 still shows a line, and a line
  // limit can lower it further.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Label& l = MakeLabel(Label::Overflow::ClampContent, 25, c.height, five, c.maxLines);
    l.setSpacing(0, c.spacingY);
    EXPECT_EQ(l.processedText(), c.expected);
    // Cutting affects only what is shown. The text that was set stays whole and the font size
    // stays as asked, which sets this mode apart from shrinking.
    EXPECT_EQ(l.text(), five);
    EXPECT_EQ(l.finalFontSize(), 10);
  }
  // A single-line label is cut at its width instead.
  Label& single = MakeLabel(Label::Overflow::ClampContent, 50, 10, "aaaa aaaa aaaa", 1);
  // The two words take 42.8 units; a second space makes 45.6 and one more letter 50.6, past the
  // 50. The cut falls after that space, which is then dropped from the end.
  EXPECT_EQ(single.processedText(), "aaaa aaaa");
}

TEST_F(UiLabelTest, ShrinkDrawsTheWholeTextAtTheLargestSizeThatFits) {
  const std::string text = "many words that will never fit the box at full size";
  Label& l = MakeLabel(Label::Overflow::ShrinkContent, 120, 40, text);
  // The size is raised after the label was made, so the fit has to start from 30 and not from the
  // helper's 10.
  l.setFontSize(30);
  const int size = l.finalFontSize();
  EXPECT_LT(size, 30);
  EXPECT_GT(size, 1);
  // Wrapping swaps spaces for line breaks. Turning them back must give the original text, which
  // shows that shrinking lost no word and broke none in the middle.
  std::string joined = l.processedText();
  std::replace(joined.begin(), joined.end(), '\n', ' ');
  EXPECT_EQ(joined, text);
  EXPECT_LE(l.printedSize().x, 120);
  EXPECT_LE(l.printedSize().y, 40);
  // One size up does not fit; the size found does.
  Label& bigger = MakeLabel(Label::Overflow::ShrinkContent, 120, 40, text);
  bigger.setFontSize(size + 1);
  EXPECT_LT(bigger.finalFontSize(), size + 1);
  Label& same = MakeLabel(Label::Overflow::ShrinkContent, 120, 40, text);
  same.setFontSize(size);
  EXPECT_EQ(same.finalFontSize(), size);
}

TEST_F(UiLabelTest, ShrinkFitsWidthHeightAndLineLimit) {
  const struct {
    const char* name;
    const char* text;
    int width, height, maxLines;
    // In the last case two words at size 5 need 21.4 units and fit 25, so the text takes two
    // lines. At size 6 they need 25.7 and would force a third line, past the limit. Line breaks in
    // the text itself do not count: two such lines keep size 10 under a limit of 1.
    int expected;
  } cases[] = {
      {"ten glyphs of 5 at size 10 fit 50", "aaaaaaaaaa", 50, 100, 1, 10},
      {"at size 5 they fit 25", "aaaaaaaaaa", 25, 100, 1, 5},
      {"the height binds too", "aa", 100, 7, 1, 7},
      {"the author's line breaks are no reason to shrink", "aa\naa", 100, 30, 1, 10},
      {"wrapped lines beyond the line limit are", "aaaa aaaa aaaa", 25, 100, 2, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Label& l = MakeLabel(Label::Overflow::ShrinkContent, c.width, c.height, c.text, c.maxLines);
    EXPECT_EQ(l.finalFontSize(), c.expected);
  }
}

// The label starts at 10 x 10 and takes its size from the text. Sizes are whole units and round
// up, so that a glyph of 8.5 gets 9 and nothing is cut off.
TEST_F(UiLabelTest, ResizeFreelyTakesThePrintedSizeOneLinePerNewline) {
  Label& l = MakeLabel(Label::Overflow::ResizeFreely, 10, 10, "aaaa aaaa aaaa\naa");
  EXPECT_EQ(l.processedText(), "aaaa aaaa aaaa\naa");
  EXPECT_EQ(l.width(), 66);  // 65.6 rounded up
  EXPECT_EQ(l.height(), 20);
  l.setText("m");
  // The size is read straight after the change, with no call to processedText in between, so
  // reading the width must already give the fitted value.
  EXPECT_EQ(l.width(), 9);
  EXPECT_EQ(l.height(), 10);
  l.setFontSize(20);
  EXPECT_EQ(l.width(), 17);
  EXPECT_EQ(l.height(), 20);
}

TEST_F(UiLabelTest, ResizeHeightKeepsTheWidthAndGrowsTheHeight) {
  Label& l = MakeLabel(Label::Overflow::ResizeHeight, 25, 10, "aaaa aaaa aaaa");
  EXPECT_EQ(l.width(), 25);
  EXPECT_EQ(l.height(), 30);
  l.setText("aaaa");
  EXPECT_EQ(l.height(), 10);
  l.setText("aaaa aaaa aaaa");
  // A change of width makes the text wrap anew: two words now fit a line, three lines become two
  // and the height falls to 20, while the width stays as set.
  l.setWidth(50);
  EXPECT_EQ(l.processedText(), "aaaa aaaa\naaaa");
  EXPECT_EQ(l.height(), 20);
  EXPECT_EQ(l.width(), 50);
}

// --- Style codes -----------------------------------------------------------------------------

TEST_F(UiLabelTest, StyleCodesTakeNoWidthWithEncodingAndArePlainTextWithout) {
  // The list also holds a six-digit and an eight-digit colour in mixed case, so both lengths and
  // both cases of the digits are covered.
  const std::string every = "[ff0000][-][b][/b][i][/i][u][/u][s][/s][sub][/sub][sup][/sup][c][/c][FFaa0080]";
  Label& plain = MakeLabel(Label::Overflow::ResizeFreely, 10, 10, "ab");
  Label& coded = MakeLabel(Label::Overflow::ResizeFreely, 10, 10, every + "a[b]b[/b]");
  EXPECT_FLOAT_EQ(coded.printedSize().x, plain.printedSize().x);
  // The codes take no width but stay in the processed text, so whoever draws it can still apply
  // them.
  EXPECT_EQ(coded.processedText(), coded.text());
  coded.setSupportEncoding(false);
  EXPECT_GT(coded.printedSize().x, plain.printedSize().x + 100);
  // What only looks like a code is text.
  for (const char* notACode : {"[q]", "[ff00]", "[ff00zz]", "[b", "[]"}) {
    // The five fail in different ways: an unknown name, too few digits, letters that are no hex
    // digits, a missing closing bracket, and nothing between the brackets. Each must keep its
    // width, or text in brackets typed by a player would vanish.
    SCOPED_TRACE(notACode);
    Label& l = MakeLabel(Label::Overflow::ResizeFreely, 10, 10, std::string(notACode) + "ab");
    EXPECT_GT(l.printedSize().x, plain.printedSize().x);
  }
}

TEST_F(UiLabelTest, StyleCodesStayWithTheirWordsWhenLinesWrap) {
  Label& l = MakeLabel(Label::Overflow::ResizeHeight, 50, 10, "[ff0000]aaaa[-] aaaa [b]aaaa[/b]");
  // Only the visible letters count for the wrap, so the first line holds two words of 42.8 units.
  // The closing code stays with the word before it and the opening one goes down with the word
  // after it.
  EXPECT_EQ(l.processedText(), "[ff0000]aaaa[-] aaaa\n[b]aaaa[/b]");
}

// --- The fit cache ---------------------------------------------------------------------------

TEST_F(UiLabelTest, FitIsRedoneOnceAfterEachChangeThatMattersAndNeverOnReads) {
  Label& l = MakeLabel(Label::Overflow::ClampContent, 100, 100, "some text");
  // The first read does the pending fit, so the base is taken only after it. Otherwise the reads
  // below would seem to cause one.
  l.processedText();
  const int base = l.fitCount();
  for (int i = 0; i < 5; ++i) {
    l.processedText();
    l.printedSize();
    l.finalFontSize();
  }
  EXPECT_EQ(l.fitCount(), base);

  const struct {
    const char* name;
    std::function<void(Label&)> change;
  } changes[] = {
      {"text", [](Label& x) { x.setText("other text"); }},
      {"font size", [](Label& x) { x.setFontSize(12); }},
      {"font", [](Label& x) { x.setFontName("Title"); }},
      {"font style", [](Label& x) { x.setFontStyle(Label::FontStyle::Bold); }},
      {"overflow", [](Label& x) { x.setOverflow(Label::Overflow::ShrinkContent); }},
      {"line count", [](Label& x) { x.setMaxLineCount(2); }},
      {"spacing", [](Label& x) { x.setSpacing(1, 1); }},
      {"encoding", [](Label& x) { x.setSupportEncoding(false); }},
      {"width", [](Label& x) { x.setWidth(90); }},
      {"height", [](Label& x) { x.setHeight(90); }},
  };
  // All changes are made to the same label, one on top of the other, so each is measured against
  // the count just before it and not against the base.
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    const int before = l.fitCount();
    c.change(l);
    l.processedText();
    // Two different reads follow the change, yet the count may rise by one only: the first does
    // the fit and the second uses its result.
    l.printedSize();
    EXPECT_EQ(l.fitCount(), before + 1);
    // The same value again is no change.
    c.change(l);
    l.processedText();
    EXPECT_EQ(l.fitCount(), before + 1);
  }
}

// --- UTF-8 -----------------------------------------------------------------------------------

TEST_F(UiLabelTest, CutsAndWrapsNeverSplitACharacter) {
  // A cut counts characters by width and not by bytes: "é" is 6 wide, so three take 18 of the 20
  // units. In the last case three characters of 10 fit a width of 35 and two lines fit the height,
  // so the last two of the eight are dropped.
  const struct {
    const char* name;
    Label::Overflow overflow;
    const char* text;
    int width, height, maxLines;
    const char* expected;
  } cases[] = {
      // "中" is 10 wide at size 10, "é" 6, the face 10.
      {"wide characters wrap two to a line", Label::Overflow::ResizeHeight, "中文字符", 25, 10, 0, "中文\n字符"},
      {"a single line is cut at a character", Label::Overflow::ClampContent, "ééééé", 20, 10, 1, "ééé"},
      {"four-byte characters", Label::Overflow::ClampContent, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 25,
       10, 1, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
      {"clamped lines", Label::Overflow::ClampContent, "日本語の文章です", 35, 20, 0, "日本語\nの文章"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Label& l = MakeLabel(c.overflow, c.width, c.height, c.text, c.maxLines);
    EXPECT_EQ(l.processedText(), c.expected);
    EXPECT_TRUE(WholeCharacters(l.processedText()));
  }
}

// --- Numbers ---------------------------------------------------------------------------------

TEST_F(UiLabelTest, SetNumberShowsTheDecimalText) {
  Label& l = MakeLabel(Label::Overflow::ClampContent, 400, 100);
  // The smallest 64-bit value has no positive counterpart, so code that negates a number before
  // writing its digits would fail on it.
  for (std::int64_t v : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{1234567890123},
                         std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    l.SetNumber(v);
    EXPECT_EQ(l.text(), std::to_string(v));
  }
  // Text set in between is replaced by the same number set again.
  l.SetNumber(42);
  l.setText("label");
  // The label may skip a number equal to the last one, but setting a text in between must end
  // that. Otherwise "label" would stay on show here.
  l.SetNumber(42);
  EXPECT_EQ(l.text(), "42");
}

TEST_F(UiLabelTest, SameNumberEveryFrameBuildsNothing) {
  Label& l = MakeLabel(Label::Overflow::ShrinkContent, 400, 100);
  l.SetNumber(123456789);
  // The first number is built and fitted before the counting starts, so the loop measures repeats
  // alone.
  l.processedText();
  const int fits = l.fitCount();
  testsupport::AllocationScope scope;
  for (int i = 0; i < 100; ++i) {
    l.SetNumber(123456789);
    l.processedText();
  }
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(l.fitCount(), fits);
  // A number that differs in the last digits must still get through, with exactly one new fit.
  l.SetNumber(123456790);
  l.processedText();
  EXPECT_EQ(l.fitCount(), fits + 1);
}

TEST_F(UiLabelTest, ReadOutChangingEveryFrameAllocatesNothingAfterTheFirst) {
  for (Label::Overflow overflow : {Label::Overflow::ShrinkContent, Label::Overflow::ClampContent,
                                   Label::Overflow::ResizeFreely, Label::Overflow::ResizeHeight}) {
    SCOPED_TRACE(static_cast<int>(overflow));
    Label& l = MakeLabel(overflow, 120, 30, "Distance: 000000 m", 1);
    l.processedText();
    // The digits are written into a plain character array, so the test itself allocates nothing
    // inside the counted part. The length never changes, so buffers sized by the first fit are
    // large enough.
    char text[] = "Distance: 000000 m";
    testsupport::AllocationScope scope;
    for (int i = 1; i < 200; ++i) {
      // The digits are filled from the right, with the units at index 15. For 123 this writes '3'
      // at 15, '2' at 14, '1' at 13 and zeros down to index 10.
      for (int d = 0, v = i; d < 6; ++d, v /= 10) text[15 - d] = static_cast<char>('0' + v % 10);
      l.setText(text);
      l.processedText();
    }
    EXPECT_EQ(scope.Count(), 0u);
  }
}

// --- Font -----------------------------------------------------------------------------------

TEST_F(UiLabelTest, FontRequestsAreCountedPerRuntime) {
  EXPECT_EQ(Font::requestCount(), 0);
  Font::RequestCharacters("Default", "0123456789", 24);
  Font::RequestCharacters("Title", "ABC", 40, Label::FontStyle::Bold);
  // Calls are counted and not characters: ten characters and then three make two requests.
  EXPECT_EQ(Font::requestCount(), 2);
  {
    RuntimeOptions options;
    options.dataDir = dataDir();
    // While this second runtime lives, the static calls go to it and its count starts at 0. When
    // the block ends it is destroyed and the first runtime's count of 2 is back, untouched by the
    // request made in between.
    Runtime other(options);
    EXPECT_EQ(Font::requestCount(), 0);
    Font::RequestCharacters("Default", "x", 24);
    EXPECT_EQ(Font::requestCount(), 1);
  }
  EXPECT_EQ(Font::requestCount(), 2);
}

}  // namespace
