// Platform layer: number and bool texts in the invariant form, trimming, splitting and case,
// and UTF-16 code-unit lengths and cuts over our UTF-8 strings (names and labels count those).
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Integer texts: optional white space at both ends, an optional "+" or "-", then decimal digits
// only. Out of range fails; nothing is clamped.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Real number texts with "." as the decimal point: white space at both ends, a sign, digits with
// "," group separators before the point, a fraction, an exponent, and "NaN", "Infinity",
// "-Infinity". A finite text too large for the type fails rather than turning into infinity.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// "true"/"false" in any letter case with white space at both ends.
std::optional<bool> ParseBool(std::string_view text);

// Invariant texts. Reals come out in the shortest form that reads back to the same value, always
// in plain digits (1E+20 reads "100000000000000000000"); "NaN", "Infinity", "-Infinity".
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string ToText(T value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(bool value);  // "True" / "False"

// White space is the ASCII controls 9..13, the blank and the Unicode space characters.
bool IsWhiteSpace(char32_t code);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

// Splits at every byte found in `separators` and keeps empty parts ("a,,b" gives three parts,
// "" gives one empty part). Empty `separators` splits at white space.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

template <class Range>
std::string Join(std::string_view separator, const Range& parts) {
  std::string out;
  bool first = true;
  for (const auto& part : parts) {
    if (!first) out += separator;
    out += std::string_view(part);
    first = false;
  }
  return out;
}

// Case mapping of ASCII and Latin-1 letters; other characters pass unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Ordinal comparison after that case mapping.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// One UTF-8 character at `offset`: a malformed or truncated sequence is one byte with
// `valid` false (and `code` U+FFFD).
struct Utf8Char {
  char32_t code = 0;
  int bytes = 1;
  bool valid = false;
};
Utf8Char DecodeUtf8At(std::string_view text, std::size_t offset);
void AppendUtf8(std::string& out, char32_t code);

// UTF-16 code units of a UTF-8 text: one per character, two beyond U+FFFF, one per bad byte.
std::size_t Utf16Length(std::string_view text);
// The longest prefix of at most `maxUnits` UTF-16 code units; it never ends inside a UTF-8
// sequence or between the two halves of a surrogate pair (the pair is left out whole).
std::string Utf16Cut(std::string_view text, std::size_t maxUnits);

// Form encoding: A-Z a-z 0-9 "-" "." "_" "~" stay, the blank becomes "+", every other byte
// becomes "%XX" in upper-case hex.
std::string PercentEncode(std::string_view text);

bool IsAsciiAlphaNumeric(char c);
// True when the text is not empty and every byte is an ASCII letter or digit.
bool IsAsciiAlphaNumeric(std::string_view text);

}  // namespace engine
