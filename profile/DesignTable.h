// Profile, tables and progression: what the design-table loaders share: reading a text asset,
// applying the record texts its container holds, and writing an authored table back.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

struct DesignTable {
  // The asset's text; none when it is missing or its text is empty.
  static std::optional<std::string> LoadText(std::string_view path);
  // The JSON of a text; none when it is not JSON.
  static std::optional<engine::Json> Parse(std::string_view text);

  enum class Container { Object, Array };
  // The asset's outer container; none, with an error naming `table` ("The upgrades table") and
  // what it should hold ("rows"), when the asset is missing or empty or holds no such container
  // with something in it.
  static std::optional<engine::Json> LoadContainer(std::string_view path, Container kind, std::string_view table,
                                                   std::string_view entries);

  // Applies a record text, a JSON string holding one object, onto `record`. False with `error`
  // set when the value is no such text; the record is then unchanged.
  template <class R>
  static bool ApplyText(const engine::Json& value, R& record, std::string& error) {
    if (!value.is_string()) {
      error = std::string("expected a record text, found ") + value.type_name();
      return false;
    }
    try {
      engine::ApplyRecord(value.get_ref<const std::string&>(), record);
    } catch (const engine::RecordError& e) {
      error = e.what();
      return false;
    }
    return true;
  }

  // A JSON string holding an array or an object: the parsed container, or none with `error` set.
  static std::optional<engine::Json> ParseNestedText(const engine::Json& value, std::string& error);

  // Writes the JSON text and a line end to the resources folder at `relativePath`
  // ("Text/Upgrades.json") and re-reads the folder, so the written table is loadable at once.
  static bool Write(std::string_view relativePath, const engine::Json& json);

  // Runs `clear` when the current runtime goes, so that the next one starts without the table.
  static void ClearWithRuntime(std::function<void()> clear);
};
