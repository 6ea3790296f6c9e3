// Runner tests: the autoplay driver end to end: a new player's three runs, tutorial first, played
// to their game over, each reported and the total after them, and the profile that keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Json.h"
#include "support/RuntimeFixture.h"

namespace {

int RunRunner(std::vector<std::string> args, std::string& out) {
  args.insert(args.begin(), "runner");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunDriver(static_cast<int>(argv.size()), argv.data());
  out = testing::internal::GetCapturedStdout();
  const std::string errors = testing::internal::GetCapturedStderr();
  if (status != 0) out += errors;
  return status;
}

struct RunLine {
  int number = 0, meters = 0, coins = 0, score = 0, total = 0;
  std::string cause;
};

// "run N: distance M m, coins C, score S, total T, ended: CAUSE"
std::optional<RunLine> ReadRunLine(const std::string& line) {
  RunLine run;
  int used = 0;
  if (std::sscanf(line.c_str(), "run %d: distance %d m, coins %d, score %d, total %d%n", &run.number, &run.meters,
                  &run.coins, &run.score, &run.total, &used) != 5)
    return std::nullopt;
  const std::size_t ended = line.find(", ended: ", static_cast<std::size_t>(used));
  if (ended == std::string::npos) return std::nullopt;
  run.cause = line.substr(ended + 9);
  return run;
}

TEST(AutoplayEndToEndTest, ANewPlayersThreeRunsEndAndAreBankedInTheProfile) {
  const std::filesystem::path data = testsupport::MakeTempDir("autoplay-e2e");
  // A seed whose runs end soon enough for a test; the bound only stops a session whose runs
  // never end.
  std::string out;
  ASSERT_EQ(RunRunner({"--autoplay", "--runs", "3", "--seed", "24", "--seconds", "900", "--data-dir", data.string()}, out),
            0)
      << out;

  std::vector<RunLine> runs;
  std::string totalLine;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (std::optional<RunLine> run = ReadRunLine(line)) runs.push_back(*run);
    if (line.rfind("autoplay: ", 0) == 0) totalLine = line;
  }
  ASSERT_EQ(runs.size(), 3u) << out;
  int meters = 0, coins = 0, score = 0, best = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RunLine& run = runs[i];
    EXPECT_EQ(run.number, static_cast<int>(i) + 1);
    EXPECT_GT(run.meters, 0);
    EXPECT_GE(run.score, run.meters);
    EXPECT_GE(run.total, run.score);
    EXPECT_FALSE(run.cause.empty());
    EXPECT_NE(run.cause, "unknown");
    meters += run.meters;
    coins += run.coins;
    score += run.score;
    best = std::max(best, run.total);
  }
  char expected[160];
  std::snprintf(expected, sizeof expected, "autoplay: 3 runs, distance %d m, coins %d, score %d, best total %d", meters,
                coins, score, best);
  EXPECT_EQ(totalLine, expected) << out;

  ASSERT_EQ(RunRunner({"--dump-profile", "--data-dir", data.string()}, out), 0) << out;
  const std::optional<engine::Json> profile = engine::ParseJson(out);
  ASSERT_TRUE(profile) << out;
  const engine::Json& keys = (*profile)["keys"];
  // The first run took the new player through the tutorial.
  EXPECT_EQ(keys["TutorialCompleted"], "True");
  EXPECT_EQ(keys["NumberOfRuns"], "3");
  // Each game over banks the run's coins as they were, and the best is measured by the total.
  EXPECT_EQ(keys["AmountOfCoins"], std::to_string(coins));
  EXPECT_EQ(keys["HighestScore"], std::to_string(best));

  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

}  // namespace
