// Tests of the platform layer: the data folder, file reads and writes, atomic replacement,
// wildcard listing and last-write times, in a temporary folder per test.
#include "engine/Storage.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::DateTimeKind;
using engine::Storage;
using Bytes = std::vector<std::uint8_t>;

// Exercises the file layer against a real folder supplied by the runtime fixture, which Storage
// takes as its data folder. Touch makes files with a plain stream, so listing and clean-up tests
// do not depend on the write calls under test. Failing calls are expected to log one error and
// return an empty or false result, which LogCapture counts while keeping the output quiet. Tests
// that change the data folder or the environment work in paths below the fixture's own folder.
class StorageTest : public testsupport::RuntimeTest {
 protected:
  void Touch(const std::string& name, const std::string& text = "x") {
    std::ofstream(dataDir() / name) << text;
  }
};

TEST_F(StorageTest, DataPathIsTheRuntimeFolder) {
  EXPECT_EQ(Storage::DataPath(), dataDir());
  EXPECT_EQ(Storage::PathOf("playerdata.bin"), dataDir() / "playerdata.bin");
  EXPECT_EQ(Storage::PathOf("shots/screenshot1.png"), dataDir() / "shots" / "screenshot1.png");
}

TEST_F(StorageTest, DataFolderIsCreatedOnFirstUse) {
  const fs::path nested = dataDir() / "not" / "yet";
  rt().SetDataDir(nested);
  // Setting the folder only records it. The DataPath call below creates it, along with its missing
  // parent "not", so this check has to come first.
  EXPECT_FALSE(fs::exists(nested));
  EXPECT_EQ(Storage::DataPath(), nested);
  EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(StorageTest, EmptyDataDirMeansTheUserDataDirectory) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned. Afterwards the old pointer
  // is only tested for null, which tells an unset variable from one set to empty.
  const std::string previous = old ? old : "";
  ::setenv("XDG_DATA_HOME", (dataDir() / "xdg").c_str(), 1);
  rt().SetDataDir({});
  // dataDir() still gives the fixture's folder here, although the runtime's own setting is now
  // empty.
  EXPECT_EQ(Storage::DataPath(), dataDir() / "xdg" / "endless-runner");
  EXPECT_TRUE(fs::is_directory(dataDir() / "xdg" / "endless-runner"));
  if (old) {
    ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(StorageTest, NamesLeavingTheFolderAreRefused) {
  // "a/../../b" goes down one level and up two, so it ends outside. "a/.." comes back to the
  // folder itself and the empty name adds nothing to it, so neither names a file inside.
  for (const char* name : {"../outside", "/etc/passwd", "a/../../b", "a/..", ""}) {
    // A fresh capture for each name, so the count of 1 belongs to that name alone.
    engine::LogCapture capture;
    capture.Silence();
    EXPECT_TRUE(Storage::PathOf(name).empty()) << name;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << name;
  }
}

TEST_F(StorageTest, WriteReadDeleteRoundTrip) {
  const fs::path file = Storage::PathOf("playerdata.bin");
  EXPECT_FALSE(Storage::Exists(file));
  ASSERT_TRUE(Storage::WriteAll(file, Bytes{1, 2, 3, 0, 255}));
  EXPECT_TRUE(Storage::Exists(file));
  EXPECT_EQ(Storage::ReadAll(file), (Bytes{1, 2, 3, 0, 255}));
  ASSERT_TRUE(Storage::WriteAll(file, Bytes{9}));  // truncates
  // One byte left of the earlier five: a write that did not truncate would still show 2, 3, 0, 255
  // behind it.
  EXPECT_EQ(Storage::ReadAll(file), Bytes{9});
  ASSERT_TRUE(Storage::WriteText(file, "text\n"));
  EXPECT_EQ(Storage::ReadText(file), "text\n");
  ASSERT_TRUE(Storage::WriteAll(file, Bytes{}));
  // An empty file reads as a present but empty value, which differs from the empty optional a
  // failed read gives.
  EXPECT_EQ(Storage::ReadAll(file), Bytes{});
  EXPECT_TRUE(Storage::Delete(file));
  EXPECT_FALSE(Storage::Exists(file));
  EXPECT_TRUE(Storage::Delete(file));  // already gone
  EXPECT_FALSE(Storage::Exists(dataDir()));  // a folder is no file
  EXPECT_TRUE(Storage::DirectoryExists(dataDir()));
}

TEST_F(StorageTest, FailuresLogAndReturnNothing) {
  engine::LogCapture capture;
  capture.Silence();
  EXPECT_FALSE(Storage::ReadAll(dataDir() / "missing.bin"));
  EXPECT_FALSE(Storage::ReadText(dataDir()));
  // Neither kind of write creates a missing parent folder; both fail instead.
  EXPECT_FALSE(Storage::WriteAll(dataDir() / "no" / "folder.bin", Bytes{1}));
  EXPECT_FALSE(Storage::WriteAtomic(dataDir() / "no" / "folder.bin", Bytes{1}));
  EXPECT_FALSE(Storage::LastWriteTimeUtc(dataDir() / "missing.bin"));
  EXPECT_FALSE(Storage::SetLastWriteTimeUtc(dataDir() / "missing.bin", DateTime(2020, 1, 1)));
  EXPECT_TRUE(Storage::List(dataDir() / "missing", "*").empty());
  // One error for each of the seven calls above. For List the log is what tells a missing folder
  // from one without matches, since both return an empty list.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 7);
}

TEST_F(StorageTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  const fs::path file = Storage::PathOf("prefs.json");
  ASSERT_TRUE(Storage::WriteAtomic(file, Bytes{'o', 'l', 'd'}));
  ASSERT_TRUE(Storage::WriteAtomic(file, Bytes{'n', 'e', 'w'}));
  EXPECT_EQ(Storage::ReadText(file), "new");
  int entries = 0;
  // The iterator also yields names starting with a dot, so a leftover hidden temporary would be
  // counted.
  for (const auto& entry : fs::directory_iterator(dataDir())) {
    ++entries;
    EXPECT_EQ(entry.path().filename(), "prefs.json");
  }
  EXPECT_EQ(entries, 1);
}

// A process killed between an atomic write and its rename leaves the hidden temporary; the next
// atomic write clears those of writers that are gone (or of this process), and nothing else.
TEST_F(StorageTest, AnAtomicWriteRemovesTheTemporariesOfWritersThatAreGone) {
  const pid_t gone = ::fork();
  // The child leaves through _exit, so it runs no exit handlers and does not flush output buffers
  // copied from the test process.
  if (gone == 0) ::_exit(0);
  // A failed fork gives -1, which must not be passed on as a pid. The wait that follows reaps the
  // child; until then its pid would still exist as a zombie and look like a running writer.
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string self = std::to_string(::getpid());
  const std::string parent = std::to_string(::getppid());  // running while this test runs
  // The names carry the target, the writer's pid and a number. The last one belongs to another
  // target, deviceid, yet the write to prefs.json is expected to clear it too.
  const std::vector<std::string> stale = {".prefs.json.tmp-" + std::to_string(gone) + "-0",
                                          ".prefs.json.tmp-" + self + "-7", ".deviceid.tmp-" + self + "-0"};
  // Each name misses one condition: the writer still runs, the pid is no number, the leading dot
  // is absent, the form is different, or the file is unrelated.
  const std::vector<std::string> kept = {".prefs.json.tmp-" + parent + "-3", ".prefs.json.tmp-x-1",
                                         "prefs.json.tmp-" + self + "-1", ".playerdata.3.tmp", "notes.txt"};
  for (const std::string& name : stale) Touch(name);
  for (const std::string& name : kept) Touch(name);

  ASSERT_TRUE(Storage::WriteAtomic(Storage::PathOf("prefs.json"), Bytes{'n', 'e', 'w'}));
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dataDir() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dataDir() / name)) << name;
  EXPECT_EQ(Storage::ReadText(dataDir() / "prefs.json"), "new");
}

TEST_F(StorageTest, ListMatchesWildcards) {
  for (const char* name : {"playerdata.bin", "playerdata.bak", "playerdata", "player.txt", "other.bin", "Playerdata.x"}) {
    Touch(name);
  }
  // Its name fits "playerdata.*", but a folder must not be listed.
  fs::create_directory(dataDir() / "playerdata.dir");
  using Names = std::vector<std::string>;
  // The pattern's dot must be present, which leaves out plain "playerdata", and case counts, which
  // leaves out "Playerdata.x". The expected order is by name, not the order of creation.
  EXPECT_EQ(Storage::List(dataDir(), "playerdata.*"), (Names{"playerdata.bak", "playerdata.bin"}));
  EXPECT_EQ(Storage::List(dataDir(), "playerdata*"), (Names{"playerdata", "playerdata.bak", "playerdata.bin"}));
  EXPECT_EQ(Storage::List(dataDir(), "?layer.txt"), (Names{"player.txt"}));
  EXPECT_EQ(Storage::List(dataDir(), "*.bin"), (Names{"other.bin", "playerdata.bin"}));
  // The six touched files, without the folder.
  EXPECT_EQ(Storage::List(dataDir(), "*").size(), 6u);
  EXPECT_TRUE(Storage::List(dataDir(), "nothing*").empty());
}

TEST_F(StorageTest, WildcardTable) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star takes any run, even an empty one, and a question mark exactly one character, so the
  // two-byte é fits a single one. "abab" against "*ab" needs a retry: matching the first "ab"
  // leaves text over, so the star has to grow to take it.
  const Case cases[] = {
      {"abc", "abc", true},     {"abc", "ab", false},      {"abc", "a*", true},     {"abc", "*c", true},
      {"abc", "a*b*c", true},   {"abc", "a*x", false},     {"abc", "???", true},    {"abc", "??", false},
      {"", "*", true},          {"", "?", false},          {"aXbXc", "a*c", true},  {"abab", "*ab", true},
      {"a.b.c", "*.c", true},   {"\xC3\xA9t\xC3\xA9", "?t?", true},               {"ABC", "abc", false},
      {"data.bin.bak", "data.*.bak", true},                {"data.bak", "data.*.bak", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Storage::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

TEST_F(StorageTest, LastWriteTimeRoundTripsBelowASecond) {
  const fs::path file = Storage::PathOf("playerdata.bin");
  ASSERT_TRUE(Storage::WriteAll(file, Bytes{1}));
  const DateTime stamp = DateTime(2020, 5, 17, 10, 20, 30, DateTimeKind::Utc).AddTicks(1234567);
  ASSERT_TRUE(Storage::SetLastWriteTimeUtc(file, stamp));
  const auto read = Storage::LastWriteTimeUtc(file);
  ASSERT_TRUE(read);
  // The ticks added to the stamp are a fraction of a second, so a store that kept whole seconds
  // would fail here.
  EXPECT_EQ(*read, stamp);
  EXPECT_EQ(read->Kind(), DateTimeKind::Utc);
  // Before 1970 too.
  const DateTime old = DateTime(1969, 7, 20, 20, 17, 40, DateTimeKind::Utc).AddTicks(5);
  // Counted from 1970 this time is negative while its fraction still runs forward, so rounding
  // toward zero would land on the wrong second.
  ASSERT_TRUE(Storage::SetLastWriteTimeUtc(file, old));
  EXPECT_EQ(Storage::LastWriteTimeUtc(file), old);
}

TEST_F(StorageTest, FreshWriteTimeIsNow) {
  const fs::path file = Storage::PathOf("fresh.bin");
  // Catches an epoch error between file times and our ticks; the margin is generous.
  const DateTime now = engine::WallClock::UtcNow();
  ASSERT_TRUE(Storage::WriteAll(file, Bytes{1}));
  const auto written = Storage::LastWriteTimeUtc(file);
  ASSERT_TRUE(written);
  // The lower bound lies before the time taken above because a file system clock may be coarser
  // and stamp the file slightly earlier.
  EXPECT_GE(*written, now.AddMinutes(-5));
  EXPECT_LE(*written, now.AddMinutes(5));
}

}  // namespace
