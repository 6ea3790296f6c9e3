// Platform layer: the player's stored preferences, kept as one JSON file in the data folder.
#include "engine/Preferences.h"

#include <cmath>
#include <limits>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

// Keeps typed values in a map that is filled from the JSON file on first use and written back only
// after a change. Reads, changes and key checks all pass through LoadIfNeeded, which also sets the
// path that Save writes to. Changes raise dirty_, and only a successful Save lowers it. The
// runtime current at construction is remembered, possibly as null; without it the end-of-frame and
// destructor saves are skipped and only an explicit Save writes.
PreferenceStore::PreferenceStore() : owner_(Runtime::TryCurrent()) {}

PreferenceStore::~PreferenceStore() {
  // The runtime's modules go before it does; a quitting runtime keeps the player's changes.
  if (dirty_ && owner_ && owner_->quitting()) Save();
}

void PreferenceStore::EndOfFrame() {
  // A write that fails here leaves dirty_ set, so the destructor tries once more.
  if (dirty_ && owner_ && owner_->quitting()) Save();
}

void PreferenceStore::LoadIfNeeded() {
  if (loaded_) return;
  // Set before any reading, so a missing, unreadable or damaged file is tried only once and later
  // calls work on the empty map.
  loaded_ = true;
  file_ = Storage::PathOf(FileName);
  if (!Storage::Exists(file_)) return;
  const std::optional<std::string> text = Storage::ReadText(file_);
  if (!text) return;
  std::string error;
  const std::optional<Json> json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    Log::Error("Preferences: \"" + file_.string() + "\" is damaged (" + (json ? "not an object" : error) +
               "); starting from no preferences");
    return;
  }
  // Unsigned values are tested first: read as int64, 18446744073709551615 would wrap to -1 and
  // seem to fit. A whole number outside int's range, such as 3000000000, is not a float either, so
  // it ends in the warning below.
  auto fitsInt = [](const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  };
  for (const auto& [key, value] : json->items()) {
    if (fitsInt(value)) {
      values_[key] = static_cast<int>(value.get<std::int64_t>());
    } else if (value.is_number_float()) {
      values_[key] = static_cast<float>(value.get<double>());
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      Log::Warning("Preferences: key \"" + key + "\" holds no int, float or text; ignored");
    }
  }
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) {
  LoadIfNeeded();
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null when the key holds another kind: a stored int 5 read as float yields the
  // fallback, not 5.0.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  LoadIfNeeded();
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Storing an equal value causes no file write. Variants of different kinds compare unequal, so
    // float 1 replaces int 1.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float PreferenceStore::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}
void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) {
  LoadIfNeeded();
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  LoadIfNeeded();
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  LoadIfNeeded();
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PreferenceStore::Save() {
  if (!dirty_) return true;
  // Whatever sets dirty_ has loaded first, so this is reached only when PathOf gave an empty path.
  if (file_.empty()) {
    Log::Error("Preferences: no file to save to");
    return false;
  }
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      json[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // Non-finite floats have no JSON form; they stay out of the file.
      if (std::isfinite(*f)) json[key] = detail::FloatForJson(*f);
    } else {
      json[key] = std::get<std::string>(value);
    }
  }
  const std::string text = DumpJson(json, 1);
  // On failure dirty_ stays set, so a later Save tries again.
  if (!Storage::WriteAtomic(file_, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
