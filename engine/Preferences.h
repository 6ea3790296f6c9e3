// Platform layer: the player's stored preferences (sound option, device id, pending score),
// a typed key-value store kept as one JSON file in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Runtime.h"

namespace engine {

// The store of one runtime: a fresh runtime starts from nothing and loads "prefs.json" from
// its data folder on first use. A key holds one kind of value; reading it as another kind gives
// the default. A damaged file is logged and read as empty, and stays on disk until a change is
// saved over it.
class PreferenceStore : public Module {
 public:
  static constexpr std::string_view FileName = "prefs.json";

  PreferenceStore();
  ~PreferenceStore() override;

  int GetInt(std::string_view key, int fallback);
  float GetFloat(std::string_view key, float fallback);
  std::string GetString(std::string_view key, std::string_view fallback);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the file atomically when something changed since the last load or save.
  bool Save();
  bool dirty() const { return dirty_; }

  // Once the runtime is quitting, unsaved changes are written at the end of the frame (and at
  // the latest when the runtime goes away).
  void EndOfFrame() override;

 private:
  using Value = std::variant<int, float, std::string>;

  void LoadIfNeeded();
  template <class T>
  T Get(std::string_view key, T fallback);
  void Set(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  Runtime* owner_ = nullptr;
  bool loaded_ = false;
  bool dirty_ = false;
};

// The current runtime's store, by static calls.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Store().GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }

 private:
  static PreferenceStore& Store() { return Runtime::Current().Get<PreferenceStore>(); }
};

}  // namespace engine
