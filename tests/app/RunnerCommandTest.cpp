// Runner tests: the executable as a player starts it: a bounded headless run with its progress
// and summary, a script played to its quit, and the exit status and message of a bad script.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RuntimeFixture.h"

namespace {

struct RunResult {
  int status = -1;
  std::string out;  // stdout and stderr together
};

class RunnerCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testsupport::MakeTempDir("runner"); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  RunResult Run(const std::string& arguments) {
    RunResult run;
    const std::string command =
        std::string(RUNNER_EXE) + " --data-dir " + (folder / "data").string() + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  std::string WriteScript(const std::string& text) {
    const std::filesystem::path path = folder / "run.txt";
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path folder;
};

TEST_F(RunnerCommandTest, ABoundedRunBootsToTheMenuAndSummarises) {
  const RunResult run = Run("--frames 600");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("10.0 s  menu"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("run: menu, distance 0 m"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("frames 600, simulated 10.000 s"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
}

TEST_F(RunnerCommandTest, AScriptedRunPlaysUntilItsQuit) {
  const RunResult run = Run("--script " + WriteScript("0 start\n1.5 swipe left\n11 quit\n"));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("10.0 s  running"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("run: running, distance"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("frames 660,"), std::string::npos) << run.out;
}

TEST_F(RunnerCommandTest, ABadScriptIsRefusedWithTheLineAndStatusTwo) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--script " + WriteScript("0 start\n2 swipe sideways\n"), "line 2: 'sideways' is no swipe direction"},
      {"--script " + (folder / "missing.txt").string(), "cannot read the script"},
      {"--script", "option --script needs a value"},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find("runner: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    // Nothing was played.
    EXPECT_EQ(run.out.find(" wall "), std::string::npos) << run.out;
  }
}

TEST_F(RunnerCommandTest, TheHelpDescribesTheScripts) {
  const RunResult run = Run("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* text :
       {"--script FILE", "swipe up|down|left|right", "double tap", "key NAME", "@150", "exit status"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

}  // namespace
