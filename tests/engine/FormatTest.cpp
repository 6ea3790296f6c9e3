// Tests of the platform layer: composite formatting of labels, row names and log lines.
// Specifier tables, default number texts, braces, alignment and bad placeholders.
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "support/AllocationCounter.h"

namespace {

using engine::Format;
using engine::FormatInto;

// Formats sample arguments and compares the text with an expected literal, mostly through tables
// of Case passed to ExpectAll. A table's Format calls have run before the first comparison, and a
// mismatch does not stop the rest. Tests for bad placeholders also count warnings with a
// LogCapture, which has to exist before Format is called.
struct Case {
  std::string expected;
  std::string actual;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A notice formatted again and again into one string keeps its room: no allocation, and nothing
// of the longer text it held before stays behind.
TEST(FormatTest, FormatIntoReplacesTheTextInTheRoomItHas) {
  std::string out;
  // The longer text goes first so that the string already has room for the next one, and the
  // counting scope opens after this allocation.
  FormatInto(out, "Collect {0} coins in one single run", 12345);
  EXPECT_EQ(out, "Collect 12345 coins in one single run");
  testsupport::AllocationScope scope;
  FormatInto(out, "Roll {0} times", 3);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(out, "Roll 3 times");
  FormatInto(out, "Bad {7} stays", 1);
  EXPECT_EQ(out, Format("Bad {7} stays", 1));
}

TEST(FormatTest, IntegerSpecifiers) {
  // The D width counts digits, not the sign, so -5 becomes -05, and longer numbers are not cut.
  // The lowest 64-bit value cannot be negated in its own type, so it needs care. Hex shows the
  // bits in the argument's own width: -1 gives two digits as int8 and eight as int.
  ExpectAll({
      {"03", Format("{0:D2}", 3)},
      {"-05", Format("{0:D2}", -5)},
      {"123", Format("{0:D2}", 123)},
      {"007", Format("{0:D3}", 7)},
      {"0", Format("{0:D}", 0)},
      {"-9223372036854775808", Format("{0:D}", std::numeric_limits<std::int64_t>::min())},
      {"18446744073709551615", Format("{0:D2}", std::numeric_limits<std::uint64_t>::max())},
      {"FF", Format("{0:X2}", 255)},
      {"0A", Format("{0:X2}", 10)},
      {"ff", Format("{0:x}", 255)},
      {"FFFFFFFF", Format("{0:X}", -1)},
      {"FF", Format("{0:X}", std::int8_t{-1})},
      {"FFFFFFFFFFFFFFFF", Format("{0:X}", std::int64_t{-1})},
  });
}

TEST(FormatTest, CustomZeroPatterns) {
  // Rounding works on decimal digits with halves going away from zero, so 2.25 gives 2.3 and -1.45
  // gives -1.5. Sections split by semicolons serve positive, negative and zero values; the
  // negative one adds no sign, so -5 under (0) is (5). A # shows nothing for an absent digit,
  // which makes zero an empty text.
  ExpectAll({
      {"007", Format("{0:000}", 7)},
      {"1234", Format("{0:000}", 1234)},
      {"-007", Format("{0:000}", -7)},
      {"05", Format("{0:00}", 5)},
      {"01:05:042", Format("{0:00}:{1:00}:{2:000}", 1, 5, 42)},
      {"02:05:09", Format("{0:00}:{1:00}:{2:00}", 2, 5, 9)},
      {"003rocket", Format("{0:000}{1}", 3, "rocket")},
      {"2.3", Format("{0:0.0}", 2.25)},
      {"0.0", Format("{0:0.0}", 0.04)},
      {"12.0", Format("{0:0.0}", 12)},
      {"-1.5", Format("{0:0.0}", -1.45)},
      {"0.0", Format("{0:0.0}", -0.01)},  // no sign when every digit shown is zero
      {"1.5", Format("{0:0.##}", 1.5)},
      {"1", Format("{0:0.##}", 1.0)},
      {"", Format("{0:#}", 0)},
      {"1,234,567.89", Format("{0:#,##0.00}", 1234567.891)},
      {"1235", Format("{0:0,}", 1234567)},  // a trailing comma divides by a thousand
      {"(5)", Format("{0:0;(0)}", -5)},
      {"zero", Format("{0:0;(0);zero}", 0)},
      {"#5", Format("{0:'#'0}", 5)},
      {"5%", Format("{0:0\\%}", 5)},
      {"1.50", Format("{0:.00}", 1.5)},
  });
}

TEST(FormatTest, PercentPatternScalesAndRoundsHalfAwayFromZero) {
  // 0.125 scales to 12.5 and becomes 13, and 0.005 scales to 0.5 and becomes 1. Rounding halves to
  // even would give 12 and 0.
  ExpectAll({
      {"0 %", Format("{0:0 %}", 0.0f / 3.0f)},
      {"33 %", Format("{0:0 %}", 1.0f / 3.0f)},
      {"67 %", Format("{0:0 %}", 2.0f / 3.0f)},
      {"100 %", Format("{0:0 %}", 3.0f / 3.0f)},
      {"13 %", Format("{0:0 %}", 0.125)},
      {"1 %", Format("{0:0 %}", 0.005)},
      {"-13 %", Format("{0:0 %}", -0.125)},
      {"33 %   DONE", Format("{0:0 %}   DONE", 1.0f / 3.0f)},
      {"50 %", Format("{0:P0}", 0.5)},
      {"12.35 %", Format("{0:P}", 0.12345)},
  });
}

TEST(FormatTest, FixedAndGroupedSpecifiers) {
  // N and F use halves away from zero as well: 1234.5 becomes 1,235 and 2.5 becomes 3. N without a
  // digit count shows two decimals.
  ExpectAll({
      {"1,234,567", Format("{0:N0}", 1234567)},
      {"-1,234,567", Format("{0:N0}", -1234567)},
      {"1,235", Format("{0:N0}", 1234.5)},
      {"999.00", Format("{0:N}", 999)},
      {"1.01", Format("{0:F2}", 1.005)},  // on the shortest digits "1.005"
      {"3", Format("{0:F0}", 2.5f)},
      {"0.00", Format("{0:F2}", -0.001)},
      {"10.000", Format("{0:F3}", 10)},
      {"0.333", Format("{0:G3}", 1.0 / 3.0)},
      {"0.1", Format("{0:R}", 0.1)},
  });
}

TEST(FormatTest, DefaultTextsOfEachArgumentKind) {
  // Reals print the fewest digits that read back as the same value in their own type, so 0.1f is
  // 0.1 and not the longer expansion it has as a double. Infinity ignores the pattern, and a null
  // text prints as empty.
  ExpectAll({
      {"0.1", Format("{0}", 0.1)},
      {"1.5", Format("{0}", 1.5)},
      {"100", Format("{0}", 100.0)},
      {"-0.25", Format("{0}", -0.25)},
      {"100000000000000000000", Format("{0}", 1e20)},
      {"0.1", Format("{0}", 0.1f)},
      {"0.33333334", Format("{0}", 1.0f / 3.0f)},
      {"NaN", Format("{0}", std::numeric_limits<double>::quiet_NaN())},
      {"-Infinity", Format("{0:0.0}", -std::numeric_limits<float>::infinity())},
      {"True False", Format("{0} {1}", true, false)},
      {"a b c", Format("{0} {1} {2}", "a", std::string("b"), std::string_view("c"))},
      {"x", Format("{0}", 'x')},
      {"", Format("{0}", static_cast<const char*>(nullptr))},
      {"text", Format("{0:D2}", "text")},  // texts ignore the specifier
      {"car003", Format("car00{0}", 3)},
      {"b of a, a again", Format("{1} of {0}, {0} again", "a", "b")},
      {"no placeholders", Format("no placeholders")},
  });
}

TEST(FormatTest, BracesAndAlignment) {
  // Three opening braces are an escaped one followed by a placeholder. A positive width pads on
  // the left, a negative one on the right, after the specifier has been applied, and text longer
  // than the width stays whole.
  ExpectAll({
      {"{0}", Format("{{0}}", 5)},
      {"{5}", Format("{{{0}}}", 5)},
      {"   42", Format("{0,5}", 42)},
      {"42   |", Format("{0,-5}|", 42)},
      {" 03", Format("{0,3:D2}", 3)},
      {"long", Format("{0,2}", "long")},
  });
}

TEST(FormatTest, BadPlaceholderStaysAsWrittenWithOneWarning) {
  struct BadCase {
    std::string format;
    std::string expected;
  };
  // The one argument is index 0, so higher indexes are bad. Good placeholders beside a bad one are
  // still filled in, and two bad ones in a single format still give one warning.
  const std::vector<BadCase> cases = {
      {"{1}", "{1}"},
      {"Hello {0", "Hello {0"},
      {"{x}", "{x}"},
      {"{}", "{}"},
      {"a } b", "a } b"},
      {"{0:D2}|{0:Q}", "07|{0:Q}"},
      {"{0,abc}", "{0,abc}"},
      {"{0:D5000}", "{0:D5000}"},
      {"{0} {5} {9}", "7 {5} {9}"},
      {"{99999999999999999999}", "{99999999999999999999}"},
  };
  for (const BadCase& c : cases) {
    // A fresh capture for the row keeps its warning count apart from the others.
    engine::LogCapture capture;
    capture.Silence();
    EXPECT_EQ(Format(c.format, 7), c.expected) << c.format;
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1) << c.format;
  }
}

TEST(FormatTest, IntegerOnlySpecifiersRefuseReals) {
  engine::LogCapture capture;
  capture.Silence();
  EXPECT_EQ(Format("{0:D2}", 1.5), "{0:D2}");
  EXPECT_EQ(Format("{0:X2}", 2.0f), "{0:X2}");
  // One warning comes from each of the two calls; a real is not quietly cut to an integer.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
}

TEST(FormatTest, GoodFormatsLogNothing) {
  engine::LogCapture capture;
  capture.Silence();
  // The result is dropped on purpose: the point is that escaped braces and valid specifiers leave
  // the log empty.
  Format("{0:D2}:{1:D2} {{x}} {2:0 %}", 1, 2, 0.5f);
  EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
