// Runner tests: `runner --dump-profile` prints the saved profile as JSON and writes nothing.
#include <gtest/gtest.h>

#include "support/RunRunner.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Json.h"
#include "engine/Storage.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;

using testsupport::RunResult;
RunResult RunRunner(const std::string& arguments) { return testsupport::RunRunner(arguments, false); }

// Every file of the folder with its size and time, to see that nothing was written.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Keyed by file name in an ordered map, so two snapshots compare equal whatever order the
    // folder is walked in.
    files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
  }
  return files;
}

class ProfileDumpTest : public testsupport::RuntimeTest {};

TEST_F(ProfileDumpTest, PrintsEveryKeyAndTheCountsOfTheSavedProfile) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.amountOfCoins(4321);
  profile.tutorialCompleted(true);
  // The save comes before the snapshot and the run: the dump shows the saved files, and a later
  // save would itself change what the snapshot holds.
  profile.Save();
  const auto before = Snapshot(dataDir());

  const RunResult run = RunRunner("--dump-profile --data-dir " + dataDir().string());
  ASSERT_EQ(run.status, 0);
  const std::optional<engine::Json> json = engine::ParseJson(run.out);
  ASSERT_TRUE(json) << run.out;
  EXPECT_EQ((*json)["newProfile"], false);
  // Values under "keys" are text, numbers and flags included: 4321 is dumped as "4321" and true as
  // "True", while the counts below are JSON numbers.
  EXPECT_EQ((*json)["keys"]["AmountOfCoins"], "4321");
  EXPECT_EQ((*json)["keys"]["TutorialCompleted"], "True");
  // An exact count, so a key added to or dropped from the dump fails here until this number
  // follows.
  EXPECT_EQ((*json)["keys"].size(), 74u);
  EXPECT_EQ((*json)["consumables"]["helmet"], 3);
  EXPECT_EQ((*json)["tokens"]["FP"], 0);
  // Write times are compared too, so even a rewrite with the same bytes counts as a change.
  EXPECT_EQ(Snapshot(dataDir()), before);
}

TEST_F(ProfileDumpTest, ADamagedOrMissingProfileIsShownAsNewAndLeftAlone) {
  // Forty bytes of value 7 are no readable profile. The snapshot is taken after this write, so the
  // damaged file must be neither repaired nor removed.
  engine::Storage::WriteAll(dataDir() / "playerdata.0", std::vector<std::uint8_t>(40, 7));
  const auto before = Snapshot(dataDir());
  const RunResult run = RunRunner("--dump-profile --data-dir " + dataDir().string());
  ASSERT_EQ(run.status, 0);
  const std::optional<engine::Json> json = engine::ParseJson(run.out);
  ASSERT_TRUE(json) << run.out;
  EXPECT_EQ((*json)["newProfile"], true);
  EXPECT_EQ((*json)["keys"]["AmountOfKeys"], "5");
  EXPECT_EQ(Snapshot(dataDir()), before);

  const fs::path missing = dataDir() / "nowhere";
  // Unlike a damaged profile, which still dumps with status 0, a missing data folder ends the run
  // with status 1, and the folder must not be created on the way.
  EXPECT_EQ(RunRunner("--dump-profile --data-dir " + missing.string()).status, 1);
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
