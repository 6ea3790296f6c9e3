// Runner tests: the executable as a player starts it: a bounded headless run with its progress
// and summary, a script played to its quit, the screen log and widget dump of a scripted press on
// the main menu, and the exit status and message of a bad script or of a press or wait that fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "support/RunRunner.h"
#include "support/RuntimeFixture.h"

namespace {

using testsupport::RunResult;

class RunnerCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testsupport::MakeTempDir("runner"); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Output and error stream together.
  RunResult Run(const std::string& arguments) {
    return testsupport::RunRunner("--data-dir " + (folder / "data").string() + " " + arguments);
  }

  std::string WriteScript(const std::string& text, const std::string& name = "run.txt") {
    const std::filesystem::path path = folder / name;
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
  EXPECT_NE(run.out.find("x real time\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
}

// The closing line says how much faster than real time the frames ran; with no wall time seen
// there is no ratio to give.
TEST(RunnerSummaryLineTest, GivesTheRatioOfSimulatedToWallTime) {
  EXPECT_EQ(SummaryLine(36000, 600, 0.75), "frames 36000, simulated 600.000 s, wall 0.750 s, 800.0x real time");
  EXPECT_EQ(SummaryLine(60, 1, 4), "frames 60, simulated 1.000 s, wall 4.000 s, 0.2x real time");
  EXPECT_EQ(SummaryLine(0, 0, 0), "frames 0, simulated 0.000 s, wall 0.000 s");
}

TEST_F(RunnerCommandTest, AScriptedRunPlaysUntilItsQuit) {
  const RunResult run = Run("--script " + WriteScript("0 start\n1.5 swipe left\n11 quit\n"));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("10.0 s  running"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("run: running, distance"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("frames 660,"), std::string::npos) << run.out;
}

TEST_F(RunnerCommandTest, AScriptedPressOnTheMainMenuShowsTheScreensAndTheWidgetTree) {
  const RunResult run = Run("--screens --ui-dump --script " +
                            WriteScript("0 wait-screen FrontUI\n+0 press Endless\n+0 wait-screen IngameUI\n+1 quit\n"));
  EXPECT_EQ(run.status, 0) << run.out;
  const std::size_t menu = run.out.find(" s  screen FrontUI\n");
  const std::size_t display = run.out.find(" s  screen IngameUI\n");
  ASSERT_NE(menu, std::string::npos) << run.out;
  ASSERT_NE(display, std::string::npos) << run.out;
  EXPECT_LT(menu, display) << run.out;
  // The dump comes at the end, of the screen then on top, a line per object below its heading.
  const std::size_t dump = run.out.find("ui: screen IngameUI\n");
  ASSERT_NE(dump, std::string::npos) << run.out;
  EXPECT_GT(dump, display);
  EXPECT_EQ(run.out.compare(dump + 20, 2, "  "), 0) << run.out.substr(dump);
  // The display's pause button, touchable.
  EXPECT_NE(run.out.find("button enabled", dump), std::string::npos) << run.out.substr(dump);
  EXPECT_LT(dump, run.out.find("run: "));
  EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
}

// The player leaves a run for three seconds: the run stands still from the moment the game loses
// its focus, and the pause screen waits on the return.
TEST_F(RunnerCommandTest, LeavingARunStopsItAndTheReturnShowsThePauseScreen) {
  const std::string start = "0 wait-screen FrontUI\n+0 press Endless\n+0 wait-screen IngameUI\n";
  const RunResult left = Run("--screens --script " + WriteScript(start + "3 focus lost\n6 focus back\n10 quit\n"));
  ASSERT_EQ(left.status, 0) << left.out;
  const RunResult stopped = Run("--script " + WriteScript(start + "3 quit\n", "three.txt"));
  ASSERT_EQ(stopped.status, 0) << stopped.out;
  auto distance = [](const std::string& out) {
    const std::size_t at = out.find("run: running, distance ");
    return at == std::string::npos ? std::string("none") : out.substr(at + 23, out.find(" m", at + 23) - at - 23);
  };
  EXPECT_NE(distance(stopped.out), "0") << stopped.out;
  EXPECT_EQ(distance(left.out), distance(stopped.out)) << left.out;
  // The pause screen comes on top after the return, the last change of the session.
  const std::size_t pause = left.out.find(" s  screen PauseUI\n");
  ASSERT_NE(pause, std::string::npos) << left.out;
  EXPECT_GE(std::stod(left.out.substr(pause - 8, 8)), 6.0) << left.out;
  EXPECT_EQ(left.out.find(" s  screen ", pause + 1), std::string::npos) << left.out;
  EXPECT_EQ(left.out.find("[error]"), std::string::npos) << left.out;
}

// The display's pause button stops the run at once; the pause screen's resume brings the display
// back, and the run stands still until its countdown has ended.
TEST_F(RunnerCommandTest, ThePauseButtonStopsTheRunUntilTheResumeCountdownEnds) {
  const std::string start = "0 wait-screen FrontUI\n+0 start\n3 press PauseButton\n";
  const RunResult played = Run("--screens --script " + WriteScript(start + "6 press Resume\n12 quit\n"));
  ASSERT_EQ(played.status, 0) << played.out;
  // The countdown ends 3 / 1.75 s after the resume, at about 7.71 s.
  const RunResult counting = Run("--script " + WriteScript(start + "6 press Resume\n7.6 quit\n", "counting.txt"));
  ASSERT_EQ(counting.status, 0) << counting.out;
  const RunResult paused = Run("--script " + WriteScript(start + "3.1 quit\n", "paused.txt"));
  ASSERT_EQ(paused.status, 0) << paused.out;
  // A new player's tutorial takes the runner back at its first barrier, soon after 8 s.
  const RunResult moving = Run("--script " + WriteScript(start + "6 press Resume\n8.1 quit\n", "moving.txt"));
  ASSERT_EQ(moving.status, 0) << moving.out;
  auto distance = [](const std::string& out) {
    const std::size_t at = out.find("run: running, distance ");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 23));
  };
  EXPECT_GT(distance(paused.out), 0) << paused.out;
  EXPECT_EQ(distance(counting.out), distance(paused.out)) << counting.out;
  EXPECT_GT(distance(moving.out), distance(counting.out)) << moving.out;
  std::size_t at = 0;
  for (const char* screen : {" s  screen FrontUI\n", " s  screen IngameUI\n", " s  screen PauseUI\n",
                             " s  screen IngameUI\n"}) {
    at = played.out.find(screen, at);
    ASSERT_NE(at, std::string::npos) << screen << played.out;
    ++at;
  }
  EXPECT_EQ(played.out.find(" s  screen ", at), std::string::npos) << played.out;
  EXPECT_EQ(played.out.find("[error]"), std::string::npos) << played.out;
}

TEST_F(RunnerCommandTest, APressOrAWaitThatFailsEndsTheRunWithStatusOne) {
  struct Case {
    std::string script;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"0 wait-screen FrontUI\n+0 press Nowhere\n",
       {"runner: line 2: press 'Nowhere': no enabled button on the screen FrontUI", "Endless"}},
      {"0 wait-screen Nowhere\n",
       {"runner: line 1: wait-screen 'Nowhere': it did not come on top in 30 s", "frames 1800, simulated 30.000 s"}},
  };
  for (const Case& c : cases) {
    const RunResult run = Run("--script " + WriteScript(c.script));
    EXPECT_EQ(run.status, 1) << c.script << "\n" << run.out;
    for (const std::string& message : c.messages) EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
  }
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
      {"--script " + WriteScript("0 wait-screen FrontUI\n+0 press\n", "press.txt"),
       "line 2: 'press' needs the path of a button"},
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

// A bound that can never be reached, or a number its type cannot hold, is a typo, not a wish.
TEST_F(RunnerCommandTest, OptionsOutOfTheirRangeAreRefusedWithStatusTwo) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--seconds inf", "--seconds takes"},
      {"--seconds nan", "--seconds takes"},
      {"--seconds 1e999", "--seconds takes"},
      {"--seconds 31536001", "--seconds takes"},
      {"--frame-time 1e-300", "--frame-time takes"},
      {"--frame-time 0", "--frame-time takes"},
      {"--frame-time 1e-5", "--frame-time takes"},
      {"--frames 99999999999999999999", "--frames takes"},
      {"--frames +5", "--frames takes"},
      {"--frames 1892160001", "--frames 1892160001 is more than"},
      {"--frames 31536001 --frame-time 1", "is more than"},
      {"--seed 99999999999999999999999", "--seed takes"},
      {"--seed 18446744073709551616", "--seed takes"},
      {"--seed -1", "--seed takes"},
      {"--runs 99999999999999999999", "--runs takes"},
      {"--script " + folder.string(), "': it is not a regular file"},
  };
  for (const Case& c : cases) {
    const RunResult run = Run(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << "\n" << run.out;
  }
  // The largest values that can be reached are taken.
  for (const std::string arguments : {"--seed 18446744073709551615 --frames 1", "--seconds 0.5 --frame-time 0.0001",
                                      "--frames 1 --seconds 31536000"}) {
    const RunResult run = Run(arguments);
    EXPECT_EQ(run.status, 0) << arguments << "\n" << run.out;
  }
}

// The folder the profile goes to takes no writes: the session plays to its end, then says the
// profile was not saved and ends with status 1.
TEST_F(RunnerCommandTest, AProfileThatCouldNotBeSavedEndsTheRunWithStatusOne) {
  const std::filesystem::path file = folder / "a-file";
  std::ofstream(file) << "not a folder";
  const RunResult run = Run("--frames 120 --data-dir " + file.string());
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("frames 120, simulated 2.000 s"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("runner: the profile could not be saved to \"" + file.string() + "\" (All attempts to write failed)"),
            std::string::npos)
      << run.out;
}

TEST_F(RunnerCommandTest, TheHelpDescribesTheScripts) {
  const RunResult run = Run("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"--script FILE", "swipe up|down|left|right", "double tap", "drag DX DY", "key NAME",
                           "press PATH", "type TEXT", "wait-screen NAME", "--screens", "--ui-dump", "@150",
                           "exit status"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// A person sees that the game makes sound: a line per sound played, the music and jingles too.
TEST_F(RunnerCommandTest, TheSoundsOptionListsTheSoundsOfTheRun) {
  const RunResult run = Run("--autoplay --runs 1 --sounds");
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* line : {"\nsound MusicEndless 1\n", "\nsound StartEndless ", "\nsound CoinPickup "})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  const std::size_t dodge = run.out.find("\nsound Dodge");
  ASSERT_NE(dodge, std::string::npos) << run.out;
  EXPECT_GT(std::stoi(run.out.substr(run.out.find(' ', dodge + 7) + 1)), 0);
  // Without the option, no such lines.
  const RunResult quiet = Run("--frames 60");
  EXPECT_EQ(quiet.out.find("\nsound "), std::string::npos) << quiet.out;
}

}  // namespace
