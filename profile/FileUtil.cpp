// Profile, tables and progression: the save-file store with its slot ring, digests and the
// dictionary records the profile payload is made of.
#include "profile/FileUtil.h"

#include <algorithm>
#include <system_error>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "profile/CheckEncoding.h"

namespace Vornu::Common {
namespace fs = std::filesystem;
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct Candidate {
  fs::path path;
  engine::DateTime time;
};

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

std::vector<Candidate> ListCandidates(const fs::path& path, bool slotsOnly) {
  std::vector<Candidate> found;
  const fs::path folder = FolderOf(path);
  const std::string base = path.filename().string();
  if (base.empty() || !engine::Storage::DirectoryExists(folder)) return found;
  for (const std::string& name : engine::Storage::List(folder, base + (slotsOnly ? ".*" : "*"))) {
    if (FileUtil::GetSlotForPath(name) < 0 && (slotsOnly || !engine::EqualsIgnoreCase(name, base))) continue;
    const fs::path file = folder / name;
    // A file that went away between the listing and now is simply not a candidate.
    if (const std::optional<engine::DateTime> time = engine::Storage::LastWriteTimeUtc(file)) {
      found.push_back({file, *time});
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.time > b.time; });
  return found;
}

struct Target {
  fs::path path;
  engine::DateTime time;
};

// The newest candidate; with `fixTimestamps`, a ring dated in the future is first moved back so
// that its newest file lies one minute before now.
std::optional<Candidate> Newest(const fs::path& path, bool fixTimestamps) {
  const std::vector<Candidate> candidates = ListCandidates(path, false);
  if (candidates.empty()) return std::nullopt;
  Candidate newest = candidates.front();
  const engine::DateTime now = engine::WallClock::UtcNow();
  if (fixTimestamps && newest.time > now) {
    const engine::TimeSpan excess = (newest.time - now) + engine::TimeSpan(0, 1, 0);
    for (const Candidate& candidate : candidates)
      engine::Storage::SetLastWriteTimeUtc(candidate.path, candidate.time - excess);
    newest.time = newest.time - excess;
  }
  return newest;
}

// The slots after the newest one, each dated after everything already in the ring: the ring's
// order lives in the last-write times, so two saves within one clock reading must still differ.
void AddRingTargets(std::vector<Target>& targets, const fs::path& path, int redundancy, int slots) {
  engine::DateTime stamp = engine::WallClock::UtcNow();
  if (redundancy <= 0 && slots <= 0) {
    targets.push_back({path, stamp});
    return;
  }
  const std::optional<Candidate> newest = Newest(path, true);
  int slot = newest ? FileUtil::GetSlotForPath(newest->path) : -1;
  if (newest && newest->time >= stamp) stamp = newest->time.AddTicks(1);
  for (int i = 0; i <= redundancy; ++i) {
    // A number outside the ring (a file named playerdata.2147483647) starts it at 0; the test
    // against `slots` comes first so the increment cannot overflow.
    slot = slot >= -1 && slot < slots && slot + 1 < slots ? slot + 1 : 0;
    fs::path target = path;
    target += "." + std::to_string(slot);
    targets.push_back({std::move(target), stamp.AddTicks(i)});
  }
}

// A slot number as the save writes it into a name: decimal digits, no sign, no leading zero.
bool IsSlotNumber(std::string_view text) {
  const std::optional<std::int32_t> slot = engine::ParseInt32(text);
  return slot && *slot >= 0 && std::to_string(*slot) == text;
}

// The hidden file a copy is written to before it is renamed over its target.
fs::path TemporaryFor(const fs::path& target) {
  fs::path temporary = target;
  temporary.replace_filename("." + target.filename().string() + ".tmp");
  return temporary;
}

// The record goes to a hidden file beside the target first and is renamed over it only when
// complete, so a failed write leaves the copy it was to replace intact. No fsync: that costs
// milliseconds per file, and the older copies in the ring already cover a lost write.
bool WriteTarget(const Target& target, std::span<const std::uint8_t> record) {
  const fs::path temporary = TemporaryFor(target.path);
  if (!engine::Storage::WriteAll(temporary, record)) {
    engine::Storage::Delete(temporary);
    return false;
  }
  engine::Storage::SetLastWriteTimeUtc(temporary, target.time);
  std::error_code ec;
  fs::rename(temporary, target.path, ec);
  if (ec) {
    engine::Log::Error("FileUtil: cannot replace \"" + target.path.string() + "\": " + ec.message());
    engine::Storage::Delete(temporary);
    return false;
  }
  return true;
}

}  // namespace

void FileUtil::Save(const fs::path& path, std::span<const std::uint8_t> data, std::string_view secret, int offset,
                    int length, int redundancy, int slots, const std::optional<fs::path>& alternatePath,
                    int alternateRedundancy, int alternateSlots) {
  if (path.empty()) throw ArgumentMissingError("path");
  if (offset < 0) throw ArgumentOutOfRangeError("offset");
  const auto size = static_cast<std::int64_t>(data.size());
  const std::int64_t count = length == -1 ? size - offset : length;
  if (count < 0 || offset + count > size) throw ArgumentOutOfRangeError("length");

  const std::span<const std::uint8_t> payload =
      data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
  const engine::Sha1Digest digest = CheckEncoding::ComputeSHA1(BytesOf(secret), payload);
  engine::BinaryWriter record(payload.size() + 2 * sizeof(std::int32_t) + digest.size());
  record.WriteInt32(DigestLength);
  record.WriteBytes(digest);
  record.WriteInt32(static_cast<std::int32_t>(payload.size()));
  record.WriteBytes(payload);

  RemoveStaleTemporaryFiles(path);
  if (alternatePath) RemoveStaleTemporaryFiles(*alternatePath);
  std::vector<Target> targets;
  AddRingTargets(targets, path, redundancy, slots);
  if (alternatePath) AddRingTargets(targets, *alternatePath, alternateRedundancy, alternateSlots);

  int written = 0;
  for (const Target& target : targets) written += WriteTarget(target, record.Bytes()) ? 1 : 0;
  if (written == 0) throw IoError("All attempts to write failed");
}

FileUtil::Bytes FileUtil::Load(const fs::path& path, std::string_view secret,
                               const std::optional<fs::path>& alternatePath, bool useLastModifiedPathIfNoSlots,
                               const PayloadFilter& accept) {
  if (path.empty()) throw ArgumentMissingError("path");
  const std::span<const std::uint8_t> salt = BytesOf(secret);
  const bool slotsOnly = useLastModifiedPathIfNoSlots && alternatePath.has_value();
  bool tried = false;
  std::optional<Bytes> result;
  auto tryAll = [&](const std::vector<Candidate>& candidates) {
    for (const Candidate& candidate : candidates) {
      tried = true;
      std::optional<Bytes> payload = TryLoadFile(candidate.path, salt);
      if (payload && (!accept || accept(*payload))) {
        result = std::move(payload);
        return true;
      }
    }
    return false;
  };

  if (tryAll(ListCandidates(path, slotsOnly))) return std::move(*result);
  if (alternatePath && tryAll(ListCandidates(*alternatePath, slotsOnly))) return std::move(*result);
  if (alternatePath && useLastModifiedPathIfNoSlots) {
    std::vector<Candidate> plain;
    for (const fs::path& file : {path, *alternatePath}) {
      if (!engine::Storage::Exists(file)) continue;
      if (const std::optional<engine::DateTime> time = engine::Storage::LastWriteTimeUtc(file))
        plain.push_back({file, *time});
    }
    std::stable_sort(plain.begin(), plain.end(),
                     [](const Candidate& a, const Candidate& b) { return a.time > b.time; });
    if (tryAll(plain)) return std::move(*result);
  }
  if (tried) throw IoError("File is corrupt along with all redundant files");
  throw FileNotFoundError("no save file at \"" + path.string() + "\"");
}

std::optional<FileUtil::Bytes> FileUtil::TryLoadFile(const fs::path& path, std::span<const std::uint8_t> secretBytes) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > MaxFileSize) return std::nullopt;
  const std::optional<Bytes> file = engine::Storage::ReadAll(path);
  if (!file) return std::nullopt;

  // Every length in the file is checked against the bytes actually there before it is used.
  const std::span<const std::uint8_t> bytes(*file);
  try {
    engine::BinaryReader head(bytes);
    if (head.ReadInt32() != DigestLength || head.Remaining() < static_cast<std::size_t>(DigestLength))
      return std::nullopt;
    const std::span<const std::uint8_t> stored = bytes.subspan(head.Position(), DigestLength);
    engine::BinaryReader body(bytes.subspan(head.Position() + DigestLength));
    const std::int32_t length = body.ReadInt32();
    if (length < 0 || static_cast<std::size_t>(length) > body.Remaining()) return std::nullopt;
    const std::size_t start = head.Position() + DigestLength + body.Position();
    const std::span<const std::uint8_t> payload = bytes.subspan(start, static_cast<std::size_t>(length));
    const engine::Sha1Digest digest = CheckEncoding::ComputeSHA1(secretBytes, payload);
    if (!ArraysAreEqual<std::uint8_t>(stored, std::span<const std::uint8_t>(digest))) return std::nullopt;
    return Bytes(payload.begin(), payload.end());
  } catch (const engine::EndOfStream&) {
    return std::nullopt;
  }
}

std::vector<fs::path> FileUtil::GetFilesForPath(const fs::path& path, bool slotsOnly) {
  std::vector<fs::path> files;
  for (Candidate& candidate : ListCandidates(path, slotsOnly)) files.push_back(std::move(candidate.path));
  return files;
}

int FileUtil::GetMostRecentSlot(const fs::path& path, bool fixTimestamps) {
  const std::optional<Candidate> newest = Newest(path, fixTimestamps);
  return newest ? GetSlotForPath(newest->path) : -1;
}

int FileUtil::GetSlotForPath(const fs::path& path) {
  const std::string name = path.filename().string();
  const std::size_t point = name.rfind('.');
  if (point == std::string::npos) return -1;
  const std::optional<std::int32_t> slot = engine::ParseInt32(std::string_view(name).substr(point + 1));
  return slot ? *slot : -1;
}

void FileUtil::RemoveStaleTemporaryFiles(const fs::path& path) {
  const fs::path folder = FolderOf(path);
  const std::string base = path.filename().string();
  if (base.empty() || !engine::Storage::DirectoryExists(folder)) return;
  const std::string head = "." + base + ".";
  for (const std::string& name : engine::Storage::List(folder, head + "*tmp")) {
    // The plain file's temporary, "." base ".tmp", or a slot's, "." base "." slot ".tmp", with the
    // slot spelt as the save spells it.
    const std::string_view middle = std::string_view(name).substr(head.size(), name.size() - head.size() - 3);
    const bool plain = middle.empty();
    const bool slot = !plain && middle.back() == '.' &&
                      IsSlotNumber(middle.substr(0, middle.size() - 1));
    if (plain || slot) engine::Storage::Delete(folder / name);
  }
}

void FileUtil::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (!engine::Storage::WriteAll(path, bytes)) throw IoError("cannot write \"" + path.string() + "\"");
}

FileUtil::Bytes FileUtil::ReadAllBytes(const fs::path& path) {
  std::optional<Bytes> bytes = engine::Storage::ReadAll(path);
  if (!bytes) throw IoError("cannot read \"" + path.string() + "\"");
  return std::move(*bytes);
}

engine::DateTime FileUtil::GetLastWriteTimeUtc(const fs::path& path) {
  const std::optional<engine::DateTime> time = engine::Storage::LastWriteTimeUtc(path);
  if (!time) throw IoError("cannot read the time of \"" + path.string() + "\"");
  return *time;
}

void FileUtil::SetLastWriteTimeUtc(const fs::path& path, engine::DateTime utc) {
  if (!engine::Storage::SetLastWriteTimeUtc(path, utc))
    throw IoError("cannot set the time of \"" + path.string() + "\"");
}

void FileUtil::WriteStringStringDictionary(engine::BinaryWriter& writer,
                                           const OrderedDictionary<std::string, std::string>& dict) {
  writer.WriteInt32(static_cast<std::int32_t>(dict.Count()));
  for (const auto& [key, value] : dict) {
    writer.WriteString(key);
    writer.WriteString(value);
  }
}

OrderedDictionary<std::string, std::string> FileUtil::ReadStringStringDictionary(engine::BinaryReader& reader) {
  const std::int32_t count = ReadCount(reader, 2);
  OrderedDictionary<std::string, std::string> dict;
  for (std::int32_t i = 0; i < count; ++i) {
    std::string key = reader.ReadString();
    dict.Set(key, reader.ReadString());
  }
  return dict;
}

std::int32_t FileUtil::ReadCount(engine::BinaryReader& reader, std::size_t minEntryBytes) {
  const std::int32_t count = reader.ReadInt32();
  if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / minEntryBytes) {
    throw engine::EndOfStream("FileUtil: a dictionary count of " + std::to_string(count) + " does not fit in the " +
                              std::to_string(reader.Remaining()) + " bytes left");
  }
  return count;
}

}  // namespace Vornu::Common
