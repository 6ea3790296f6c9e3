// Runner tests: the first task set's one-run tasks count in endless runs: three autoplay runs
// with the runner executable, then the saved profile as `--dump-profile` prints it.
#include <gtest/gtest.h>

#include "support/RunRunner.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "support/RuntimeFixture.h"

namespace {

using testsupport::RunResult;
using testsupport::RunRunner;

std::vector<int> Numbers(const std::string& commaList) {
  std::vector<int> numbers;
  std::stringstream in(commaList);
  std::string part;
  while (std::getline(in, part, ',')) numbers.push_back(std::stoi(part));
  return numbers;
}

class SingleRunTasksTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testsupport::MakeTempDir("single-run-tasks"); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

// The first set asks for 50 coins, 5 jumps and 5 rolls, each in one run: three runs reach some of
// them.
TEST_F(SingleRunTasksTest, ThreeAutoplayRunsCountTheFirstSetsOneRunTasks) {
  const RunResult played = RunRunner("--autoplay --runs 3 --data-dir " + folder.string());
  ASSERT_EQ(played.status, 0) << played.out;
  ASSERT_NE(played.out.find("autoplay: 3 runs"), std::string::npos) << played.out;

  const RunResult dump = RunRunner("--dump-profile --data-dir " + folder.string());
  ASSERT_EQ(dump.status, 0) << dump.out;
  const std::optional<engine::Json> json = engine::ParseJson(dump.out);
  ASSERT_TRUE(json) << dump.out;
  const engine::Json& keys = (*json)["keys"];
  const int set = std::stoi(keys["CurrentMissionSet"].get<std::string>());
  const std::vector<int> progress = Numbers(keys["CurrentMissionSetProgress"].get<std::string>());
  SCOPED_TRACE("set " + std::to_string(set) + ", progress " + keys["CurrentMissionSetProgress"].get<std::string>());
  // A finished first set gives way to the next one, whose progress starts again.
  if (set > 0) return;
  ASSERT_EQ(set, 0);
  ASSERT_EQ(progress.size(), 3u);
  // A one-run task is stored once a run reaches its aim.
  const std::array<int, 3> aims{50, 5, 5};
  int completed = 0;
  for (std::size_t slot = 0; slot < aims.size(); ++slot) {
    EXPECT_TRUE(progress[slot] == 0 || progress[slot] == aims[slot]) << slot;
    completed += progress[slot] == aims[slot] ? 1 : 0;
  }
  EXPECT_GE(completed, 1);
}

}  // namespace
