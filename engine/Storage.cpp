// Platform layer: the persistent data folder and the file operations the game performs in it.
#include "engine/Storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Reads, writes, lists, deletes and dates files, and works out which folder they belong in. Names
// become paths through PathOf, which builds on DataPath; the other operations take finished paths
// and keep no file open between calls. Both ways of writing share WriteFile, and WriteAtomic adds
// a temporary name, a flush and a rename. That name carries the process id, which
// RemoveStaleTemporaries later reads back to tell abandoned files from those still in use.
void LogFailure(std::string_view what, const fs::path& path, std::string_view reason) {
  Log::Error("Storage: cannot " + std::string(what) + " \"" + path.string() + "\": " + std::string(reason));
}

// Has to run before another call can change errno; as an argument to LogFailure it is evaluated
// before the logging starts.
std::string ErrnoText() { return std::strerror(errno); }

// Closes the descriptor on every path out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Gives up ownership before closing, so the destructor cannot close the same number again, which
  // might by then belong to another file. The result matters because a write error may surface
  // only at close.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Callers choose through `flags` whether an existing file is truncated or refused. On false the
// file may exist with part of the bytes, and removing it is left to the caller.
bool WriteFile(const fs::path& file, std::span<const std::uint8_t> bytes, int flags, bool sync, std::string_view what) {
  FileDescriptor fd(::open(file.c_str(), flags | O_WRONLY | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    LogFailure(what, file, ErrnoText());
    return false;
  }
  if (!WriteFully(fd.get(), bytes) || (sync && ::fsync(fd.get()) != 0)) {
    LogFailure(what, file, ErrnoText());
    return false;
  }
  if (!fd.Close()) {
    LogFailure(what, file, ErrnoText());
    return false;
  }
  return true;
}

// The temporary of an atomic write: "." name ".tmp-" pid "-" count.
std::string AtomicTemporaryName(const fs::path& file, unsigned count) {
  return "." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(count);
}

// The writer's process id when `name` is an atomic write's temporary, else 0.
pid_t AtomicTemporaryWriter(std::string_view name) {
  // The last mark counts, since the target's own name may contain one. In ".a.dat.tmp-4242-7" the
  // mark is at 6, the tail is "4242-7" and the writer is 4242.
  const std::size_t mark = name.rfind(".tmp-");
  if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return 0;
  const std::string_view tail = name.substr(mark + 5);
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::optional<std::int32_t> pid = ParseInt32(tail.substr(0, dash));
  const std::optional<std::int32_t> count = ParseInt32(tail.substr(dash + 1));
  if (!pid || *pid <= 0 || !count || *count < 0) return 0;
  return static_cast<pid_t>(*pid);
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does but
// belongs to another user. The id must be positive, because kill takes 0 and negative numbers as
// process groups.
bool ProcessIsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

fs::path Storage::UserDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "endless-runner";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "endless-runner";
  std::error_code ec;
  const fs::path fallback = fs::temp_directory_path(ec) / "endless-runner";
  Log::Warning("Storage: neither XDG_DATA_HOME nor HOME is set; data goes to \"" + fallback.string() + "\"");
  return fallback;
}

// Checks the folder on each call, so one deleted while the game runs is made again. The path is
// returned even if creation failed, so having it is no proof that the folder exists.
fs::path Storage::DataPath() {
  const Runtime* runtime = Runtime::TryCurrent();
  fs::path folder = runtime && !runtime->dataDir().empty() ? runtime->dataDir() : UserDataPath();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) LogFailure("create the data folder", folder, ec.message());
  }
  return folder;
}

fs::path Storage::PathOf(std::string_view name) {
  const fs::path relative{std::string(name)};
  bool refused = name.empty() || relative.is_absolute() || relative.has_root_path();
  // Compares whole path components: "a/../b" is refused although it would stay inside, while
  // "a..b" is an ordinary name.
  for (const fs::path& part : relative) refused = refused || part == "..";
  if (refused) {
    Log::Error("Storage: refused the name \"" + std::string(name) + "\" (it must stay inside the data folder)");
    return {};
  }
  return DataPath() / relative;
}

bool Storage::Exists(const fs::path& file) {
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

bool Storage::DirectoryExists(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec);
}

std::optional<std::vector<std::uint8_t>> Storage::ReadAll(const fs::path& file) {
  // Opened without waiting: a pipe in the folder's place would otherwise hold the read for ever.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
    LogFailure("read", file, ErrnoText());
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    LogFailure("read", file, "not a regular file");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  try {
    // The size is only a hint for the reservation; reading goes on until read returns 0, so a file
    // that grows meanwhile is still taken to its end.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
      const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        LogFailure("read", file, ErrnoText());
        return std::nullopt;
      }
      if (n == 0) break;
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
  } catch (const std::bad_alloc&) {
    LogFailure("read", file, "out of memory");
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> Storage::ReadText(const fs::path& file) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadAll(file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Truncation comes first and nothing is flushed, so a failure part way loses the old content.
// WriteAtomic is for files where that matters.
bool Storage::WriteAll(const fs::path& file, std::span<const std::uint8_t> bytes) {
  return WriteFile(file, bytes, O_CREAT | O_TRUNC, false, "write");
}

bool Storage::WriteText(const fs::path& file, std::string_view text) {
  return WriteAll(file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Storage::WriteAtomic(const fs::path& file, std::span<const std::uint8_t> bytes) {
  if (file.empty() || !file.has_filename()) {
    LogFailure("write", file, "no file name");
    return false;
  }
  static std::atomic<unsigned> counter{0};
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // Must come before this call's temporary is created, because the sweep also deletes files
  // bearing this process's id.
  RemoveStaleTemporaries(folder);
  fs::path temporary = file;
  // Staying in the target's folder keeps both names on one file system, without which rename
  // fails.
  temporary.replace_filename(AtomicTemporaryName(file, counter++));
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // empty or partial file.
  if (!WriteFile(temporary, bytes, O_CREAT | O_EXCL, true, "write")) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    LogFailure("replace", file, ErrnoText());
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable; a folder that cannot be synced is no reason to fail.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

void Storage::RemoveStaleTemporaries(const fs::path& folder) {
  if (!DirectoryExists(folder)) return;
  const pid_t self = ::getpid();
  for (const std::string& name : List(folder, ".*.tmp-*-*")) {
    const pid_t writer = AtomicTemporaryWriter(name);
    if (writer != 0 && (writer == self || !ProcessIsRunning(writer))) Delete(folder / name);
  }
}

// Works on files only: unlink refuses a folder, which is logged and gives false.
bool Storage::Delete(const fs::path& file) {
  // ENOTDIR: a part of the path is a file, so the file cannot be there either.
  if (::unlink(file.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
  LogFailure("delete", file, ErrnoText());
  return false;
}

bool Storage::MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point: the last "*" seen.
  std::size_t n = 0, p = 0;
  std::size_t starPattern = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = p++;
      starName = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      // Steps over a whole UTF-8 character, so "?" matches "é" although it has two bytes.
      n += static_cast<std::size_t>(DecodeUtf8At(name, n).bytes);
      ++p;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++n;
      ++p;
    } else if (starPattern != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes after it. With
      // "shot*.png" and "shot12.png" the star takes nothing, then "1", then "12", after which
      // ".png" fits.
      p = starPattern + 1;
      starName += static_cast<std::size_t>(DecodeUtf8At(name, starName).bytes);
      n = starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> Storage::List(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    LogFailure("list", folder, ec.message());
    return names;
  }
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) {
      LogFailure("list", folder, ec.message());
      break;
    }
    // Kept apart from `ec`, so an entry whose type cannot be read is skipped without ending the
    // listing.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (MatchesWildcard(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<DateTime> Storage::LastWriteTimeUtc(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    LogFailure("read the write time of", file, ErrnoText());
    return std::nullopt;
  }
  // A tick is 100 ns: 123456789 ns become 1234567 ticks and the last 89 ns are dropped.
  return DateTime::FromUnixSeconds(info.st_mtim.tv_sec).AddTicks(info.st_mtim.tv_nsec / 100);
}

bool Storage::SetLastWriteTimeUtc(const fs::path& file, DateTime utc) {
  if (utc.Kind() == DateTimeKind::Local) utc = utc.ToUniversalTime();
  const std::int64_t seconds = utc.ToUnixSeconds();
  // The part of a second that whole seconds cannot hold, in ticks; 1234567 of them are written as
  // 123456700 ns.
  const std::int64_t remainder = (utc - DateTime::FromUnixSeconds(seconds)).Ticks();
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // leave the access time alone
  times[1].tv_sec = static_cast<time_t>(seconds);
  times[1].tv_nsec = static_cast<long>(remainder * 100);
  if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) {
    LogFailure("set the write time of", file, ErrnoText());
    return false;
  }
  return true;
}

}  // namespace engine
