// Runner tests: whole races of the real game against the stand-in match's two opponents: from the
// main menu over the race track to the finish and the result screen, the opponents climbing what
// they meet and standing at the race track's end, the refusals, and steady frames that allocate
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/RaceMatch.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/RaceManager.h"
#include "core/RacePlayer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {
class RaceMatchTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    session = std::make_unique<DriverSession>(rt(), kFrame);
    ASSERT_TRUE(session->Boot()) << session->failure();
    ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 1200));
  }

  template <class F>
  bool StepUntil(F cond, int maxFrames) {
    for (int i = 0; i < maxFrames && !cond(); ++i)
      if (!session->Step()) break;
    return cond();
  }
  static std::string TopScreen() { return UIScreenController::Instance()->GetTopScreenName(); }
  static RaceManager& Race() { return *RaceManager::Instance(); }

  engine::LogCapture logs;
  std::unique_ptr<DriverSession> session;
};

TEST_F(RaceMatchTest, ARaceRunsFromTheMenuOverTheRaceTrackToTheFinishAndTheResult) {
  RaceMatch* match = RaceMatch::Start(0);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(TopScreen(), "MatchIngameUI");
  EXPECT_TRUE(Game::Instance()->IsInRaceGame());
  ASSERT_NE(Race().Character1(), nullptr);
  ASSERT_NE(Race().Character2(), nullptr);
  EXPECT_EQ(Race().player2->pace, RaceMatch::DefaultOpponents()[1].pace);

  float climbed = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const RacePlayer* opponent : {Race().Character1(), Race().Character2()})
          if (opponent) climbed = std::max(climbed, opponent->transform().position().y);
        return TopScreen() == "MatchGameoverUI";
      },
      60 * 60));
  const RaceStanding& result = match->standing();
  EXPECT_TRUE(result.over);
  EXPECT_GE(result.place, 1);
  EXPECT_LE(result.place, 3);
  // The player crossed the finish line, and the race clock ran the whole way.
  EXPECT_GT(result.z[0], 2000);
  EXPECT_GT(result.seconds, 5);
  // The opponents ran straight on over what stood in their lanes, and stood at the end.
  EXPECT_GT(climbed, 5);
  EXPECT_GT(result.z[1], 2000);
  EXPECT_LE(result.z[2], match->trackLength);
  // The top menu took them away.
  EXPECT_EQ(Race().Character1(), nullptr);
  EXPECT_TRUE(Game::Instance()->IsInTopMenu.Value());
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(RaceMatchTest, NoRaceStartsOutsideTheTopMenuOrOnARaceTrackThatIsNotThere) {
  EXPECT_EQ(RaceMatch::Start(7), nullptr);
  EXPECT_TRUE(logs.Contains("no race track of that number", engine::LogLevel::Error));
  EXPECT_FALSE(Game::Instance()->IsInGame.Value());
  ASSERT_NE(RaceMatch::Start(0), nullptr);
  session->Step();
  EXPECT_EQ(RaceMatch::Start(0), nullptr);
  EXPECT_TRUE(logs.Contains("the game is not in its top menu", engine::LogLevel::Error));
}

TEST_F(RaceMatchTest, SteadyRaceFramesAllocateNothing) {
  ASSERT_NE(RaceMatch::Start(0), nullptr);
  ASSERT_TRUE(StepUntil([] { return Game::Instance()->IsInRunningMode(); }, 200));
  // The race track's pieces finish laying their objects over the first frames.
  for (int i = 0; i < 30; ++i) session->Step();
  const Character& runner = *Character::Instance();
  int steady = 0, allocating = 0;
  std::uint64_t most = 0;
  for (int i = 0; i < 300 && Game::Instance()->IsInRunningMode(); ++i) {
    // A coin taken plays its sound, a hit starts the halo, a sound or a halo ends its routine:
    // events, not the steady frame.
    const std::int32_t coins = GameStats::Instance().coins;
    const bool haloing = runner.ishaloing;
    const std::size_t routines = rt().scheduler.RunningCount();
    testsupport::AllocationScope scope;
    session->Step();
    const std::uint64_t count = scope.Count();
    if (GameStats::Instance().coins != coins || runner.ishaloing != haloing ||
        rt().scheduler.RunningCount() != routines)
      continue;
    ++steady;
    if (count == 0) continue;
    ++allocating;
    most = std::max(most, count);
  }
  EXPECT_GT(steady, 150);
  EXPECT_EQ(allocating, 0) << "at most " << most << " in a frame";
}

TEST_F(RaceMatchTest, InRaceModeTheBotRacesOneRaceAfterAnotherFromTheResultScreen) {
  session->SetRace(true);
  AutoplayOptions options;
  options.runs = 2;
  session->EnableAutoplay(options);
  ASSERT_TRUE(StepUntil([this] { return session->ended(); }, 60 * 60));
  EXPECT_FALSE(session->failed()) << session->failure();
  const std::vector<AutoplayRun>& races = session->autoplay()->runs();
  ASSERT_EQ(races.size(), 2u);
  for (const AutoplayRun& race : races) {
    EXPECT_GE(race.place, 1);
    EXPECT_LE(race.place, 3);
    EXPECT_GT(race.raceSeconds, 5);
    EXPECT_GT(race.meters, 250);
  }
  EXPECT_EQ(TopScreen(), "MatchGameoverUI");
}

TEST(RaceOption, TheRaceOptionMakesEveryStartARace) {
  std::string error;
  std::vector<std::string> words{"runner", "--race", "--runs", "1"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  const std::optional<DriverOptions> options = ParseDriverOptions(static_cast<int>(argv.size()), argv.data(), error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->race);
  EXPECT_TRUE(options->autoplay);
  EXPECT_NE(DriverUsage().find("--race"), std::string::npos);
}

}  // namespace
