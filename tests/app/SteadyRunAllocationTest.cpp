// Runner tests: autoplay runs on the authored track, played as a returning player plays them: once
// warm, their frames allocate nothing, power-ups' first starts included, and the coin pool keeps
// its stock instead of remaking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "app/FirstLayings.h"
#include "app/PlayedGame.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/Time.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "support/AllocationCounter.h"
#include "world/PoolManager.h"
#include "world/SpawnPool.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleCoins.h"
#include "world/powerups/DoubleScore.h"
#include "world/powerups/Helmet.h"

namespace {

using autoplaytest::FirstLayings;
using autoplaytest::Played;

constexpr std::uint64_t kSeed = 439;
// Every routine, wait and list of the run has had its first use by then.
constexpr double kWarmUpSeconds = 60;
// Seconds of running counted after the warm-up, over as many runs as that takes: run lengths hang
// on the seed and on the compiler's rounding, the stretch does not.
constexpr double kCountedSeconds = 150;
// Runs of a returning player with the default skill, one after another.
autoplaytest::Setup Runs() {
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
  int allocatingTaskFrames = 0;
  int switchFrames = 0;
  // Made in the counted frames.
  int laneChanges = 0, jumps = 0, rolls = 0, coins = 0;
};

// Adds what grew since the last look; a count that went down started again with a new run.
void Grow(int& total, int& last, int now, bool counted) {
  if (counted && now > last) total += now - last;
  last = now;
}

// Each power-up as the run takes it (its pickup's own call, or the board's button) and whether it
// is on now.
struct PowerUp {
  const char* name;
  void (*start)(Game&);
  bool (*on)(const Game&);
};

template <auto Accessor>
void StartAttachment(Game& game) {
  CharacterAttachmentCollection& attachments = *game.Attachment();
  if (auto* attachment = (attachments.*Accessor)()) attachments.Add(*attachment);
}
template <auto Accessor>
bool AttachmentOn(const Game& game) {
  CharacterAttachmentCollection& attachments = *game.Attachment();
  auto* attachment = (attachments.*Accessor)();
  return attachment && attachments.IsActive(*attachment);
}
void StartBoard(Game& game) {
  CharacterAttachmentCollection& attachments = *game.Attachment();
  if (Helmet* board = attachments.Helmet()) attachments.Add(*board);
}
bool BoardOn(const Game& game) {
  const CharacterAttachmentCollection& attachments = *game.Attachment();
  return attachments.Helmet() && attachments.IsActive(*attachments.Helmet());
}

// In the order they are handed out; those of one round start together (the board first, so it
// takes a crash the others might lead to).
struct RoundedPowerUp {
  int round;
  PowerUp powerUp;
};
const RoundedPowerUp kPowerUps[] = {
    {0, {"jet pack", [](Game& game) { game.StartFlypack(); }, [](const Game& game) { return game.IsInFlypackMode(); }}},
    {1,
     {"spring jump", [](Game& game) { game.StartSpringJump(false); },
      [](const Game& game) { return game.IsInSpringJumpMode(); }}},
    {2, {"board", &StartBoard, &BoardOn}},
    {2,
     {"coin magnet", &StartAttachment<&CharacterAttachmentCollection::CoinMagnet>,
      &AttachmentOn<&CharacterAttachmentCollection::CoinMagnet>}},
    {2,
     {"double coins", &StartAttachment<&CharacterAttachmentCollection::DoubleCoins>,
      &AttachmentOn<&CharacterAttachmentCollection::DoubleCoins>}},
    {2,
     {"double score", &StartAttachment<&CharacterAttachmentCollection::DoubleScore>,
      &AttachmentOn<&CharacterAttachmentCollection::DoubleScore>}},
};
constexpr std::size_t kPowerUpCount = std::size(kPowerUps);

// Hands out the rounds of power-ups, each once the runner has run plainly for a while since the
// last one ended, and notes which were seen on, and then off.
class PowerUpRounds {
 public:
  // Before a frame.
  void Next(Game& game) {
    if (next_ >= kPowerUpCount || Busy(game)) {
      plainSince_ = -1;
      return;
    }
    const double now = engine::Time::time();
    if (plainSince_ < 0) plainSince_ = now;
    if (now - plainSince_ < kPlainSeconds) return;
    const int round = kPowerUps[next_].round;
    for (; next_ < kPowerUpCount && kPowerUps[next_].round == round; ++next_) kPowerUps[next_].powerUp.start(game);
    plainSince_ = -1;
  }
  // Whether a power-up went on or off in the frame just played or the one before (a power-up's end
  // is heard a frame before it reads as off).
  bool TakeSwitch() {
    const bool near = switched_ || lastSwitched_;
    lastSwitched_ = std::exchange(switched_, false);
    return near;
  }
  // After a frame.
  void Seen(const Game& game) {
    for (std::size_t i = 0; i < next_; ++i) {
      const bool on = kPowerUps[i].powerUp.on(game);
      switched_ = switched_ || on != on_[i];
      on_[i] = on;
      started_[i] = started_[i] || on;
      ended_[i] = ended_[i] || (started_[i] && !on);
    }
  }
  bool started(std::size_t i) const { return started_[i]; }
  bool ended(std::size_t i) const { return ended_[i]; }

 private:
  static constexpr double kPlainSeconds = 2;
  static bool Busy(const Game& game) {
    if (!game.IsInRunningMode()) return true;
    for (const RoundedPowerUp& p : kPowerUps)
      if (p.powerUp.on(game)) return true;
    return false;
  }
  std::size_t next_ = 0;
  double plainSince_ = -1;
  bool switched_ = false;
  bool lastSwitched_ = false;
  bool on_[kPowerUpCount] = {};
  bool started_[kPowerUpCount] = {};
  bool ended_[kPowerUpCount] = {};
};

// Boots, runs the warm-up, then counts each running frame's allocations, run after run, until the
// counted stretch is played. The frames between runs (the end of one, the screens, the next one's
// start) are not a run's. `before` and `after` run around each frame, inside its count.
void PlayCounted(autoplaytest::Setup setup, Stretch& seen, const std::function<void(Game&)>& before = {},
                 const std::function<void(const Game&)>& after = {},
                 const std::function<bool()>& warmUpFrame = {}) {
  Played play(std::move(setup));
  ASSERT_TRUE(play.booted()) << play.session().failure();
  FirstLayings layings(play.runtime().world);
  ASSERT_GT(layings.objects(), 0u);
  // Uses of the board, spent only when a test hands the board out.
  GameDataInfo::Instance().SetUpgradeAmount(PropType::helmet, 3);
  ASSERT_TRUE(play.StepUntil([] { return InRun(*Game::Instance()); }, 60 * 10)) << play.session().failure();

  const double start = engine::Time::time();
  ASSERT_TRUE(play.StepUntil([&] { return engine::Time::time() - start >= kWarmUpSeconds || !InRun(*Game::Instance()); },
                             static_cast<int>(kWarmUpSeconds * 61)));
  ASSERT_TRUE(InRun(*Game::Instance())) << "the run ended in its warm-up";
  layings.TakeFresh();

  // A completed task's banner and the next set's texts go into room made ahead; what can still
  // allocate in such a frame is a first time in the process (a board's first start adding its
  // clips, a set's first completion settling a subscription), so those frames have a bound of
  // their own; every other frame must allocate nothing.
  bool taskCompleted = false;
  TasksManager& tasks = TasksManager::Instance();
  const auto onTask = tasks.onTaskComplete.Add([&](const std::string&) { taskCompleted = true; });
  const auto onSet = tasks.onTaskSetComplete.Add([&] { taskCompleted = true; });

  const Autoplayer& player = *play.session().autoplay();
  int lastLaneChanges = player.moves().laneChanges, lastJumps = player.moves().jumps;
  int lastRolls = player.moves().rolls, lastCoins = static_cast<int>(GameStats::Instance().coins);
  bool wasInRun = true;
  for (int guard = 0; seen.seconds < kCountedSeconds && guard < static_cast<int>(kCountedSeconds * 600); ++guard) {
    testsupport::AllocationScope scope;
    const double frameStart = engine::Time::time();
    if (before) before(*Game::Instance());
    const bool going = play.Step();
    if (after && going) after(*Game::Instance());
    const std::uint64_t made = scope.Count();
    if (!going) break;
    const bool inRun = InRun(*Game::Instance());
    const bool counted = inRun && wasInRun;
    wasInRun = inRun;
    Grow(seen.laneChanges, lastLaneChanges, player.moves().laneChanges, counted);
    Grow(seen.jumps, lastJumps, player.moves().jumps, counted);
    Grow(seen.rolls, lastRolls, player.moves().rolls, counted);
    Grow(seen.coins, lastCoins, static_cast<int>(GameStats::Instance().coins), counted);
    const bool fresh = layings.TakeFresh();
    const bool task = std::exchange(taskCompleted, false);
    const bool warm = warmUpFrame && warmUpFrame();
    if (!counted) continue;
    seen.seconds += engine::Time::time() - frameStart;
    ++seen.frames;
    // A piece object's first laying is its own warm-up: it makes the object's room.
    if (fresh) {
      ++seen.firstLayingFrames;
      continue;
    }
    if (task) {
      ++seen.taskFrames;
      if (made != 0) ++seen.allocatingTaskFrames;
      continue;
    }
    // A power-up's start or end switches the runner's clip names in place: it allocates nothing.
    if (warm) ++seen.switchFrames;
    if (made == 0) continue;
    if (seen.allocatingFrames++ == 0) seen.firstAllocatingAt = engine::Time::time() - start;
    seen.most = std::max(seen.most, made);
  }
  tasks.onTaskComplete.Remove(onTask);
  tasks.onTaskSetComplete.Remove(onSet);
  EXPECT_FALSE(play.session().failed()) << play.session().failure();
}

TEST(SteadyRunAllocationTest, AWarmRunsFramesAllocateNothing) {
  Stretch seen;
  ASSERT_NO_FATAL_FAILURE(PlayCounted(Runs(), seen));
  // Minutes of play: lane changes, jumps, rolls and coins all through it.
  EXPECT_GE(seen.seconds, kCountedSeconds);
  EXPECT_GT(seen.laneChanges, 10);
  EXPECT_GT(seen.jumps, 20);
  EXPECT_GT(seen.rolls, 10);
  EXPECT_GT(seen.coins, 100);
  EXPECT_LT(seen.firstLayingFrames, seen.frames / 20);
  EXPECT_LE(seen.taskFrames, 8);
  EXPECT_LE(seen.allocatingTaskFrames, 2) << "of " << seen.taskFrames << " frames with a completed task";
  EXPECT_EQ(seen.allocatingFrames, 0) << "of " << seen.frames << " frames; the first " << seen.firstAllocatingAt
                                      << " s into the run, at most " << seen.most << " in a frame";
}

// The jet pack, the spring jump, the board, the coin magnet and the doublers each start and end in
// the counted frames, and none of those frames allocates: the runner's clip table takes each new
// set's names into room it made at set-up.
TEST(SteadyRunAllocationTest, EveryPowerUpStartsAndEndsWithoutAllocating) {
  Stretch seen;
  PowerUpRounds powerUps;
  ASSERT_NO_FATAL_FAILURE(PlayCounted(
      Runs(), seen, [&](Game& game) { powerUps.Next(game); }, [&](const Game& game) { powerUps.Seen(game); },
      [&] { return powerUps.TakeSwitch(); }));
  // Each start and end at most (the board's button starts it a frame after it is pressed).
  EXPECT_LE(seen.switchFrames, static_cast<int>(4 * kPowerUpCount + 4));
  for (std::size_t i = 0; i < kPowerUpCount; ++i) {
    EXPECT_TRUE(powerUps.started(i)) << kPowerUps[i].powerUp.name;
    EXPECT_TRUE(powerUps.ended(i)) << kPowerUps[i].powerUp.name << " was still on when the stretch ended";
  }
  EXPECT_GT(seen.coins, 50);
  EXPECT_LT(seen.firstLayingFrames, seen.frames / 20);
  EXPECT_EQ(seen.allocatingFrames, 0) << "of " << seen.frames << " frames; the first " << seen.firstAllocatingAt
                                      << " s into the run, at most " << seen.most << " in a frame";
}

TEST(SteadyRunAllocationTest, TheCoinPoolKeepsItsStockThroughARun) {
  Played play(Runs());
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
