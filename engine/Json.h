// Platform layer: JSON texts (member order kept), binding of records that declare their fields
// once, and name tables for enumerations that travel by name.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Deeper nesting is refused before parsing: a hostile text must not exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;

// Never throws; on failure `error` (when given) says what is wrong and where.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// Compact text (or indented with `indent` >= 0); bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& json, int indent = -1);

// A record text that cannot be applied: malformed JSON, or a field of the wrong type.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Records declare their fields once, in order:
//   template <class V> void Fields(V& v) { v("price", price); v("tiers", tiers); }
// Field kinds: integers, float, double, bool, std::string, enumerations (by integer value),
// Color32 ({"r","g","b","a"}), nested records, std::vector and std::array of any of these, and
// std::optional of any of these (unset is written as null).
//
// Reading applies an object onto an existing record: absent fields keep their values, unknown
// members are ignored, null counts as absent (and unsets an optional). A vector is replaced by the
// array's elements; a std::array takes the first N elements and keeps its later ones. Nested
// records are applied onto the member in place. On a RecordError the record is left unchanged.
namespace detail {

struct FieldProbe {
  template <class F>
  void operator()(std::string_view, F&) {}
};

template <class T>
concept RecordType = requires(T& t, FieldProbe& probe) { t.Fields(probe); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

// Where the reader is, for error messages ("tiers[2].price").
class FieldPath {
 public:
  void PushName(std::string_view name) { segments_.push_back({name, 0, false}); }
  void PushIndex(std::size_t index) { segments_.push_back({{}, index, true}); }
  void Pop() { segments_.pop_back(); }
  std::string Text() const;

 private:
  struct Segment {
    std::string_view name;
    std::size_t index;
    bool isIndex;
  };
  std::vector<Segment> segments_;
};

[[noreturn]] void FailField(const FieldPath& path, std::string_view expected, const Json& found);
[[noreturn]] void FailRange(const FieldPath& path, std::string_view what);
// The double whose shortest text is the float's shortest text ("0.1", not "0.100000001"),
// whenever that double reads back as the same float.
double FloatForJson(float value);
std::int64_t ReadInteger(const Json& json, const FieldPath& path, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& json, const FieldPath& path, std::uint64_t max);

template <class T>
void ReadValue(const Json& json, T& field, FieldPath& path);

class RecordReader {
 public:
  RecordReader(const Json& object, FieldPath& path) : object_(object), path_(path) {}
  template <class F>
  void operator()(std::string_view name, F& field) {
    const auto it = object_.find(std::string(name));
    if (it == object_.end()) return;
    path_.PushName(name);
    ReadValue(*it, field, path_);
    path_.Pop();
  }

 private:
  const Json& object_;
  FieldPath& path_;
};

template <class T>
void ReadValue(const Json& json, T& field, FieldPath& path) {
  if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      field.reset();
      return;
    }
    if (!field) field.emplace();
    ReadValue(json, *field, path);
    return;
  } else {
    if (json.is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) FailField(path, "a bool", json);
      field = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) FailField(path, "a string", json);
      field = json.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      ReadValue(json, raw, path);
      field = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      field = static_cast<T>(ReadInteger(json, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
      field = static_cast<T>(ReadUnsigned(json, path, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) FailField(path, "a number", json);
      field = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, Color32>) {
      if (!json.is_object()) FailField(path, "a colour object", json);
      const char* names[] = {"r", "g", "b", "a"};
      std::uint8_t* parts[] = {&field.r, &field.g, &field.b, &field.a};
      for (int k = 0; k < 4; ++k) {
        const auto it = json.find(names[k]);
        if (it == json.end() || it->is_null()) continue;
        path.PushName(names[k]);
        *parts[k] = static_cast<std::uint8_t>(ReadInteger(*it, path, 0, 255));
        path.Pop();
      }
    } else if constexpr (IsVector<T>::value) {
      if (!json.is_array()) FailField(path, "an array", json);
      T items;
      items.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        typename T::value_type item{};
        path.PushIndex(i);
        ReadValue(json[i], item, path);
        path.Pop();
        items.push_back(std::move(item));
      }
      field = std::move(items);
    } else if constexpr (IsStdArray<T>::value) {
      if (!json.is_array()) FailField(path, "an array", json);
      for (std::size_t i = 0; i < field.size() && i < json.size(); ++i) {
        typename T::value_type item{};
        path.PushIndex(i);
        ReadValue(json[i], item, path);
        path.Pop();
        field[i] = std::move(item);
      }
    } else if constexpr (RecordType<T>) {
      if (!json.is_object()) FailField(path, "an object", json);
      RecordReader reader(json, path);
      field.Fields(reader);
    } else {
      static_assert(kAlwaysFalse<T>, "this field kind has no JSON binding");
    }
  }
}

template <class T>
Json WriteValue(const T& value);

class RecordWriter {
 public:
  explicit RecordWriter(Json& object) : object_(object) {}
  template <class F>
  void operator()(std::string_view name, const F& field) {
    object_[std::string(name)] = WriteValue(field);
  }

 private:
  Json& object_;
};

template <class T>
Json WriteValue(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return WriteValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatForJson(value));
  } else if constexpr (std::is_same_v<T, double>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, Color32>) {
    Json object = Json::object();
    object["r"] = value.r;
    object["g"] = value.g;
    object["b"] = value.b;
    object["a"] = value.a;
    return object;
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(WriteValue(item));
    return array;
  } else if constexpr (RecordType<T>) {
    Json object = Json::object();
    RecordWriter writer(object);
    // Fields is one non-const member template for reading and writing; the writer only reads.
    const_cast<T&>(value).Fields(writer);
    return object;
  } else {
    static_assert(kAlwaysFalse<T>, "this field kind has no JSON binding");
  }
}

}  // namespace detail

// Takes a Json only (a text goes to the overload below, not through Json's converting constructor).
template <class J, detail::RecordType T>
  requires std::same_as<J, Json>
void ApplyRecord(const J& json, T& record) {
  if (!json.is_object()) {
    throw RecordError(std::string("record: expected a JSON object, found ") + json.type_name());
  }
  T applied = record;
  detail::FieldPath path;
  try {
    detail::RecordReader reader(json, path);
    applied.Fields(reader);
  } catch (const nlohmann::json::exception& e) {
    throw RecordError(std::string("record: ") + e.what());
  }
  record = std::move(applied);
}

template <detail::RecordType T>
void ApplyRecord(std::string_view jsonText, T& record) {
  std::string error;
  const std::optional<Json> json = ParseJson(jsonText, &error);
  if (!json) throw RecordError("record: malformed JSON: " + error);
  ApplyRecord<Json>(*json, record);
}

template <detail::RecordType T>
Json RecordToJson(const T& record) {
  return detail::WriteValue(record);
}

// Compact, in declared field order.
template <detail::RecordType T>
std::string WriteRecord(const T& record) {
  return DumpJson(RecordToJson(record));
}

// Names of an enumeration's values, for enumerations stored or read by name.
template <class E>
  requires std::is_enum_v<E>
class EnumTable {
 public:
  struct Entry {
    E value;
    std::string_view name;
  };

  EnumTable(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    for (const Entry& e : entries) entries_.push_back({e.value, std::string(e.name)});
  }

  // The first name given for the value; empty for a value without one.
  std::string_view NameOf(E value) const {
    for (const Stored& e : entries_) {
      if (e.value == value) return e.name;
    }
    return {};
  }
  // A name in its exact letter case, or the decimal text of a defined value; blanks around the
  // text are allowed. A number that names no value is refused.
  std::optional<E> Parse(std::string_view text) const { return Find(text, false); }
  std::optional<E> ParseIgnoreCase(std::string_view text) const { return Find(text, true); }
  bool IsDefined(std::int64_t value) const {
    for (const Stored& e : entries_) {
      if (static_cast<std::int64_t>(e.value) == value) return true;
    }
    return false;
  }
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Stored {
    E value;
    std::string name;
  };

  std::optional<E> Find(std::string_view text, bool ignoreCase) const {
    const std::string trimmed = Trim(text);
    for (const Stored& e : entries_) {
      if (ignoreCase ? EqualsIgnoreCase(e.name, trimmed) : e.name == trimmed) return e.value;
    }
    if (const std::optional<std::int64_t> number = ParseInt64(trimmed); number && IsDefined(*number)) {
      return static_cast<E>(*number);
    }
    return std::nullopt;
  }

  std::vector<Stored> entries_;
};

}  // namespace engine
