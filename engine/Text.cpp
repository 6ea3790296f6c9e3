// Platform layer: number and bool texts in the invariant form, trimming, splitting and case,
// and UTF-16 code-unit lengths and cuts over our UTF-8 strings.
#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The number parser's white space is narrower than IsWhiteSpace: ASCII only.
bool IsNumberBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberBlanks(std::string_view text) {
  while (!text.empty() && IsNumberBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and magnitude of a decimal integer text; the magnitude is capped at `limit` + 1 so that
// overflow is seen without wrapping.
bool ParseIntegerText(std::string_view text, std::uint64_t limitPositive, std::uint64_t limitNegative,
                      bool& negative, std::uint64_t& magnitude) {
  text = TrimNumberBlanks(text);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // The negative side reaches one further: for 32 bits 2147483647 above zero and 2147483648 below.
  const std::uint64_t limit = negative ? limitNegative : limitPositive;
  magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the sum cannot wrap. At a limit of 2147483647 and a magnitude
    // of 214748364, digit 7 gives 2147483640 / 10 = 214748364 and passes; digit 8 gives 214748363
    // and is refused.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
  using U = std::uint64_t;
  const U maxPositive = static_cast<U>(std::numeric_limits<T>::max());
  const U maxNegative = maxPositive + 1;
  bool negative = false;
  U magnitude = 0;
  if (!ParseIntegerText(text, maxPositive, maxNegative, negative, magnitude)) return std::nullopt;
  if (!negative) return static_cast<T>(magnitude);
  // The lowest value has no positive counterpart: for 64 bits the negation below would overflow.
  if (magnitude == maxNegative) return std::numeric_limits<T>::min();
  return static_cast<T>(-static_cast<std::int64_t>(magnitude));
}

// Strips blanks and sign, recognises the two word forms, then rebuilds the number in `clean` for
// from_chars, which takes no plus sign or group commas. The counters kept on the way serve to tell
// overflow from underflow at the end.
template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = TrimNumberBlanks(text);
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // The size comparison admits "NaN" only without a sign, whereas "Infinity" may carry one.
  if (EqualsIgnoreCase(body, "NaN") && body.size() == text.size()) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoreCase(body, "Infinity")) {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }

  // Copy the number without its group separators, checking the shape on the way.
  std::string clean;
  clean.reserve(body.size());
  std::size_t i = 0;
  int integerDigits = 0;       // significant digits before the point
  int digits = 0;
  bool seenNonZero = false;
  int leadingFractionZeros = 0;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (IsDigit(c)) {
      clean += c;
      ++digits;
      if (c != '0') seenNonZero = true;
      if (seenNonZero) ++integerDigits;
    } else if (c == ',' && digits > 0) {
      // Commas are skipped after the first digit wherever they stand, with no count of three:
      // "1,23" reads as 123.
      continue;
    } else {
      break;
    }
  }
  if (i < body.size() && body[i] == '.') {
    clean += '.';
    for (++i; i < body.size() && IsDigit(body[i]); ++i) {
      clean += body[i];
      ++digits;
      if (body[i] != '0') seenNonZero = true;
      if (!seenNonZero) ++leadingFractionZeros;
    }
  }
  if (digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    clean += 'e';
    ++i;
    bool exponentNegative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      exponentNegative = body[i] == '-';
      clean += body[i];
      ++i;
    }
    const std::size_t exponentStart = i;
    for (; i < body.size() && IsDigit(body[i]); ++i) {
      clean += body[i];
      // Growth stops once the value has six digits, so a long run of exponent digits cannot
      // overflow the counter.
      if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
    }
    if (i == exponentStart) return std::nullopt;
    if (exponentNegative) exponent = -exponent;
  }
  if (i != body.size()) return std::nullopt;
  // Settles zero here with its sign kept and whatever its exponent, so "0e999" never reaches the
  // range check below.
  if (!seenNonZero) return negative ? -T(0) : T(0);

  T value{};
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ptr != clean.data() + clean.size()) return std::nullopt;
  if (result.ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is refused.
    const long long magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    // from_chars reports both ends of the range alike, so the decimal position of the first
    // significant digit decides. "1e400" gives 1 + 400 = 401 and is refused; "0.001e-400" gives -2
    // - 400 = -402 and becomes zero.
    if (magnitude > 0) return std::nullopt;
    value = T(0);
  } else if (result.ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// Fixed notation without a precision yields the fewest digits that read back as the same value,
// never an exponent. A double needs fewer than 400 characters this way, so the buffer suffices and
// the result's error code is not consulted.
template <class T>
std::string RealText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The start of the character that ends just before `end`, decoded strictly.
std::size_t PreviousCharStart(std::string_view text, std::size_t end) {
  // `end` must be above 0. The loop backs over at most three continuation bytes, the most a
  // character has; decoding forward then confirms that the character ends at `end`, and if not,
  // the last byte stands alone.
  std::size_t start = end - 1;
  for (int back = 0; back < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start])); ++back) {
    --start;
  }
  const Utf8Char c = DecodeUtf8At(text, start);
  if (c.valid && start + static_cast<std::size_t>(c.bytes) == end) return start;
  return end - 1;
}

bool IsWhiteAt(const Utf8Char& c) { return c.valid && IsWhiteSpace(c.code); }

char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  // Latin-1 letters lie 0x20 apart, so U+00E9 becomes U+00C9; U+00F7 is the division sign, and the
  // capital of U+00FF lies outside the block at U+0178.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  return c;
}

char32_t LowerOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  return c;
}

// Malformed bytes are copied unchanged, and since a bad decode reports length 1, the loop still
// moves on.
template <class Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    if (c.valid) {
      AppendUtf8(out, map(c.code));
    } else {
      out += text[i];
    }
    i += static_cast<std::size_t>(c.bytes);
  }
  return out;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseSigned<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseSigned<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseReal<double>(text); }

// Unlike the number parsers, it trims Unicode white space, because it uses Trim.
std::optional<bool> ParseBool(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (EqualsIgnoreCase(trimmed, "true")) return true;
  if (EqualsIgnoreCase(trimmed, "false")) return false;
  return std::nullopt;
}

std::string ToText(float value) { return RealText(value); }
std::string ToText(double value) { return RealText(value); }
std::string ToText(bool value) { return value ? "True" : "False"; }

bool IsWhiteSpace(char32_t c) {
  if (c == ' ' || (c >= '\t' && c <= '\r')) return true;
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string TrimStart(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const Utf8Char c = DecodeUtf8At(text, start);
    if (!IsWhiteAt(c)) break;
    start += static_cast<std::size_t>(c.bytes);
  }
  return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    const std::size_t start = PreviousCharStart(text, end);
    // A malformed byte is not white, so trimming stops at it.
    if (!IsWhiteAt(DecodeUtf8At(text, start))) break;
    end = start;
  }
  return std::string(text.substr(0, end));
}

// TrimStart's temporary lives until the whole expression ends, so the view TrimEnd takes of it
// stays valid.
std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

// Each separator character counts on its own, and an empty list means white space. Empty pieces
// are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so the result
// always has an element.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<char32_t> separatorCodes;
  for (std::size_t i = 0; i < separators.size();) {
    const Utf8Char c = DecodeUtf8At(separators, i);
    separatorCodes.push_back(c.valid ? c.code : static_cast<unsigned char>(separators[i]));
    i += static_cast<std::size_t>(c.bytes);
  }
  auto isSeparator = [&](const Utf8Char& c) {
    if (!c.valid) return false;
    if (separatorCodes.empty()) return IsWhiteSpace(c.code);
    return std::find(separatorCodes.begin(), separatorCodes.end(), c.code) != separatorCodes.end();
  };
  std::vector<std::string> parts;
  std::size_t partStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    if (isSeparator(c)) {
      parts.emplace_back(text.substr(partStart, i - partStart));
      partStart = i + static_cast<std::size_t>(c.bytes);
    }
    i += static_cast<std::size_t>(c.bytes);
  }
  parts.emplace_back(text.substr(partStart));
  return parts;
}

std::string ToUpper(std::string_view text) { return MapCase(text, UpperOf); }
std::string ToLower(std::string_view text) { return MapCase(text, LowerOf); }

// Compares upper-case forms one character at a time, moving through each text by its own byte
// count. Malformed bytes equal only the same byte, and a text that ends first makes the two
// unequal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const Utf8Char ca = DecodeUtf8At(a, i);
    const Utf8Char cb = DecodeUtf8At(b, j);
    if (ca.valid != cb.valid) return false;
    if (ca.valid ? UpperOf(ca.code) != UpperOf(cb.code) : a[i] != b[j]) return false;
    i += static_cast<std::size_t>(ca.bytes);
    j += static_cast<std::size_t>(cb.bytes);
  }
  return i == a.size() && j == b.size();
}

Utf8Char DecodeUtf8At(std::string_view text, std::size_t offset) {
  // The failure answer still has length 1, so callers that advance by `bytes` get past bad input
  // and cannot loop for ever.
  Utf8Char bad{0xFFFD, 1, false};
  if (offset >= text.size()) return bad;
  const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[offset + k]); };
  const unsigned char b0 = byteAt(0);
  if (b0 < 0x80) return {b0, 1, true};
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  char32_t code = 0;
  // 0x80 to 0xC1 never start a character: they are continuation bytes or would begin an overlong
  // form.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    code = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    code = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;   // overlong
    if (b0 == 0xED) high = 0x9F;  // surrogates are not characters
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    code = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;   // overlong
    if (b0 == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return bad;
  }
  if (offset + static_cast<std::size_t>(length) > text.size()) return bad;
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byteAt(static_cast<std::size_t>(k));
    const unsigned char lo = k == 1 ? low : 0x80;
    const unsigned char hi = k == 1 ? high : 0xBF;
    if (b < lo || b > hi) return bad;
    // Each further byte adds six bits. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC,
    // the euro sign.
    code = (code << 6) | (b & 0x3F);
  }
  return {code, length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
  // Surrogates and values past U+10FFFF have no UTF-8 form and are written as U+FFFD, so what is
  // appended is well formed.
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

namespace {
// Characters from U+10000 up take a surrogate pair in UTF-16; a malformed byte counts as one unit.
std::size_t Utf16UnitsOf(const Utf8Char& c) { return c.valid && c.code >= 0x10000 ? 2 : 1; }
}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    units += Utf16UnitsOf(c);
    i += static_cast<std::size_t>(c.bytes);
  }
  return units;
}

std::string Utf16Cut(std::string_view text, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const Utf8Char c = DecodeUtf8At(text, i);
    const std::size_t u = Utf16UnitsOf(c);
    // Stops before a character that would not fit whole, so a surrogate pair is never split:
    // U+1F600 after "a" needs 1 + 2 = 3 units, and a limit of 2 leaves "a".
    if (units + u > maxUnits) break;
    units += u;
    i += static_cast<std::size_t>(c.bytes);
  }
  return std::string(text.substr(0, i));
}

// Works byte by byte, so "é" becomes "%C3%A9", and a blank becomes "+" as in form data. Text that
// already holds escapes is encoded again, "%" turning into "%25".
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // As a signed char, a byte above 0x7F would give a negative index into kHex.
    const auto b = static_cast<unsigned char>(ch);
    if (IsAsciiAlphaNumeric(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += ch;
    } else if (ch == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

bool IsAsciiAlphaNumeric(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// An empty text is refused here, since all_of would accept it.
bool IsAsciiAlphaNumeric(std::string_view text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiAlphaNumeric(c); });
}

}  // namespace engine
