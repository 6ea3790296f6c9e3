// Platform layer: the persistent data folder (save file, preferences, screenshots) and the file
// operations the game performs in it. Failures log an error and return false or nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace engine {

class Storage {
 public:
  // The current runtime's data folder, or the user's data directory when it names none
  // ($XDG_DATA_HOME/endless-runner, else ~/.local/share/endless-runner); created on first use.
  static std::filesystem::path DataPath();
  static std::filesystem::path UserDataPath();
  // A name inside the data folder. Absolute names and names with ".." are refused: an error is
  // logged and the path is empty.
  static std::filesystem::path PathOf(std::string_view name);

  static bool Exists(const std::filesystem::path& file);  // a regular file
  static bool DirectoryExists(const std::filesystem::path& folder);
  static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& file);
  static std::optional<std::string> ReadText(const std::filesystem::path& file);
  // Creates or truncates.
  static bool WriteAll(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
  static bool WriteText(const std::filesystem::path& file, std::string_view text);
  // Writes a temporary file beside the target, flushes it to disk and renames it over the
  // target: a reader sees the old file or the new one, never a part.
  static bool WriteAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
  // Removes what atomic writes in `folder` left behind when their process died before the rename:
  // the hidden temporaries of a process that is gone, or of this one (it writes from the main
  // thread only, so none of its own is in flight between two calls). WriteAtomic does it first.
  static void RemoveStaleTemporaries(const std::filesystem::path& folder);
  // True when the file is gone afterwards (also when it was never there).
  static bool Delete(const std::filesystem::path& file);

  // Names (not paths) of the regular files in `folder` that match a wildcard pattern ("*" any
  // run of characters, "?" one character), in ordinal order.
  static std::vector<std::string> List(const std::filesystem::path& folder, std::string_view pattern);
  static bool MatchesWildcard(std::string_view name, std::string_view pattern);

  // Times to the file system's resolution (nanoseconds here, kept to 100 ns ticks).
  static std::optional<DateTime> LastWriteTimeUtc(const std::filesystem::path& file);
  // A Local time is converted to UTC; Unspecified counts as UTC.
  static bool SetLastWriteTimeUtc(const std::filesystem::path& file, DateTime utc);
};

}  // namespace engine
