// Glyphs from a TrueType file through the window shim: rendered once, kept, and a missing font
// leaves text out without failing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/window/ShimApi.h"
#include "engine/window/ShimGlyphs.h"
#include "support/AllocationCounter.h"

using namespace engine;
using namespace engine::window;

namespace {

// Looks up glyphs from two installed DejaVu fonts through ShimGlyphs and checks their size, place
// and ink. Places are measured from a pen on the baseline with up as positive: top is the upper
// edge of the image and top - height the lower one. The middle tests cover the cache, where a
// repeated lookup gives the same pointer, or the same null, without allocating. Missing files,
// missing characters and odd sizes must end in a null glyph or a fallback. The last test goes past
// the cache and calls the shim's font functions itself.
const std::string kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class ShimGlyphsTest : public ::testing::Test {
 protected:
  // Skips on a machine without the shim or the fonts, so the tests may use both without asking
  // again.
  void SetUp() override {
    if (!LoadShim()) GTEST_SKIP() << "this build has no window shim";
    if (!std::filesystem::exists(kRegular) || !std::filesystem::exists(kBold))
      GTEST_SKIP() << "the DejaVu fonts are not installed";
  }
};

// Counts the pixels with any coverage at all, however faint.
int InkedPixels(const draw::Glyph& g) {
  int n = 0;
  // Rows start pitch bytes apart, which need not equal the width, so the index steps by pitch.
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if (g.coverage[y * g.pitch + x] > 0) ++n;
  return n;
}

TEST_F(ShimGlyphsTest, CapitalAHasCoverageAPlausibleAdvanceAndSitsOnTheBaseline) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  const draw::Glyph* a = glyphs->Find(U'A', 32, false);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->coverage, nullptr);
  // At least a quarter of the image must carry ink, which an empty or nearly empty picture would
  // fail.
  EXPECT_GT(InkedPixels(*a), a->width * a->height / 4);
  EXPECT_GT(a->advance, 32 * 0.5f);
  EXPECT_LT(a->advance, 32 * 1.0f);
  // A capital stands on the baseline and reaches about three quarters of the size up.
  EXPECT_GE(a->top, 20);
  EXPECT_LE(a->top, 28);
  // The lower edge lies on the baseline, give or take a pixel for rounding.
  EXPECT_NEAR(a->top - a->height, 0, 1);
  EXPECT_GE(glyphs->Ascent(32), 24);
  EXPECT_LE(glyphs->Ascent(32), 34);
  // Descent is a distance downwards given as a positive number.
  EXPECT_GT(glyphs->Descent(32), 0);
}

TEST_F(ShimGlyphsTest, DescendersAndOverhangsKeepTheirPlaceAgainstThePen) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  const draw::Glyph* g = glyphs->Find(U'g', 32, false);
  ASSERT_NE(g, nullptr);
  EXPECT_LT(g->top - g->height, -3);  // goes below the baseline
  const draw::Glyph* j = glyphs->Find(U'j', 32, false);
  ASSERT_NE(j, nullptr);
  EXPECT_LT(j->left, 0);  // its hook reaches back past the pen
}

TEST_F(ShimGlyphsTest, SpaceAdvancesWithoutAnImage) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  const draw::Glyph* space = glyphs->Find(U' ', 20, false);
  ASSERT_NE(space, nullptr);
  EXPECT_GT(space->advance, 0);
  // A space is a real glyph with no picture. Null would mean that the font lacks it, and its
  // advance would be lost.
  EXPECT_EQ(space->width * space->height, 0);
}

TEST_F(ShimGlyphsTest, SizesAndWeightsAreKeptApart) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  const draw::Glyph* small = glyphs->Find(U'W', 16, false);
  const draw::Glyph* large = glyphs->Find(U'W', 48, false);
  const draw::Glyph* bold = glyphs->Find(U'W', 48, true);
  // The three are compared only after the last lookup, so earlier pointers must stay good while
  // further glyphs are added.
  ASSERT_TRUE(small && large && bold);
  EXPECT_LT(small->width, large->width);
  EXPECT_NE(large, bold);
  // More ink at the same size shows that the bold file was really used, and not just that a second
  // entry was made.
  EXPECT_GT(InkedPixels(*bold), InkedPixels(*large));
}

TEST_F(ShimGlyphsTest, AGlyphSeenBeforeIsTheSameAndCostsNoAllocation) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  // Two of the characters lie outside ASCII, so the lookup is tried beyond the plain letters too.
  const char32_t text[] = U"Score \u00e9\u20ac";
  const draw::Glyph* first[std::size(text)] = {};
  // First pass: renders and keeps each glyph. The loop stops at the terminating zero, whose slot
  // in the array stays unused.
  for (std::size_t i = 0; text[i]; ++i) first[i] = glyphs->Find(text[i], 32, true);
  // Asked once before the counting begins, so that any first-time work for it is not counted.
  glyphs->Ascent(32);

  // Allocations count from here on, so everything that is done for the first time has to stand
  // above this line.
  testsupport::AllocationScope scope;
  for (std::size_t i = 0; text[i]; ++i) EXPECT_EQ(glyphs->Find(text[i], 32, true), first[i]);
  glyphs->Ascent(32);
  glyphs->Descent(32);
  EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(ShimGlyphsTest, ACodePointTheFontLacksIsNoneEveryTime) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  // A private-use code point: no font ships it.
  EXPECT_EQ(glyphs->Find(U'\U000F0001', 24, false), nullptr);
  testsupport::AllocationScope scope;
  // The miss is remembered as well; the second lookup must not allocate in a fresh search.
  EXPECT_EQ(glyphs->Find(U'\U000F0001', 24, false), nullptr);
  EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(ShimGlyphsTest, SizesOutsideReasonAreNone) {
  auto glyphs = ShimGlyphs::Open(kRegular, kBold);
  ASSERT_NE(glyphs, nullptr);
  // Zero, negative and huge sizes all get null, the same answer as for a glyph that is not there.
  EXPECT_EQ(glyphs->Find(U'A', 0, false), nullptr);
  EXPECT_EQ(glyphs->Find(U'A', -5, false), nullptr);
  EXPECT_EQ(glyphs->Find(U'A', 100000, false), nullptr);
}

TEST_F(ShimGlyphsTest, AMissingFontIsLoggedOnceAndGivesNoGlyphs) {
  LogCapture log;
  log.Silence();
  auto glyphs = ShimGlyphs::Open("/nonexistent/Missing.ttf", "/nonexistent/MissingBold.ttf");
  // Open gives an object even when neither file exists, so callers need not handle a missing font
  // there.
  ASSERT_NE(glyphs, nullptr);
  EXPECT_EQ(glyphs->Find(U'A', 32, false), nullptr);
  EXPECT_EQ(glyphs->Find(U'A', 18, false), nullptr);
  EXPECT_EQ(glyphs->Find(U'B', 32, true), nullptr);
  EXPECT_EQ(glyphs->Find(U'C', 18, true), nullptr);
  // Four lookups over two files and two sizes make two errors.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);  // once per file, not per size or glyph
  EXPECT_TRUE(log.Contains("/nonexistent/Missing.ttf", LogLevel::Error));
  // Lines still have a height, so layout does not collapse.
  EXPECT_GT(glyphs->Ascent(32), 0);
}

TEST_F(ShimGlyphsTest, AMissingBoldFontFallsBackToTheRegular) {
  LogCapture log;
  log.Silence();
  auto glyphs = ShimGlyphs::Open(kRegular, "/nonexistent/MissingBold.ttf");
  ASSERT_NE(glyphs, nullptr);
  const draw::Glyph* bold = glyphs->Find(U'A', 32, true);
  // The same pointer, so the fallback shares the regular glyph and does not render a second copy.
  EXPECT_EQ(bold, glyphs->Find(U'A', 32, false));
  // Needed beside the comparison above, which two nulls would pass as well.
  EXPECT_NE(bold, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ShimGlyphsTest, TheShimSaysHowMuchRoomAGlyphNeeds) {
  const RunnerShim* shim = LoadShim();
  char error[256] = {};
  void* font = shim->openFont(kRegular.c_str(), 40, error, sizeof error);
  ASSERT_NE(font, nullptr) << error;
  RunnerShimGlyph g{};
  std::uint8_t tiny[4] = {};
  // Four bytes are too few, so the call returns 0 but still fills in the size. A caller can make
  // room from it and ask again.
  EXPECT_EQ(shim->renderGlyph(font, U'M', tiny, sizeof tiny, &g), 0);
  EXPECT_GT(g.width * g.height, 4);
  // One byte for each pixel, exactly as much as the first call asked for.
  std::string room(static_cast<std::size_t>(g.width * g.height), '\0');
  EXPECT_EQ(shim->renderGlyph(font, U'M', reinterpret_cast<std::uint8_t*>(room.data()),
                              static_cast<std::int32_t>(room.size()), &g),
            1);
  // A character the font lacks returns 0 too. The empty size is what tells it apart from a buffer
  // that is too small.
  EXPECT_EQ(shim->renderGlyph(font, 0xF0001, reinterpret_cast<std::uint8_t*>(room.data()),
                              static_cast<std::int32_t>(room.size()), &g),
            0);
  EXPECT_EQ(g.width * g.height, 0);
  // The font came from openFont directly, so the test has to close it itself.
  shim->closeFont(font);

  EXPECT_EQ(shim->openFont("/nonexistent/Missing.ttf", 40, error, sizeof error), nullptr);
  EXPECT_STRNE(error, "");
}

}  // namespace
