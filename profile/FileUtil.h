// Profile, tables and progression: the save-file store. One block of bytes is kept as a salted,
// digested record in a ring of numbered slot files; a load takes the newest copy that verifies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BinaryStream.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "profile/EnumText.h"
#include "profile/OrderedDictionary.h"

namespace Vornu::Common {

class ArgumentMissingError : public std::invalid_argument {
 public:
  explicit ArgumentMissingError(const std::string& name)
      : std::invalid_argument("argument missing: " + name), paramName(name) {}
  std::string paramName;
};

class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  explicit ArgumentOutOfRangeError(const std::string& name)
      : std::out_of_range("argument out of range: " + name), paramName(name) {}
  std::string paramName;
};

class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileNotFoundError : public IoError {
 public:
  using IoError::IoError;
};

class FileUtil {
 public:
  // The only digest the store writes or accepts.
  static constexpr std::int32_t DigestLength = 20;
  // A save candidate larger than this is passed over unread; a profile is a few kilobytes.
  static constexpr std::uintmax_t MaxFileSize = 8u << 20;

  using Bytes = std::vector<std::uint8_t>;
  // Says whether a verified payload is usable; a refused one sends the load to the next older copy.
  using PayloadFilter = std::function<bool(std::span<const std::uint8_t>)>;

  // Writes `data[offset, offset + length)` (length -1: to the end) into redundancy + 1 slots after
  // the newest one, then likewise into the alternate ring. Throws ArgumentOutOfRangeError for a
  // bad offset or length, ArgumentMissingError for an empty path, IoError when no copy was written.
  static void Save(const std::filesystem::path& path, std::span<const std::uint8_t> data, std::string_view secret = {},
                   int offset = 0, int length = -1, int redundancy = 1, int slots = 5,
                   const std::optional<std::filesystem::path>& alternatePath = std::nullopt,
                   int alternateRedundancy = 0, int alternateSlots = 0);

  // The payload of the newest file that verifies (and that `accept` takes, when given). Throws
  // FileNotFoundError when there is no candidate and IoError when every candidate was refused.
  static Bytes Load(const std::filesystem::path& path, std::string_view secret = {},
                    const std::optional<std::filesystem::path>& alternatePath = std::nullopt,
                    bool useLastModifiedPathIfNoSlots = true, const PayloadFilter& accept = nullptr);

  // The payload when the file is a well-formed record whose digest matches, else nothing.
  static std::optional<Bytes> TryLoadFile(const std::filesystem::path& path, std::span<const std::uint8_t> secretBytes);
  // The candidate files of a save path, newest last-write time first.
  static std::vector<std::filesystem::path> GetFilesForPath(const std::filesystem::path& path, bool slotsOnly);
  // The slot of the newest candidate; -1 when there is none or it is the plain file. With
  // `fixTimestamps`, candidates dated in the future are moved back so the newest lies a minute ago.
  static int GetMostRecentSlot(const std::filesystem::path& path, bool fixTimestamps);
  // The number after the last point of the file name, or -1.
  static int GetSlotForPath(const std::filesystem::path& path);
  // Removes the hidden temporaries a save of `path` writes its copies through (".playerdata.3.tmp"),
  // left behind by a process killed before its rename. Only regular files of those names go.
  static void RemoveStaleTemporaryFiles(const std::filesystem::path& path);

  // Both absent, or both present with the same elements in order.
  template <class T>
  static bool ArraysAreEqual(std::optional<std::span<const T>> a, std::optional<std::span<const T>> b) {
    if (!a || !b) return !a && !b;
    return std::equal(a->begin(), a->end(), b->begin(), b->end());
  }

  // Whole-file helpers; they throw IoError on failure.
  static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  static Bytes ReadAllBytes(const std::filesystem::path& path);
  static engine::DateTime GetLastWriteTimeUtc(const std::filesystem::path& path);
  static void SetLastWriteTimeUtc(const std::filesystem::path& path, engine::DateTime utc);

  // Dictionary records: an int32 count, then the pairs. A count that cannot fit in the bytes that
  // remain throws engine::EndOfStream before anything is allocated for it.
  template <class E>
  static void WriteEnumStringDictionary(engine::BinaryWriter& writer, const OrderedDictionary<E, std::string>& dict,
                                        const engine::EnumTable<E>& names) {
    writer.WriteInt32(static_cast<std::int32_t>(dict.Count()));
    for (const auto& [key, value] : dict) {
      writer.WriteString(NameOrThrow(names, key));
      writer.WriteString(value);
    }
  }
  // Entries whose name is not one of E's names, in its exact case, are skipped.
  template <class E>
  static OrderedDictionary<E, std::string> ReadEnumStringDictionary(engine::BinaryReader& reader,
                                                                    const engine::EnumTable<E>& names) {
    const std::int32_t count = ReadCount(reader, 2);
    OrderedDictionary<E, std::string> dict;
    for (std::int32_t i = 0; i < count; ++i) {
      std::string name = reader.ReadString();
      std::string value = reader.ReadString();
      if (const std::optional<E> key = ParseExactName(names, name)) dict.Set(*key, std::move(value));
    }
    return dict;
  }

  template <class E>
  static void WriteEnumToIntOfDict(engine::BinaryWriter& writer, const OrderedDictionary<E, std::int32_t>& dict,
                                   const engine::EnumTable<E>& names) {
    writer.WriteInt32(static_cast<std::int32_t>(dict.Count()));
    for (const auto& [key, value] : dict) {
      writer.WriteString(NameOrThrow(names, key));
      writer.WriteInt32(value);
    }
  }
  // Names are matched ignoring case; a name that is no value of E is skipped, so a kind removed
  // from the game costs only its own count.
  template <class E>
  static OrderedDictionary<E, std::int32_t> ReadEnumFromIntOfDict(engine::BinaryReader& reader,
                                                                  const engine::EnumTable<E>& names) {
    const std::int32_t count = ReadCount(reader, 5);
    OrderedDictionary<E, std::int32_t> dict;
    for (std::int32_t i = 0; i < count; ++i) {
      const std::string name = reader.ReadString();
      const std::int32_t value = reader.ReadInt32();
      if (const std::optional<E> key = names.ParseIgnoreCase(name)) dict.Set(*key, value);
    }
    return dict;
  }

  static void WriteStringStringDictionary(engine::BinaryWriter& writer,
                                          const OrderedDictionary<std::string, std::string>& dict);
  static OrderedDictionary<std::string, std::string> ReadStringStringDictionary(engine::BinaryReader& reader);

 private:
  // A count of entries of at least `minEntryBytes` each that fits in what is left of the stream.
  static std::int32_t ReadCount(engine::BinaryReader& reader, std::size_t minEntryBytes);

  template <class E>
  static std::string_view NameOrThrow(const engine::EnumTable<E>& names, E key) {
    const std::string_view name = names.NameOf(key);
    if (name.empty()) throw IoError("Key is not enum constant");
    return name;
  }
};

}  // namespace Vornu::Common
