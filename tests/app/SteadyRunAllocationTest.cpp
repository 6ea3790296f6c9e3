// Runner tests: a whole autoplay run on the authored track, played as a returning player plays it:
// once warm, its frames allocate nothing, power-ups' first starts included, and the coin pool
// keeps its stock instead of remaking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

#include "app/FirstLayings.h"
#include "app/PlayedGame.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/Time.h"
#include "profile/GameDataInfo.h"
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

// A run whose default-skill player lasts some four minutes on the authored track.
constexpr std::uint64_t kSeed = 406;
// Every routine, wait and list of the run has had its first use by then.
constexpr double kWarmUpSeconds = 60;
// One run of a returning player with the default skill.
autoplaytest::Setup OneRun() {
  AutoplayOptions bot;
  bot.runs = 1;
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
  Autoplayer::Moves movesBefore, movesAfter;
  std::int32_t coinsBefore = 0, coinsAfter = 0;
};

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
  // After a frame.
  void Seen(const Game& game) {
    for (std::size_t i = 0; i < next_; ++i) {
      const bool on = kPowerUps[i].powerUp.on(game);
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
  bool started_[kPowerUpCount] = {};
  bool ended_[kPowerUpCount] = {};
};

// Boots, runs the warm-up, then counts each frame's allocations to the run's end. `before` and
// `after` run around each counted frame, inside its count.
void PlayCounted(autoplaytest::Setup setup, Stretch& seen, const std::function<void(Game&)>& before = {},
                 const std::function<void(const Game&)>& after = {}) {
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

  const Autoplayer& player = *play.session().autoplay();
  seen.movesBefore = player.moves();
  seen.coinsBefore = static_cast<std::int32_t>(GameStats::Instance().coins);
  const double from = engine::Time::time();
  // To the run's end; the frame that ends it (the die phase begins) is not one of the run's.
  for (;;) {
    testsupport::AllocationScope scope;
    if (before) before(*Game::Instance());
    const bool going = play.Step();
    if (after && going) after(*Game::Instance());
    const std::uint64_t made = scope.Count();
    if (!going || !InRun(*Game::Instance())) break;
    ++seen.frames;
    // A piece object's first laying is its own warm-up: it makes the object's room.
    if (layings.TakeFresh()) {
      ++seen.firstLayingFrames;
      continue;
    }
    if (made == 0) continue;
    if (seen.allocatingFrames++ == 0) seen.firstAllocatingAt = engine::Time::time() - start;
    seen.most = std::max(seen.most, made);
  }
  seen.seconds = engine::Time::time() - from;
  seen.movesAfter = player.moves();
  seen.coinsAfter = static_cast<std::int32_t>(GameStats::Instance().coins);
  EXPECT_FALSE(play.session().failed()) << play.session().failure();
}

TEST(SteadyRunAllocationTest, AWarmRunsFramesAllocateNothing) {
  Stretch seen;
  ASSERT_NO_FATAL_FAILURE(PlayCounted(OneRun(), seen));
  // Minutes of play: lane changes, jumps, rolls and coins all through it.
  EXPECT_GT(seen.seconds, 120);
  EXPECT_GT(seen.movesAfter.laneChanges, seen.movesBefore.laneChanges + 10);
  EXPECT_GT(seen.movesAfter.jumps, seen.movesBefore.jumps + 30);
  EXPECT_GT(seen.movesAfter.rolls, seen.movesBefore.rolls + 20);
  EXPECT_GT(seen.coinsAfter, seen.coinsBefore + 100);
  EXPECT_LT(seen.firstLayingFrames, seen.frames / 20);
  EXPECT_EQ(seen.allocatingFrames, 0) << "of " << seen.frames << " frames; the first " << seen.firstAllocatingAt
                                      << " s into the run, at most " << seen.most << " in a frame";
}

// Their first starts come in the counted frames: the jet pack, the spring jump, the board, the
// coin magnet and the doublers each start and end there without a heap allocation.
TEST(SteadyRunAllocationTest, EveryPowerUpStartsAndEndsWithoutAllocating) {
  Stretch seen;
  PowerUpRounds powerUps;
  ASSERT_NO_FATAL_FAILURE(PlayCounted(
      OneRun(), seen, [&](Game& game) { powerUps.Next(game); },
      [&](const Game& game) { powerUps.Seen(game); }));
  for (std::size_t i = 0; i < kPowerUpCount; ++i) {
    EXPECT_TRUE(powerUps.started(i)) << kPowerUps[i].powerUp.name;
    EXPECT_TRUE(powerUps.ended(i)) << kPowerUps[i].powerUp.name << " was still on when the run ended";
  }
  EXPECT_GT(seen.coinsAfter, seen.coinsBefore + 50);
  EXPECT_LT(seen.firstLayingFrames, seen.frames / 20);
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
