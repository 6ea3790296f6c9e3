// Platform layer: composite formatting of labels, names and log lines ("{0}", "{0:D2}",
// "{0:000}", "{0:0 %}"), with the number specifiers the game's texts and tables use.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One argument of a composite format, seen through its kind. Texts are views: the argument
// must outlive the call, which Format guarantees.
class FormatArg {
 public:
  enum class Kind : std::uint8_t { Signed, Unsigned, Float, Double, Bool, Char, Text };

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : bytes_(sizeof(T)) {  // NOLINT: implicit by design
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
  FormatArg(char value) : kind_(Kind::Char), char_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}

  Kind kind() const { return kind_; }
  std::int64_t signedValue() const { return signed_; }
  std::uint64_t unsignedValue() const { return unsigned_; }
  float floatValue() const { return float_; }
  double doubleValue() const { return double_; }
  bool boolValue() const { return bool_; }
  char charValue() const { return char_; }
  std::string_view text() const { return text_; }
  // Width of an integer argument in bytes (for hexadecimal of negative values).
  int bytes() const { return bytes_; }

 private:
  Kind kind_ = Kind::Text;
  union {
    std::int64_t signed_;
    std::uint64_t unsigned_;
    float float_;
    double double_;
    bool bool_;
    char char_;
  };
  std::string_view text_;
  int bytes_ = 0;
};

// Placeholders are "{index[,alignment][:specifier]}"; "{{" and "}}" are literal braces.
// Specifiers: D, X, N, F, P, G, R with an optional precision, or a custom pattern of "0", "#",
// ".", ",", "%", quoted literals and "\" escapes, with up to three ";" sections. Reals round half
// away from zero on their shortest round-trip digits; the default real text is that shortest
// form in plain digits. Texts, bools and chars ignore the specifier.
// A bad placeholder (unknown index, broken syntax, a specifier the argument cannot take) stays
// in the result as written, and the call logs one warning.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
// The same into `out`, replacing what it held and keeping its room.
void FormatListInto(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

template <class... Args>
void FormatInto(std::string& out, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  FormatListInto(out, format, list);
}

// One value under one specifier (the part after ":" in a placeholder); false when the
// specifier does not apply to the value.
bool FormatValue(const FormatArg& value, std::string_view specifier, std::string& out);

}  // namespace engine
