// Profile, tables and progression: reading and writing the design tables' text assets
// under the resources folder.
#include "profile/DesignTable.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"

// Brings the design tables from resource texts to checked JSON and back. LoadContainer reads
// through LoadText and Parse and hands out only a filled container of the requested kind; the
// table loaders then unpack nested texts with ParseNestedText. Write stores a table below the
// resource root, and ClearWithRuntime ties the static tables to the current runtime. Reading
// failures come back as an empty optional. An empty asset counts as missing.
std::optional<std::string> DesignTable::LoadText(std::string_view path) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::optional<engine::Json> DesignTable::Parse(std::string_view text) { return engine::ParseJson(text); }

std::optional<engine::Json> DesignTable::LoadContainer(std::string_view path, Container kind,
                                                       std::string_view table, std::string_view entries) {
  const std::string named = std::string(table) + " " + std::string(path);
  const std::optional<std::string> text = LoadText(path);
  if (!text) {
    engine::Log::Error(named + " is missing or empty.");
    return std::nullopt;
  }
  std::optional<engine::Json> json = Parse(*text);
  // Text that does not parse, the wrong kind of container and an empty one all end in the same
  // message, so callers can rely on at least one entry.
  const bool right = json && (kind == Container::Object ? json->is_object() : json->is_array());
  if (!right || json->empty()) {
    engine::Log::Error(named + " holds no " + std::string(entries) + ".");
    return std::nullopt;
  }
  return json;
}

std::optional<engine::Json> DesignTable::ParseNestedText(const engine::Json& value, std::string& error) {
  if (!value.is_string()) {
    error = std::string("expected a text, found ") + value.type_name();
    return std::nullopt;
  }
  std::optional<engine::Json> nested = engine::ParseJson(value.get_ref<const std::string&>(), &error);
  // A text such as "5" is valid JSON but no container, so it is refused with its own reason. When
  // parsing itself fails, the parser is given error to fill.
  if (nested && !nested->is_array() && !nested->is_object()) {
    error = std::string("expected an array or object text, found ") + nested->type_name();
    return std::nullopt;
  }
  return nested;
}

bool DesignTable::Write(std::string_view relativePath, const engine::Json& json) {
  engine::ResourceStore& store = engine::Runtime::Current().resources;
  const std::filesystem::path root = store.root();
  const std::filesystem::path file = root / std::filesystem::path(std::string(relativePath));
  // The code is not examined: if the folder could not be created, the write below fails and is
  // logged there.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!engine::Storage::WriteText(file, engine::DumpJson(json) + "\n")) {
    engine::Log::Error("Could not write the table " + file.string());
    return false;
  }
  store.SetRoot(root);
  return true;
}

void DesignTable::ClearWithRuntime(std::function<void()> clear) {
  // Without a current runtime the callback is dropped and the table stays filled. Each call hands
  // over another callback, so callbacks must tolerate an already empty table.
  if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->AddResetHook(std::move(clear));
}
