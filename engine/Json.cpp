// Platform layer: JSON parsing with a depth limit, safe dumping, and the record binder's
// out-of-line helpers.
#include "engine/Json.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The deepest bracket nesting of a JSON text, outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    if (error) *error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

std::string FieldPath::Text() const {
  std::string text;
  for (const Segment& s : segments_) {
    if (s.isIndex) {
      text += '[' + std::to_string(s.index) + ']';
    } else {
      if (!text.empty()) text += '.';
      text += s.name;
    }
  }
  return text;
}

void FailField(const FieldPath& path, std::string_view expected, const Json& found) {
  throw RecordError("record field '" + path.Text() + "': expected " + std::string(expected) + ", found " +
                    found.type_name());
}

void FailRange(const FieldPath& path, std::string_view what) {
  throw RecordError("record field '" + path.Text() + "': " + std::string(what));
}

double FloatForJson(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  std::from_chars(buffer, written.ptr, shortest);
  // Rounding the text to a double and then to a float can land on the neighbour (7.038531e-26
  // does); then the exact value goes out instead, longer but read back the same.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

namespace {
// A float member counts as an integer when it holds a whole number (1e2 is 100).
bool WholeNumber(const Json& json, double& value) {
  value = json.get<double>();
  return std::isfinite(value) && std::trunc(value) == value;
}
}  // namespace

std::int64_t ReadInteger(const Json& json, const FieldPath& path, std::int64_t min, std::int64_t max) {
  if (json.is_number_unsigned()) {
    const auto v = json.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(max)) FailRange(path, "number " + std::to_string(v) + " out of range");
    return static_cast<std::int64_t>(v);
  }
  if (json.is_number_integer()) {
    const auto v = json.get<std::int64_t>();
    if (v < min || v > max) FailRange(path, "number " + std::to_string(v) + " out of range");
    return v;
  }
  double real = 0;
  if (json.is_number_float() && WholeNumber(json, real)) {
    // 2^63 is where a double stops fitting int64 (max itself may round up to it).
    if (real < static_cast<double>(min) || real > static_cast<double>(max) || real >= 9223372036854775808.0) {
      FailRange(path, "number " + ToText(real) + " out of range");
    }
    return static_cast<std::int64_t>(real);
  }
  FailField(path, "an integer", json);
}

std::uint64_t ReadUnsigned(const Json& json, const FieldPath& path, std::uint64_t max) {
  if (json.is_number_unsigned()) {
    const auto v = json.get<std::uint64_t>();
    if (v > max) FailRange(path, "number " + std::to_string(v) + " out of range");
    return v;
  }
  if (json.is_number_integer()) FailRange(path, "negative number for an unsigned field");
  double real = 0;
  if (json.is_number_float() && WholeNumber(json, real)) {
    if (real < 0 || real > static_cast<double>(max) || real >= 18446744073709551616.0) FailRange(path, "number " + ToText(real) + " out of range");
    return static_cast<std::uint64_t>(real);
  }
  FailField(path, "an integer", json);
}

}  // namespace detail
}  // namespace engine
