// Runner tests: the autoplay bot on the real game: dodging, rolling, the tutorial, the save-me
// offer, run after run, a broken popup, its frames' allocations; and the options that ask for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Driver.h"
#include "app/PlayedGame.h"
#include "content/Content.h"
#include "content/TrackPieceBuilder.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/SaveMePopup.h"
#include "world/PoolManager.h"
#include "world/SpawnObject.h"
#include "world/SpawnPool.h"
#include "world/Track.h"

namespace {

using autoplaytest::kFrame;
using autoplaytest::Played;
using autoplaytest::Setup;

AutoplayOptions Flawless(SaveMeChoice saveMe = SaveMeChoice::Never) {
  AutoplayOptions options;
  options.skill = AutoplaySkill::Flawless();
  options.saveMe = saveMe;
  return options;
}

// What happened to the runner on the placed stretch.
struct Passage {
  bool lost = false;
  int stumbles = 0;
  bool rolledAtBarrier = false;
  int laneAtTrain = -1;
};

TEST(AutoplayTest, DodgesAStandingTrainAndRollsUnderBarriersPlacedAhead) {
  struct Case {
    const char* what;
    bool bot;
  };
  for (const Case& c : {Case{"the bot plays", true}, Case{"nobody plays", false}}) {
    SCOPED_TRACE(c.what);
    Played play({.bot = c.bot ? std::optional<AutoplayOptions>(Flawless()) : std::nullopt});
    ASSERT_TRUE(play.booted()) << play.session().failure();
    const float z0 = play.RunAndClearAhead();
    ASSERT_GT(z0, 0) << play.session().failure();
    // Two-car trains in the runner's lane and the one beside it; further on, barriers to roll
    // under in every lane.
    const float train = z0 + 260, barrier = z0 + 600;
    Played::Place("train", {1, 2}, train, 2);
    Played::Place("rollBarrier", {0, 1, 2}, barrier);
    Passage seen;
    auto stumble = Played::Runner().OnStumble.Add(
        [&](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit, BasePlayer::StumbleVerticalHit,
            const std::string&) { ++seen.stumbles; });
    // Bounded: a runner sent back to a checkpoint, or standing, would never get there.
    for (int frame = 0; frame < 60 * 30 && play.Step() && Played::RunnerZ() < barrier + 100; ++frame) {
      if (Game::Instance()->IsDead()) {
        seen.lost = true;
        break;
      }
      const float z = Played::RunnerZ();
      if (z > train && z < train + 120) seen.laneAtTrain = Played::Runner().TrackIndex();
      if (z > barrier - 3 && z < barrier + 7 && Played::Runner().IsRolling()) seen.rolledAtBarrier = true;
    }
    Played::Runner().OnStumble.Remove(stumble);
    EXPECT_FALSE(play.session().failed()) << play.session().failure();
    if (c.bot) {
      EXPECT_FALSE(seen.lost);
      EXPECT_GE(Played::RunnerZ(), barrier + 100);
      EXPECT_EQ(seen.stumbles, 0);
      EXPECT_EQ(seen.laneAtTrain, 0);
      EXPECT_TRUE(seen.rolledAtBarrier);
    } else {
      // The same stretch ends the run of a player who does nothing.
      EXPECT_TRUE(seen.lost);
    }
  }
}

TEST(AutoplayTest, TakesANewPlayerThroughTheTutorialWithoutACrash) {
  Played play({.bot = Flawless(), .returning = false});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  int stumbles = 0, setBack = 0;
  float lastZ = 0;
  auto stumble = Played::Runner().OnStumble.Add([&](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                                                    BasePlayer::StumbleVerticalHit, const std::string&) { ++stumbles; });
  // Jumps, rolls, a train to go round and high barriers: a crash here sends the runner back to
  // a checkpoint, which the runner's z shows.
  const bool done = play.StepUntil(
      [&] {
        const float z = Played::RunnerZ();
        if (z < lastZ - 5) ++setBack;
        lastZ = z;
        return GameDataInfo::Instance().tutorialCompleted();
      },
      60 * 40);
  Played::Runner().OnStumble.Remove(stumble);
  EXPECT_TRUE(done) << "at z " << Played::RunnerZ();
  EXPECT_FALSE(play.session().failed()) << play.session().failure();
  EXPECT_EQ(stumbles, 0);
  EXPECT_EQ(setBack, 0);
  const Autoplayer::Moves& moves = play.session().autoplay()->moves();
  EXPECT_GE(moves.jumps, 1);
  EXPECT_GE(moves.rolls, 1);
  EXPECT_GE(moves.laneChanges, 1);
}

TEST(AutoplayTest, AnswersTheSaveMeOfferAsTold) {
  struct Case {
    const char* what;
    SaveMeChoice choice;
    int keys;
    bool revived;
    int keysAfter;
  };
  const Case cases[] = {
      {"keys, and the keys to pay", SaveMeChoice::Keys, 3, true, 2},
      {"keys, but none to pay with", SaveMeChoice::Keys, 0, false, 0},
      {"never, whatever the keys", SaveMeChoice::Never, 3, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Played play({.bot = Flawless(c.choice), .saveMeOffer = true, .keys = c.keys});
    ASSERT_TRUE(play.booted()) << play.session().failure();
    const float z0 = play.RunAndClearAhead();
    ASSERT_GT(z0, 0) << play.session().failure();
    // A wall of trains: no lane is open.
    Played::Place("train", {0, 1, 2}, z0 + 200, 3);
    ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsDead(); }, 60 * 10));
    bool offered = false, revived = false, gameOver = false;
    play.StepUntil(
        [&] {
          const UIScreenController* screens = UIScreenController::Instance();
          offered = offered || screens->GetCurrentPopupName() == "SaveMePopup";
          revived = !Game::Instance()->IsDead();
          gameOver = screens->GetTopScreenName() == kGameOverScreen;
          return revived || gameOver;
        },
        60 * 20);
    EXPECT_FALSE(play.session().failed()) << play.session().failure();
    EXPECT_TRUE(offered);
    EXPECT_EQ(revived, c.revived);
    EXPECT_EQ(gameOver, !c.revived);
    EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), c.keysAfter);
    // A paid save-me doubles the next price; a declined one starts it again at 1.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), c.revived ? 2 : 1);
  }
}

TEST(AutoplayTest, PlaysRunAfterRunAndReportsEach) {
  AutoplayOptions options;
  options.runs = 2;
  // A clumsy player, so the runs end soon.
  options.skill.lapseChance = 0.5f;
  Played play({.bot = options});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  play.StepFor(60 * 600);
  ASSERT_TRUE(play.session().quit()) << play.session().failure();
  const Autoplayer& bot = *play.session().autoplay();
  ASSERT_EQ(bot.runs().size(), 2u);
  EXPECT_EQ(bot.runsStarted(), 2);
  for (const AutoplayRun& run : bot.runs()) {
    EXPECT_GT(run.meters, 0);
    EXPECT_GE(run.total, run.score);
    EXPECT_NE(run.cause, nullptr);
  }
  EXPECT_EQ(bot.runs()[1].number, 2);
  EXPECT_EQ(GameDataInfo::Instance().numberOfRuns(), 2);
  EXPECT_EQ(GameDataInfo::Instance().highestScore(), std::max(bot.runs()[0].total, bot.runs()[1].total));
  EXPECT_GT(bot.moves().lapses, 0);
}

// A player who rolls at a roll barrier and swerves away just before it clips the barrier's corner
// at some moments; whatever the moment, the runner goes on (or the run ends), never held still.
TEST(AutoplayTest, SwervingAwayFromARollBarrierNeverHoldsTheRunnerStill) {
  for (float swerveAt = 30; swerveAt >= 0; swerveAt -= 2) {
    SCOPED_TRACE(swerveAt);
    Played play({});
    ASSERT_TRUE(play.booted()) << play.session().failure();
    const float z0 = play.RunAndClearAhead();
    ASSERT_GT(z0, 0) << play.session().failure();
    const float barrier = z0 + 200;
    Played::Place("rollBarrier", {1}, barrier);
    FingerGestures finger;
    finger.Reserve(4);
    bool rolled = false, swerved = false;
    play.BeforeEachStep([&] {
      const float ahead = barrier - Played::RunnerZ();
      if (!rolled && ahead < 40) rolled = (finger.QueueSwipe(play.session().frames(), {0, -1}), true);
      if (!swerved && ahead < swerveAt) swerved = (finger.QueueSwipe(play.session().frames(), {-1, 0}), true);
      finger.Feed(play.session().frames(), play.runtime().input);
    });
    int still = 0;
    float lastZ = Played::RunnerZ();
    for (int frame = 0; frame < 60 * 6 && !Game::Instance()->IsDead(); ++frame) {
      play.Step();
      const float z = Played::RunnerZ();
      still = Game::Instance()->IsInRunningMode() && z - lastZ < 0.01f ? still + 1 : 0;
      lastZ = z;
      ASSERT_LT(still, 60) << "held still " << barrier - z << " before the barrier";
    }
  }
}

TEST(AutoplayTest, ASaveMePopupWithoutItsButtonIsNamed) {
  auto withoutButtons = [](engine::ResourceStore& r) {
    RegisterContent(r);
    r.RegisterTemplate("Prefabs/popups/SaveMePopup", [](engine::SceneObject& root) { root.AddComponent<SaveMePopup>(); });
  };
  Played play({.bot = Flawless(SaveMeChoice::Keys), .saveMeOffer = true, .keys = 3, .registrar = withoutButtons});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  const float z0 = play.RunAndClearAhead();
  ASSERT_GT(z0, 0) << play.session().failure();
  Played::Place("train", {0, 1, 2}, z0 + 200, 3);
  play.StepFor(60 * 20);
  ASSERT_TRUE(play.session().failed());
  EXPECT_NE(play.session().failure().find("the save-me popup has no key button \"UseKeysBtn\""), std::string::npos)
      << play.session().failure();
}

TEST(AutoplayTest, TheBotsSteadyFramesAllocateNothing) {
  // The bot is stepped here, ahead of each frame of a session without a player of its own, so
  // what it allocates is counted apart from the game's answer to its swipes.
  Played play({.script = ""});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  Autoplayer bot(Flawless());
  bool counting = false;
  int allocatingFrames = 0;
  std::uint64_t most = 0;
  play.BeforeEachStep([&] {
    testsupport::AllocationScope scope;
    bot.BeforeFrame(play.session().frames(), play.runtime().input, play.session());
    if (!counting || scope.Count() == 0) return;
    ++allocatingFrames;
    most = std::max(most, scope.Count());
  });
  const float z = play.RunAndClearAhead();
  ASSERT_GT(z, 0) << play.session().failure();
  // A barrier to jump first: the first touch of the session makes the touch model's room. Then
  // the stretch counted: trains to go round, the second pair over two lanes, swipe after swipe,
  // and barriers to roll under.
  Played::Place("jumpBarrier", {0, 1, 2}, z + 90);
  Played::Place("train", {1, 2}, z + 300);
  Played::Place("train", {0, 1}, z + 550);
  Played::Place("rollBarrier", {0, 1, 2}, z + 800);
  ASSERT_TRUE(play.StepUntil([&] { return Played::RunnerZ() > z + 170; }, 60 * 10)) << bot.fault();
  ASSERT_EQ(bot.moves().jumps, 1);
  const Autoplayer::Moves before = bot.moves();
  counting = true;
  ASSERT_TRUE(play.StepUntil([&] { return Played::RunnerZ() > z + 860; }, 60 * 10)) << bot.fault();
  counting = false;
  EXPECT_TRUE(Game::Instance()->IsInRunningMode());
  EXPECT_TRUE(bot.fault().empty()) << bot.fault();
  // It did play the stretch: round the trains, once over two lanes, and under the barriers.
  EXPECT_EQ(bot.moves().laneChanges, before.laneChanges + 3);
  EXPECT_GT(bot.moves().rolls, before.rolls);
  EXPECT_EQ(allocatingFrames, 0) << "at most " << most << " in a frame";
}

// ---- Options --------------------------------------------------------------------------------

std::optional<DriverOptions> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "runner");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseDriverOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(AutoplayOptionsTest, TheBotIsAskedForOrPlaysWhenNothingElseIs) {
  struct Case {
    std::vector<std::string> args;
    bool autoplay;
    int runs;
    SaveMeChoice saveMe;
  };
  const Case cases[] = {
      {{}, true, 0, SaveMeChoice::Never},
      {{"--data-dir", "d"}, true, 0, SaveMeChoice::Never},
      {{"--autoplay", "--seconds", "30"}, true, 0, SaveMeChoice::Never},
      {{"--runs", "3"}, true, 3, SaveMeChoice::Never},
      {{"--save-me", "keys"}, true, 0, SaveMeChoice::Keys},
      {{"--save-me", "video", "--ads", "fake"}, true, 0, SaveMeChoice::Video},
      {{"--save-me", "never", "--frames", "10"}, true, 0, SaveMeChoice::Never},
      {{"--frames", "600"}, false, 0, SaveMeChoice::Never},
      {{"--seconds", "5"}, false, 0, SaveMeChoice::Never},
      {{"--script", "run.txt"}, false, 0, SaveMeChoice::Never},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<DriverOptions> o = Parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay, c.autoplay) << testing::PrintToString(c.args);
    EXPECT_EQ(o->runs, c.runs);
    EXPECT_EQ(o->saveMe, c.saveMe);
  }
}

TEST(AutoplayOptionsTest, ABadValueIsRefusedWithStatusTwoAndWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--runs", "0"}, "--runs takes a whole number of runs from 1, not '0'"},
      {{"--runs", "many"}, "--runs takes a whole number of runs from 1, not 'many'"},
      {{"--runs"}, "option --runs needs a value"},
      {{"--save-me", "maybe"}, "--save-me takes never, keys or video, not 'maybe'"},
      {{"--ads", "real"}, "--ads takes none or fake, not 'real'"},
      {{"--ads"}, "option --ads needs a value"},
      {{"--autoplay", "--script", "run.txt"}, "--script and autoplay"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << testing::PrintToString(c.args);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "runner");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunDriver(static_cast<int>(argv.size()), argv.data()), 2);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(std::string("runner: ") + c.message), std::string::npos) << printed;
  }
}

}  // namespace
