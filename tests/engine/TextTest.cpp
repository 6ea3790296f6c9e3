// Tests of the platform layer: invariant number and bool texts, trimming, splitting, case and
// the UTF-16 code-unit lengths and cuts that player names and labels are held to.
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace engine;

// Pins down the text helpers mostly through tables of input and expected result, with an empty
// optional standing for refused input. Number parsing and formatting are tested apart and then
// against each other, by reading back what was written. The string helpers work on UTF-8 bytes, so
// the cases mix multi-byte characters with malformed bytes, which must come through unchanged.
// Length and cut are checked together, as a cut is measured in the units the length counts.
TEST(TextTest, ParseInt32AllowsBlanksAndSignOnly) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  // Blanks may surround the number but not split it, and one sign at most may stand before the
  // digits. Values one past either limit are refused, not wrapped or clamped.
  const Case cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t-7\n", -7},
      {"+5", 5},
      {"00012", 12},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"12a", std::nullopt},
      {"\xD9\xA1", std::nullopt},  // an Arabic-Indic digit is not a digit here
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt32(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextTest, ParseInt64Limits) {
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  // The minimum's magnitude is one more than the maximum, so building the positive value first and
  // then negating it would overflow.
  EXPECT_EQ(ParseInt64(" -9223372036854775808 "), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInt64("3000000000"), 3000000000LL);
}

TEST(TextTest, ParseRealTexts) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Commas are dropped from the integer part without checking groups of three, so "1,5" reads as
  // 15, but one before the first digit or after the point is refused. Too small a value becomes 0
  // (1e-999), while too large a one is refused (1e999).
  const Case cases[] = {
      {"1.5", 1.5},       {" -0.25 ", -0.25}, {"1e3", 1000.0},   {"1E-2", 0.01},      {"+2", 2.0},
      {".5", 0.5},        {"5.", 5.0},        {"1,000.5", 1000.5}, {"1,5", 15.0},     {"1e-999", 0.0},
      {"abc", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt},
      {"1e999", std::nullopt}, {",5", std::nullopt}, {"1.0,5", std::nullopt}, {"- 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
  // NaN is unequal even to itself, so it cannot go in the table above.
  EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
  EXPECT_EQ(TryParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
  EXPECT_EQ(TryParseFloat("3.4e39"), std::nullopt);  // beyond float, though a double would take it
}

TEST(TextTest, RealTextsAreShortestPlainAndReadBack) {
  EXPECT_EQ(ToText(0.1), "0.1");
  EXPECT_EQ(ToText(100.0), "100");
  EXPECT_EQ(ToText(-0.25), "-0.25");
  // Large values are written out in full, without an exponent.
  EXPECT_EQ(ToText(1e20), "100000000000000000000");
  EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333333");
  // The shortest text is chosen for a float as such; widened to double first, 0.1f would read
  // 0.10000000149011612.
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToText(16777216.0f), "16777216");
  EXPECT_EQ(ToText(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(ToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(ToText(-42), "-42");

  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-30.0, 30.0);
  for (int i = 0; i < 2000; ++i) {
    // Drawing the exponent rather than the value spreads the samples evenly over magnitudes from
    // 1e-30 to 1e30, with alternating signs. That range also fits a float's normal range, so the
    // conversion below neither overflows nor drops to zero.
    const double d = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
    EXPECT_EQ(TryParseDouble(ToText(d)), d) << ToText(d);
    const float f = static_cast<float>(d);
    EXPECT_EQ(TryParseFloat(ToText(f)), f) << ToText(f);
  }
}

TEST(TextTest, BoolTexts) {
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(false), "False");
  EXPECT_EQ(ParseBool("True"), true);
  // Reading ignores case and surrounding blanks, though writing gives just the two capitalised
  // forms.
  EXPECT_EQ(ParseBool(" fAlSe\n"), false);
  EXPECT_EQ(ParseBool("TRUE"), true);
  EXPECT_EQ(ParseBool("1"), std::nullopt);
  EXPECT_EQ(ParseBool("yes"), std::nullopt);
  EXPECT_EQ(ParseBool(""), std::nullopt);
}

TEST(TextTest, TrimRemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\xC2\xA0x\xE3\x80\x80"), "x");  // no-break space and ideographic space
  EXPECT_EQ(Trim(" \r\n\t"), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("\xFF "), "\xFF");  // a bad byte is kept, not taken for white space
  EXPECT_EQ(Trim(" \xC3\xA9 "), "\xC3\xA9");
  EXPECT_EQ(TrimStart("  a "), "a ");
  EXPECT_EQ(TrimEnd("  a "), "  a");
}

TEST(TextTest, SplitKeepsEmptyParts) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Split("a,,b", ","), (Parts{"a", "", "b"}));
  // The parts number one more than the separators, so an empty text still gives one empty part.
  EXPECT_EQ(Split("", ","), (Parts{""}));
  EXPECT_EQ(Split("a,", ","), (Parts{"a", ""}));
  // Each character of the second argument separates by itself; "," and ";" need not appear
  // together.
  EXPECT_EQ(Split("x,y;z", ",;"), (Parts{"x", "y", "z"}));
  // An empty separator set stands for white space.
  EXPECT_EQ(Split("one two\tthree", ""), (Parts{"one", "two", "three"}));
  EXPECT_EQ(Split("a\xC2\xB7" "b", "\xC2\xB7"), (Parts{"a", "b"}));  // a two-byte separator
  EXPECT_EQ(Join(",", Parts{"3", "0", "12"}), "3,0,12");
  EXPECT_EQ(Join(";", Parts{}), "");
  EXPECT_EQ(Join(", ", std::vector<std::string_view>{"a", "b"}), "a, b");
}

TEST(TextTest, CaseMappingCoversLatin1) {
  // The capital of ÿ lies outside Latin-1, at U+0178, and ß has no single-letter capital in the
  // simple mapping.
  EXPECT_EQ(ToUpper("abc \xC3\xA9\xC3\xBF \xC3\x9F 1"), "ABC \xC3\x89\xC5\xB8 \xC3\x9F 1");  // é ÿ -> É Ÿ, ß stays
  EXPECT_EQ(ToLower("ABC \xC3\x89\xC5\xB8 \xC3\x97"), "abc \xC3\xA9\xC3\xBF \xC3\x97");     // × is no letter
  EXPECT_EQ(ToUpper("a\xFFz"), "A\xFFZ");
  // The literals are broken after the escape because a following c or C would be read as another
  // hex digit.
  EXPECT_TRUE(EqualsIgnoreCase("\xC3\x89" "cole", "\xC3\xA9" "COLE"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abd"));
}

TEST(TextTest, Utf16LengthCountsCodeUnits) {
  struct Case {
    const char* text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9", 1},               // é
      {"\xE2\x82\xAC", 1},           // €
      {"\xF0\x9F\x98\x80", 2},       // an emoji: a surrogate pair
      {"a\xF0\x9F\x98\x80" "b", 4},
      {"\xFF\xFE", 2},               // bad bytes count one each
      {"\xE2\x82", 2},               // a truncated sequence
      {"\xC0\xAF", 2},               // an overlong form
      {"\xED\xA0\x80", 3},           // an encoded surrogate
      {"\xF4\x90\x80\x80", 4},       // beyond U+10FFFF
  };
  // Four bytes of valid UTF-8 can count as 2 units, but four malformed bytes count as 4.
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(TextTest, Utf16CutNeverSplitsAPairOrASequence) {
  const std::string emoji = "\xF0\x9F\x98\x80";
  const std::string text = "a" + emoji + "b";
  EXPECT_EQ(Utf16Cut(text, 0), "");
  EXPECT_EQ(Utf16Cut(text, 1), "a");
  EXPECT_EQ(Utf16Cut(text, 2), "a");  // the pair does not fit: cut before it
  EXPECT_EQ(Utf16Cut(text, 3), "a" + emoji);
  EXPECT_EQ(Utf16Cut(text, 4), text);
  EXPECT_EQ(Utf16Cut(text, 100), text);
  EXPECT_EQ(Utf16Cut("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(Utf16Cut("Player123456789", 12), "Player123456");
  EXPECT_EQ(Utf16Cut("\xFF" "ab", 2), "\xFF" "a");
  // Bytes of a truncated sequence count one unit each, so unlike a whole character they may be
  // parted.
  EXPECT_EQ(Utf16Cut("ab\xE2\x82", 3), "ab\xE2");
  // Every cut of a mixed text is a prefix whose length fits.
  const std::string mixed = "x\xC3\xA9" + emoji + "\xE2\x82\xAC" + emoji + "\xFFz";
  for (std::size_t n = 0; n <= Utf16Length(mixed); ++n) {
    const std::string cut = Utf16Cut(mixed, n);
    EXPECT_EQ(mixed.compare(0, cut.size(), cut), 0);
    EXPECT_LE(Utf16Length(cut), n);
    // A cut falls at most one unit short, since only a two-unit pair can fail to fit. Here n = 3
    // keeps the x and é, 2 units, because the emoji would make 4.
    EXPECT_GE(Utf16Length(cut) + 1, n);
  }
}

TEST(TextTest, PercentEncodeForForms) {
  // A space becomes a plus, so a real plus must be escaped, as the last case shows. é is escaped
  // byte by byte, and the marks ~-._ stay as they are.
  EXPECT_EQ(PercentEncode("a b&c=d/\xC3\xA9~-._"), "a+b%26c%3Dd%2F%C3%A9~-._");
  EXPECT_EQ(PercentEncode(""), "");
  EXPECT_EQ(PercentEncode("+%"), "%2B%25");
}

TEST(TextTest, AsciiAlphaNumeric) {
  EXPECT_TRUE(IsAsciiAlphaNumeric("abcXYZ019"));
  // An empty text is refused, although no character in it breaks the rule.
  EXPECT_FALSE(IsAsciiAlphaNumeric(""));
  EXPECT_FALSE(IsAsciiAlphaNumeric("ab c"));
  EXPECT_FALSE(IsAsciiAlphaNumeric("\xC3\xA9"));
  EXPECT_TRUE(IsAsciiAlphaNumeric('q'));
  EXPECT_FALSE(IsAsciiAlphaNumeric('_'));
}

}  // namespace
