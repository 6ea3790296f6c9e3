// Runner tests: a whole autoplay run on the authored track, played as a returning player plays it:
// once warm, its frames allocate nothing, and the coin pool keeps its stock instead of remaking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "app/FirstLayings.h"
#include "app/PlayedGame.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/Time.h"
#include "support/AllocationCounter.h"
#include "profile/TasksManager.h"
#include "world/PoolManager.h"
#include "world/SpawnPool.h"

namespace {

using autoplaytest::FirstLayings;
using autoplaytest::Played;

constexpr std::uint64_t kSeed = 439;
// Seconds of running counted after the warm-up, over as many runs as that takes: run lengths hang
// on the seed and on the compiler's rounding, the stretch does not.
constexpr double kCountedSeconds = 150;
// Every routine, wait and list of the run has had its first use by then.
constexpr double kWarmUpSeconds = 60;
// Runs of a returning player with the default skill.
autoplaytest::Setup OneRun() {
  AutoplayOptions bot;
  bot.runs = 0;
  bot.seed = kSeed;
  return {.bot = bot, .seed = kSeed};
}

// Running, flying or spring jumping: the frames of a run, not its end.
bool InRun(const Game& game) { return game.IsInRunningMode() || game.IsInFlypackMode() || game.IsInSpringJumpMode(); }

// What the counted stretch held, so it is known to have been played and not stood through.
struct Stretch {
  double seconds = 0;
  int frames = 0;
  int allocatingFrames = 0;
  std::uint64_t most = 0;
  double firstAllocatingAt = -1;
  int firstLayingFrames = 0;
  int taskFrames = 0;
  Autoplayer::Moves movesBefore, movesAfter;
  std::int32_t coinsBefore = 0, coinsAfter = 0;
};

TEST(SteadyRunAllocationTest, AWarmRunsFramesAllocateNothing) {
  Played play(OneRun());
  ASSERT_TRUE(play.booted()) << play.session().failure();
  FirstLayings layings(play.runtime().world);
  ASSERT_GT(layings.objects(), 0u);
  ASSERT_TRUE(play.StepUntil([] { return InRun(*Game::Instance()); }, 60 * 10)) << play.session().failure();

  const double start = engine::Time::time();
  ASSERT_TRUE(play.StepUntil([&] { return engine::Time::time() - start >= kWarmUpSeconds || !InRun(*Game::Instance()); },
                             static_cast<int>(kWarmUpSeconds * 61)));
  ASSERT_TRUE(InRun(*Game::Instance())) << "the run ended in its warm-up";
  layings.TakeFresh();

  const Autoplayer& player = *play.session().autoplay();
  Stretch seen;
  seen.movesBefore = player.moves();
  seen.coinsBefore = static_cast<std::int32_t>(GameStats::Instance().coins);
  // A completed task's banner still formats its text and a finished set loads the next set, so
  // those few frames are counted apart; every other frame must allocate nothing.
  bool taskCompleted = false;
  TasksManager& tasks = TasksManager::Instance();
  const auto onTask = tasks.onTaskComplete.Add([&](const std::string&) { taskCompleted = true; });
  const auto onSet = tasks.onTaskSetComplete.Add([&] { taskCompleted = true; });
  // Run after run until the counted stretch is played; the frames between runs (the end of one,
  // the screens, the next one's start) are not a run's.
  bool wasInRun = true;
  for (int guard = 0; seen.seconds < kCountedSeconds && guard < static_cast<int>(kCountedSeconds * 600); ++guard) {
    testsupport::AllocationScope scope;
    const double before = engine::Time::time();
    const bool going = play.Step();
    const std::uint64_t made = scope.Count();
    if (!going) break;
    const bool inRun = InRun(*Game::Instance());
    const bool counted = inRun && wasInRun;
    wasInRun = inRun;
    if (!counted) {
      layings.TakeFresh();
      taskCompleted = false;
      continue;
    }
    seen.seconds += engine::Time::time() - before;
    ++seen.frames;
    // A piece object's first laying is its own warm-up: it makes the object's room.
    if (layings.TakeFresh()) {
      ++seen.firstLayingFrames;
      continue;
    }
    if (std::exchange(taskCompleted, false)) {
      ++seen.taskFrames;
      continue;
    }
    if (made == 0) continue;
    if (seen.allocatingFrames++ == 0) seen.firstAllocatingAt = engine::Time::time() - start;
    seen.most = std::max(seen.most, made);
  }
  tasks.onTaskComplete.Remove(onTask);
  tasks.onTaskSetComplete.Remove(onSet);
  seen.movesAfter = player.moves();
  seen.coinsAfter = static_cast<std::int32_t>(GameStats::Instance().coins);

  EXPECT_FALSE(play.session().failed()) << play.session().failure();
  // Minutes of play: lane changes, jumps, rolls and coins all through it.
  EXPECT_GT(seen.seconds, 120);
  EXPECT_GT(seen.movesAfter.laneChanges, seen.movesBefore.laneChanges + 10);
  EXPECT_GT(seen.movesAfter.jumps, seen.movesBefore.jumps + 30);
  EXPECT_GT(seen.movesAfter.rolls, seen.movesBefore.rolls + 20);
  EXPECT_GT(seen.coinsAfter, seen.coinsBefore + 100);
  EXPECT_LT(seen.firstLayingFrames, seen.frames / 20);
  EXPECT_LE(seen.taskFrames, 6);
  EXPECT_EQ(seen.allocatingFrames, 0) << "of " << seen.frames << " frames; the first " << seen.firstAllocatingAt
                                      << " s into the run, at most " << seen.most << " in a frame";
}

TEST(SteadyRunAllocationTest, TheCoinPoolKeepsItsStockThroughARun) {
  Played play(OneRun());
  ASSERT_TRUE(play.booted()) << play.session().failure();
  const SpawnPool* coins = PoolManager::Instance()->GetSpawnPool("Coin");
  ASSERT_NE(coins, nullptr);
  ASSERT_GT(coins->preloadCount, 0);
  EXPECT_EQ(coins->MadeCount(), coins->preloadCount);
  EXPECT_EQ(coins->IdleCount(), static_cast<std::size_t>(coins->preloadCount));
  std::size_t most = 0;
  // The first minute and a half takes the track's demand near its peak, clean-up passes included.
  ASSERT_TRUE(play.StepUntil([] { return InRun(*Game::Instance()); }, 60 * 10)) << play.session().failure();
  const double start = engine::Time::time();
  play.StepUntil(
      [&] {
        most = std::max(most, coins->ActiveCount());
        return engine::Time::time() - start > 90 || Game::Instance()->IsDead();
      },
      60 * 100);
  EXPECT_FALSE(play.session().failed()) << play.session().failure();
  // The track drew on the stock and gave it back; nothing was made or destroyed while it ran.
  EXPECT_GT(most, 100u);
  EXPECT_EQ(coins->MadeCount(), coins->preloadCount);
  EXPECT_EQ(coins->DestroyedCount(), 0);
  EXPECT_EQ(coins->ActiveCount() + coins->IdleCount(), static_cast<std::size_t>(coins->preloadCount));
}

}  // namespace
