// Runner tests: the session's boot and end over damaged installs and data folders: track sets
// missing, damaged or empty; a killed save's temporaries; a profile that cannot be saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

class DriverSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::MakeTempDir("session");
    logs.Silence();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // A copy of the game's resources to damage.
  fs::path CopyResources() {
    const fs::path copy = folder / "Resources";
    fs::copy(RUNNER_RESOURCES_DIR, copy, fs::copy_options::recursive);
    return copy;
  }

  // Boots a session over `options` and plays the script up to `frames` frames or its end.
  struct Played {
    bool booted = false;
    bool failed = false;
    std::string failure;
  };
  // `atMenu` runs once, when the main menu first shows.
  Played Play(const engine::RuntimeOptions& options, const std::string& scriptText, int frames,
              const std::function<void()>& atMenu = {}) {
    Played played;
    engine::Runtime runtime(options);
    std::string error;
    DriverSession session(runtime, kFrame, *ParseScript(scriptText, kFrame, error), nullptr);
    played.booted = session.Boot();
    bool menu = false;
    for (int i = 0; played.booted && i < frames && session.Step(); ++i) {
      if (!menu && session.menuShown() && atMenu) atMenu();
      menu = menu || session.menuShown();
    }
    runtime.Quit();
    session.CheckProfileSaved();
    played.failed = session.failed();
    played.failure = session.failure();
    return played;
  }

  fs::path folder;
  engine::LogCapture logs;
};

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Without the sets a run is laid from, a run would go on for ever on a plain track: the boot
// stops at once, with the message that names what is wrong.
TEST_F(DriverSessionTest, ATrackPieceSetThatIsMissingDamagedOrEmptyStopsTheBootByName) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"no ground set", [](const fs::path& r) { fs::remove(r / "Track/Ground.json"); },
       "The track piece set 'Track/Ground' is missing."},
      {"no train set", [](const fs::path& r) { fs::remove(r / "Track/Trains.json"); },
       "The track piece set 'Track/Trains' is missing."},
      {"no index", [](const fs::path& r) { fs::remove(r / "Track/PieceSets.json"); },
       "The track piece index 'Track/PieceSets' is missing."},
      {"a damaged ground set", [](const fs::path& r) { Write(r / "Track/Ground.json", "{\"pieces\": [{"); },
       "The track piece set 'Track/Ground' is damaged"},
      {"a damaged index", [](const fs::path& r) { Write(r / "Track/PieceSets.json", "{}"); },
       "The track piece index 'Track/PieceSets' is damaged"},
      {"an empty train set", [](const fs::path& r) { Write(r / "Track/Trains.json", "{\"pieces\": []}"); },
       "The track piece set 'Track/Trains' holds no pieces"},
      {"an empty index", [](const fs::path& r) { Write(r / "Track/PieceSets.json", "{\"sets\": []}"); },
       "The track piece index 'Track/PieceSets' lists no sets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RuntimeOptions options;
    options.resourcesDir = CopyResources();
    options.dataDir = folder / "data";
    c.damage(options.resourcesDir);
    const Played played = Play(options, "0 start\n", 600);
    EXPECT_FALSE(played.booted);
    EXPECT_NE(played.failure.find(c.message), std::string::npos) << played.failure;
    fs::remove_all(options.resourcesDir);
  }
}

TEST_F(DriverSessionTest, AnIntactCopyOfTheResourcesBootsAndRuns) {
  engine::RuntimeOptions options;
  options.resourcesDir = CopyResources();
  options.dataDir = folder / "data";
  const Played played = Play(options, "0 start\n+2 quit\n", 600);
  EXPECT_TRUE(played.booted);
  EXPECT_FALSE(played.failed) << played.failure;
}

// A session killed before a save's rename leaves a hidden temporary; the next boot clears it.
TEST_F(DriverSessionTest, TheBootRemovesTheTemporariesAKilledSessionLeftBehind) {
  engine::RuntimeOptions options;
  options.dataDir = folder / "data";
  fs::create_directories(options.dataDir);
  const std::vector<std::string> stale = {".playerdata.2.tmp", ".prefs.json.tmp-" + std::to_string(::getpid()) + "-4"};
  for (const std::string& name : stale) Write(options.dataDir / name, "half a record");
  Write(options.dataDir / "notes.tmp", "the player's own");
  {
    engine::Runtime runtime(options);
    DriverSession session(runtime, kFrame);
    ASSERT_TRUE(session.Boot()) << session.failure();
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(options.dataDir / name)) << name;
    EXPECT_TRUE(fs::exists(options.dataDir / "notes.tmp"));
  }
}

std::map<std::string, std::vector<std::uint8_t>> SaveFiles(const fs::path& data) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const std::string& name : engine::Storage::List(data, "playerdata*")) files[name] = *engine::Storage::ReadAll(data / name);
  return files;
}

// A data folder that takes no writes: the session plays on (nothing the player sees changes),
// but it ends failed, saying the profile was not saved, and the copies on disk are untouched.
TEST_F(DriverSessionTest, AProfileThatCouldNotBeSavedFailsTheSessionAndLeavesTheSavedCopies) {
  engine::RuntimeOptions options;
  options.dataDir = folder / "data";
  // A first session leaves a profile; a second one plays on a folder where every copy's
  // temporary is taken by a folder, so no write can land.
  ASSERT_FALSE(Play(options, "0 start\n+2 quit\n", 600).failed);
  const auto saved = SaveFiles(options.dataDir);
  ASSERT_FALSE(saved.empty());
  for (int slot = 0; slot < GameDataInfo::Slots; ++slot)
    fs::create_directory(options.dataDir / (".playerdata." + std::to_string(slot) + ".tmp"));

  // Coins the player has on the menu are progress the profile must keep: the run's start saves it.
  const Played blocked = Play(options, "0 start\n+2 quit\n", 600, [] {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.amountOfCoins(profile.amountOfCoins() + 100);
  });
  EXPECT_TRUE(blocked.booted);
  EXPECT_TRUE(blocked.failed) << blocked.failure;
  EXPECT_NE(blocked.failure.find("the profile could not be saved"), std::string::npos) << blocked.failure;
  EXPECT_NE(blocked.failure.find("All attempts to write failed"), std::string::npos) << blocked.failure;
  EXPECT_EQ(SaveFiles(options.dataDir), saved);

  // A data folder that is a file fails the same way.
  options.dataDir = folder / "a-file";
  Write(options.dataDir, "not a folder");
  const Played onAFile = Play(options, "0 start\n+2 quit\n", 600);
  EXPECT_TRUE(onAFile.failed);
  EXPECT_NE(onAFile.failure.find("the profile could not be saved"), std::string::npos) << onAFile.failure;
}

}  // namespace
