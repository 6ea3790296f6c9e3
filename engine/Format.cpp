// Platform layer: composite formatting of labels, names and log lines, with the standard and
// custom number specifiers the game's texts use.
#include "engine/Format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {
namespace {

// Builds text from a format and its arguments. FormatListInto copies literal text, has
// ParsePlaceholder take each placeholder apart and passes the argument to FormatValue, which picks
// the default text, a standard specifier or a custom pattern. For most specifiers a number first
// becomes a Decimal, so scaling and rounding work on decimal digits and not on binary fractions.
// Helpers append to the caller's string, and one that refuses a specifier returns false before
// appending, which lets the placeholder stay as written.
constexpr int kMaxPrecision = 1000;  // larger precisions are refused, not allocated
constexpr int kMaxWidth = 10000;

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^scale. No leading or trailing zero
// digits; no digits means zero.
struct Decimal {
  // For example, 1234.5 is digits "12345" with scale 4, 1200 is "12" with scale 4, and 0.05 is "5"
  // with scale -1. The sign may stay set on a zero, so code that writes a minus checks IsZero as
  // well.
  bool negative = false;
  std::string digits;
  int scale = 0;

  bool IsZero() const { return digits.empty(); }
  // The digit standing for 10^power.
  char DigitAt(int power) const {
    // For 12.5 (digits "125", scale 2) power 1 reads index 0, "1", and power -1 reads index 2,
    // "5". Positions outside the stored digits read as "0", which restores the trimmed zeros.
    const int index = scale - 1 - power;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
  }
  int IntegerDigits() const { return IsZero() ? 0 : std::max(scale, 0); }
  int FractionDigits() const { return std::max(static_cast<int>(digits.size()) - scale, 0); }

  void Normalise() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // Dropping a leading zero moves the point, so each one lowers the scale; trailing zeros do not
    // affect it. "0050" with scale 4 becomes "5" with scale 2, still 50.
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    scale -= static_cast<int>(lead);
    if (digits.empty()) scale = 0;
  }

  // Keeps `keep` leading digits, rounding half away from zero.
  void RoundToDigits(int keep) {
    if (keep >= static_cast<int>(digits.size())) return;
    // The cut lies at least one place above the first digit, so the value is under a tenth of the
    // rounding unit and becomes zero: 0.0004 to two decimals gives keep -1.
    if (keep < 0) {
      digits.clear();
      scale = 0;
      return;
    }
    // The first dropped digit alone decides. With keep 0 it can still round up: 0.006 to two
    // decimals drops the "6", and the carry below makes it 0.01.
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      // The carry ran through every kept digit: 9.99 to one decimal keeps "99", turns it into
      // "00", then gets a leading "1" and scale 2, which is 10.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++scale;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
    Normalise();
  }
  // Scale plus decimals is the number of leading digits up to that place: 12.345 to two decimals
  // keeps 2 + 2 = 4 digits and gives 12.35.
  void RoundToDecimals(int decimals) { RoundToDigits(scale + decimals); }
};

Decimal FromMagnitude(bool negative, std::uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  d.digits.assign(buffer, r.ptr);
  d.scale = static_cast<int>(d.digits.size());
  d.Normalise();
  return d;
}

// Takes float and double in their own type, because the shortest digits depend on it: 0.1f gives
// "1", but widened to double first it would give a long tail. The value must be finite, since the
// text is split at its "e"; AppendStandard and AppendCustom turn away the others beforehand.
template <class T>
Decimal FromReal(T value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buffer[64];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  int exponent = 0;
  std::string_view expText = text.substr(e + 1);
  // from_chars does not accept a leading plus, which to_chars writes for exponents of zero and
  // above.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  // Scientific form has one digit before the point, a Decimal none, hence the extra one: 2.5e+01
  // becomes "25" with scale 2.
  d.scale = exponent + 1;
  d.Normalise();
  return d;
}

bool IsInteger(const FormatArg& a) {
  return a.kind() == FormatArg::Kind::Signed || a.kind() == FormatArg::Kind::Unsigned;
}
bool IsReal(const FormatArg& a) {
  return a.kind() == FormatArg::Kind::Float || a.kind() == FormatArg::Kind::Double;
}
double RealOf(const FormatArg& a) {
  return a.kind() == FormatArg::Kind::Float ? static_cast<double>(a.floatValue()) : a.doubleValue();
}

Decimal DecimalOf(const FormatArg& a) {
  switch (a.kind()) {
    case FormatArg::Kind::Signed: {
      const std::int64_t v = a.signedValue();
      // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
      const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
      return FromMagnitude(v < 0, magnitude);
    }
    case FormatArg::Kind::Unsigned: return FromMagnitude(false, a.unsignedValue());
    case FormatArg::Kind::Float: return FromReal(a.floatValue());
    case FormatArg::Kind::Double: return FromReal(a.doubleValue());
    default: return {};
  }
}

void AppendDefault(const FormatArg& a, std::string& out) {
  switch (a.kind()) {
    case FormatArg::Kind::Signed: out += ToText(a.signedValue()); break;
    case FormatArg::Kind::Unsigned: out += ToText(a.unsignedValue()); break;
    case FormatArg::Kind::Float: out += ToText(a.floatValue()); break;
    case FormatArg::Kind::Double: out += ToText(a.doubleValue()); break;
    case FormatArg::Kind::Bool: out += ToText(a.boolValue()); break;
    case FormatArg::Kind::Char: out += a.charValue(); break;
    case FormatArg::Kind::Text: out += a.text(); break;
  }
}

// Integer digits (with "," every three when grouped), then `decimals` fraction digits.
void AppendFixed(const Decimal& d, int decimals, bool grouped, std::string& out) {
  // Tested after rounding, so -0.004 with two decimals prints "0.00" without a minus.
  if (d.negative && !d.IsZero()) out += '-';
  const int integerDigits = std::max(d.IntegerDigits(), 1);
  for (int power = integerDigits - 1; power >= 0; --power) {
    out += d.DigitAt(power);
    if (grouped && power > 0 && power % 3 == 0) out += ',';
  }
  if (decimals > 0) {
    out += '.';
    for (int k = 1; k <= decimals; ++k) out += d.DigitAt(-k);
  }
}

bool AppendStandard(const FormatArg& a, char letter, int precision, std::string& out) {
  // Clears the ASCII case bit; this is sound only for letters, which IsStandardSpecifier ensures.
  const char upper = static_cast<char>(letter & ~0x20);
  // Infinities and NaN have no digits to lay out, so they print their default text under F, N, P,
  // G and R, and are refused by other letters.
  if (IsReal(a) && !std::isfinite(RealOf(a))) {
    if (upper != 'F' && upper != 'N' && upper != 'P' && upper != 'G' && upper != 'R') return false;
    AppendDefault(a, out);
    return true;
  }
  switch (upper) {
    case 'D': {
      if (!IsInteger(a)) return false;
      const Decimal d = DecimalOf(a);
      if (d.negative) out += '-';
      const int length = std::max(d.IntegerDigits(), 1);
      // Precision counts digits without the sign: -7 under D3 is "-007". A missing precision is -1
      // and pads nothing.
      out.append(static_cast<std::size_t>(std::max(precision - length, 0)), '0');
      for (int power = length - 1; power >= 0; --power) out += d.DigitAt(power);
      return true;
    }
    case 'X': {
      if (!IsInteger(a)) return false;
      std::uint64_t bits = a.kind() == FormatArg::Kind::Signed ? static_cast<std::uint64_t>(a.signedValue())
                                                               : a.unsignedValue();
      // A negative value was sign-extended to 64 bits, so it is cut back to its own width: a
      // 4-byte -1 gives eight "f" digits, not sixteen. Eight-byte values skip this, as shifting by
      // 64 is undefined.
      if (a.bytes() < 8) bits &= (std::uint64_t{1} << (a.bytes() * 8)) - 1;
      const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string digits;
      do {
        digits.insert(digits.begin(), hex[bits & 0xF]);
        bits >>= 4;
      } while (bits != 0);
      out.append(static_cast<std::size_t>(std::max(precision - static_cast<int>(digits.size()), 0)), '0');
      out += digits;
      return true;
    }
    case 'F':
    case 'N':
    case 'P': {
      Decimal d = DecimalOf(a);
      const int decimals = precision < 0 ? 2 : precision;
      // Raising the scale by two multiplies by 100 exactly, and has to come before rounding: 0.125
      // under P1 becomes 12.5 %.
      if (upper == 'P' && !d.IsZero()) d.scale += 2;
      d.RoundToDecimals(decimals);
      AppendFixed(d, decimals, upper != 'F', out);
      if (upper == 'P') out += " %";
      return true;
    }
    case 'G':
    case 'R': {
      // Integers ignore the precision of G, so 12345 under G3 prints in full.
      if (precision <= 0 || upper == 'R' || IsInteger(a)) {
        AppendDefault(a, out);
        return true;
      }
      Decimal d = DecimalOf(a);
      d.RoundToDigits(precision);
      // Prints plain digits without an exponent: 1234.5 under G3 keeps "123" at scale 4 and gives
      // "1230".
      AppendFixed(d, d.FractionDigits(), false, out);
      return true;
    }
    default: return false;
  }
}

// The ";"-separated sections of a custom pattern, quotes and escapes respected.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      // Skips the escaped character, so an escaped ";" or quote has no effect here. Inside quotes
      // a backslash is ordinary text, as it is in WalkPattern.
      ++i;
    } else if (c == '\'' || c == '"') {
      // Separators inside quotes do not split. After two splits a further ";" stays in the third
      // section and prints as text.
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  // Runs even for an empty remainder, so the result has at least one section and callers may read
  // the first unchecked.
  sections.push_back(pattern.substr(start));
  return sections;
}

// Calls `literal(text)` for quoted and escaped text and `symbol(c)` for every other character.
template <class Literal, class Symbol>
void WalkPattern(std::string_view section, Literal literal, Symbol symbol) {
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\') {
      if (i + 1 < section.size()) literal(section.substr(++i, 1));
    } else if (c == '\'' || c == '"') {
      const std::size_t close = section.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? section.size() : close;
      literal(section.substr(i + 1, end - i - 1));
      i = end;
    } else {
      symbol(c);
    }
  }
}

// For "#,##0.0#" this holds four integer placeholders with the first zero at index 3, two fraction
// placeholders with the last zero at index 0, and grouped set.
struct CustomLayout {
  int integerPlaceholders = 0;
  int firstIntegerZero = -1;  // index of the first "0" among the integer placeholders
  int fractionPlaceholders = 0;
  int lastFractionZero = -1;
  bool grouped = false;
  int scalingCommas = 0;
  int percents = 0;
};

CustomLayout ReadLayout(std::string_view section) {
  CustomLayout layout;
  bool inFraction = false;
  int pendingCommas = 0;
  WalkPattern(
      section, [](std::string_view) {},
      [&](char c) {
        if (c == '0' || c == '#') {
          if (inFraction) {
            if (c == '0') layout.lastFractionZero = layout.fractionPlaceholders;
            ++layout.fractionPlaceholders;
          } else {
            if (c == '0' && layout.firstIntegerZero < 0) layout.firstIntegerZero = layout.integerPlaceholders;
            ++layout.integerPlaceholders;
            // A comma's meaning depends on what follows: another integer placeholder makes it
            // grouping, the point or the section's end makes it a division by 1000. Until then it
            // waits in pendingCommas.
            if (pendingCommas > 0) layout.grouped = true;
            pendingCommas = 0;
          }
        } else if (c == ',' && !inFraction && layout.integerPlaceholders > 0) {
          ++pendingCommas;
        } else if (c == '.' && !inFraction) {
          inFraction = true;
          layout.scalingCommas += pendingCommas;
          pendingCommas = 0;
        } else if (c == '%') {
          ++layout.percents;
        }
      });
  layout.scalingCommas += pendingCommas;
  return layout;
}

void AppendCustom(const FormatArg& a, std::string_view pattern, std::string& out) {
  if (IsReal(a) && !std::isfinite(RealOf(a))) {
    AppendDefault(a, out);
    return;
  }
  Decimal value = DecimalOf(a);
  const std::vector<std::string_view> sections = SplitSections(pattern);
  std::string_view section = sections[0];
  bool autoSign = true;
  // An empty section falls back to the first one. A negative value with its own section gets no
  // automatic minus, so -5 under "0;(0)" prints "(5)".
  if (value.IsZero() && sections.size() == 3 && !sections[2].empty()) {
    section = sections[2];
  } else if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    autoSign = false;
  }

  const CustomLayout layout = ReadLayout(section);
  // Each percent sign multiplies by 100 and each scaling comma divides by 1000, before rounding:
  // 2500000 under "0,,.0" gives 2.5.
  if (!value.IsZero()) value.scale += 2 * layout.percents - 3 * layout.scalingCommas;
  value.RoundToDecimals(layout.fractionPlaceholders);

  const int integerDigits = value.IntegerDigits();
  // Every place from the first "0" rightwards is printed: "#00" asks for 3 - 1 = 2 digits, so 5
  // becomes "05".
  const int minIntegerDigits =
      layout.firstIntegerZero < 0 ? 0 : layout.integerPlaceholders - layout.firstIntegerZero;
  // Places up to the last "0" are always shown, later "#" places only as far as digits remain:
  // under "0.0#", 1.5 stays "1.5" and 1.25 stays "1.25".
  const int fractionShown = std::max(layout.lastFractionZero + 1, value.FractionDigits());

  if (autoSign && value.negative && !value.IsZero()) out += '-';
  auto appendDigit = [&](int power) {
    out += value.DigitAt(power);
    if (layout.grouped && power > 0 && power % 3 == 0) out += ',';
  };
  int integerIndex = 0;
  int fractionIndex = 0;
  bool inFraction = false;
  WalkPattern(
      section, [&](std::string_view text) { out += text; },
      [&](char c) {
        if ((c == '0' || c == '#') && !inFraction) {
          const int power = layout.integerPlaceholders - 1 - integerIndex;
          if (integerIndex == 0) {
            // The first placeholder also writes the digits the pattern has no place for: 1234
            // under "0" writes "123" here and the "4" below.
            for (int p = integerDigits - 1; p > power; --p) appendDigit(p);
          }
          if (power < integerDigits || power < minIntegerDigits) appendDigit(power);
          ++integerIndex;
        } else if (c == '0' || c == '#') {
          if (fractionIndex < fractionShown) out += value.DigitAt(-(fractionIndex + 1));
          ++fractionIndex;
        } else if (c == '.') {
          if (inFraction) return;
          inFraction = true;
          // Without integer placeholders the integer digits go just before the point: 12.5 under
          // ".00" gives "12.50", and 0.5 gives ".50".
          if (layout.integerPlaceholders == 0) {
            for (int p = integerDigits - 1; p >= 0; --p) appendDigit(p);
          }
          // The point goes when no fraction follows, so 3 under "0.##" is "3".
          if (fractionShown > 0) out += '.';
        } else if (c != ',') {
          out += c;
        }
      });
}

// One letter followed only by digits is standard, as in "D2"; anything else, such as "000", is
// treated as a custom pattern. On false the outputs are not meaningful.
bool IsStandardSpecifier(std::string_view spec, char& letter, int& precision) {
  if (spec.empty()) return false;
  const char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  precision = -1;
  if (spec.size() > 1) {
    precision = 0;
    for (char d : spec.substr(1)) {
      if (d < '0' || d > '9') return false;
      // Saturates just above the limit, so a long run of digits cannot overflow and FormatValue
      // still sees it as too large.
      precision = std::min(precision * 10 + (d - '0'), kMaxPrecision + 1);
    }
  }
  letter = c;
  return true;
}

struct Placeholder {
  std::size_t index = 0;
  int width = 0;
  std::string_view specifier;
  std::size_t end = 0;  // one past the closing brace
};

// Reads "{index[,alignment][:specifier]}" starting at the opening brace.
bool ParsePlaceholder(std::string_view format, std::size_t open, Placeholder& p) {
  std::size_t i = open + 1;
  const std::size_t n = format.size();
  auto skipBlanks = [&] {
    while (i < n && format[i] == ' ') ++i;
  };
  // Returns false when no digit is present, and holds the value at the cap so that long numbers
  // cannot overflow.
  auto readNumber = [&](std::size_t& value, std::size_t cap) {
    const std::size_t start = i;
    value = 0;
    for (; i < n && format[i] >= '0' && format[i] <= '9'; ++i) {
      value = std::min(value * 10 + static_cast<std::size_t>(format[i] - '0'), cap);
    }
    return i > start;
  };
  if (!readNumber(p.index, 1000000)) return false;
  skipBlanks();
  if (i < n && format[i] == ',') {
    ++i;
    skipBlanks();
    const bool left = i < n && format[i] == '-';
    if (left) ++i;
    std::size_t width = 0;
    // The cap is one above the limit, so 99999 is held at 10001 and still refused.
    if (!readNumber(width, kMaxWidth + 1) || width > static_cast<std::size_t>(kMaxWidth)) return false;
    p.width = left ? -static_cast<int>(width) : static_cast<int>(width);
    skipBlanks();
  }
  if (i < n && format[i] == ':') {
    const std::size_t start = ++i;
    while (i < n && format[i] != '}' && format[i] != '{') ++i;
    p.specifier = format.substr(start, i - start);
  }
  // A specifier stops at either brace, so an opening brace inside it fails here.
  if (i >= n || format[i] != '}') return false;
  p.end = i + 1;
  return true;
}

}  // namespace

bool FormatValue(const FormatArg& value, std::string_view specifier, std::string& out) {
  const bool numeric = IsInteger(value) || IsReal(value);
  if (specifier.empty() || !numeric) {
    AppendDefault(value, out);
    return true;
  }
  char letter = 0;
  int precision = -1;
  if (IsStandardSpecifier(specifier, letter, precision)) {
    if (precision > kMaxPrecision) return false;
    return AppendStandard(value, letter, precision, out);
  }
  AppendCustom(value, specifier, out);
  return true;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 8 * args.size());
  FormatListInto(out, format, args);
  return out;
}

// The output is cleared before the format is read, so neither the format nor a text argument may
// be a view into it.
void FormatListInto(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  out.clear();
  std::string_view firstBad;
  auto noteBad = [&](std::string_view text) {
    if (firstBad.empty()) firstBad = text;
  };
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
      } else {
        noteBad(format.substr(i, 1));
        out += '}';
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    Placeholder p;
    if (!ParsePlaceholder(format, i, p)) {
      const std::size_t close = format.find('}', i);
      noteBad(format.substr(i, close == std::string_view::npos ? n - i : close + 1 - i));
      // Only the brace is copied; the scan resumes right after it, so a valid placeholder further
      // on is still filled.
      out += '{';
      ++i;
      continue;
    }
    const std::string_view whole = format.substr(i, p.end - i);
    // Formatted apart from the output because padding needs the finished length: "42" gets three
    // spaces before it under "{0,5}" and three after it under "{0,-5}".
    std::string text;
    if (p.index >= args.size() || !FormatValue(args[p.index], p.specifier, text)) {
      noteBad(whole);
      out += whole;
    } else {
      const std::size_t length = Utf16Length(text);
      const std::size_t width = static_cast<std::size_t>(std::abs(p.width));
      const std::size_t pad = width > length ? width - length : 0;
      if (p.width > 0) out.append(pad, ' ');
      out += text;
      if (p.width < 0) out.append(pad, ' ');
    }
    i = p.end;
  }
  if (!firstBad.empty()) {
    Log::Warning("Format: bad placeholder \"" + std::string(firstBad) + "\" in \"" + std::string(format) + "\" with " +
                 ToText(args.size()) + " argument(s); left as written");
  }
}

}  // namespace engine
