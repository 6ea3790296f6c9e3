// Benchmark: one whole autoplay run of the real game, menu to game over, as a returning player
// plays it: the median and the worst frame, the allocations of a steady frame, and the bot's own
// share: its look at the track ahead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/FirstLayings.h"
#include "app/PlayedGame.h"
#include "app/TrackView.h"
#include "core/Character.h"
#include "core/Game.h"
#include "support/AllocationCounter.h"

namespace {

// Running frames before this many seconds into the run warm the pools, the routines' blocks and
// the finger: the frames after it are the steady ones. A frame that lays a piece object for the
// first time makes that object's room; it is counted apart, as the object's warm-up.
constexpr double kSettleSeconds = 60;
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The real game booted to the main menu, with the bot stepped here ahead of each frame, so its
// allocations are counted apart.
struct Session {
  explicit Session(std::uint64_t seed) : game({.script = "", .seed = seed}), bot(Options(seed)) {
    if (!game.booted()) return;
    layings.emplace(game.runtime().world);
    game.BeforeEachStep([this] {
      testsupport::AllocationScope scope;
      bot.BeforeFrame(game.session().frames(), game.runtime().input, game.session());
      botAllocations = scope.Count();
    });
  }
  static AutoplayOptions Options(std::uint64_t seed) {
    AutoplayOptions play;
    play.runs = 1;
    play.seed = seed;
    return play;
  }

  // One frame; false once the run is over or the session or the bot has failed.
  bool Step() { return game.Step() && bot.fault().empty() && !bot.done(); }
  bool InRun() const {
    const Game* g = Game::Instance();
    return g && (g->IsInRunningMode() || g->IsInFlypackMode() || g->IsInSpringJumpMode());
  }

  autoplaytest::Played game;
  Autoplayer bot;
  std::optional<autoplaytest::FirstLayings> layings;
  std::uint64_t botAllocations = 0;
};

void Report(benchmark::State& state, std::vector<double>& frames, const char* prefix = "") {
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  const std::string p = prefix;
  state.counters[p + "frames"] = static_cast<double>(frames.size());
  state.counters[p + "median_us"] = frames[frames.size() / 2];
  state.counters[p + "p99_us"] = frames[frames.size() * 99 / 100];
  state.counters[p + "worst_us"] = frames.back();
}

// Every frame of one run, from the menu's start to the game-over screen.
void BM_AutoplayRunFrames(benchmark::State& state) {
  // Every frame; the steady running ones (after the settling minute, no piece laid); those that
  // lay a piece object already laid before (the first layings are the objects' warm-up).
  std::vector<double> frames, running, laying;
  double meters = 0, steady = 0, allocating = 0, frameAllocations = 0, botAllocations = 0, firstLayings = 0;
  for (auto _ : state) {
    Session run(static_cast<std::uint64_t>(state.range(0)));
    if (!run.game.booted()) return state.SkipWithError("the game did not boot");
    frames.clear();
    running.clear();
    laying.clear();
    frames.reserve(60 * 60 * 10);
    running.reserve(60 * 60 * 10);
    laying.reserve(60 * 60 * 10);
    steady = allocating = frameAllocations = botAllocations = firstLayings = 0;
    double runningSince = -1;
    for (bool more = true; more;) {
      const testsupport::AllocationScope scope;
      const Clock::time_point start = Clock::now();
      more = run.Step();
      const double took = Microseconds(Clock::now() - start);
      frames.push_back(took);
      const std::uint64_t made = scope.Count();
      const bool firstLaying = run.layings->TakeFresh();
      const bool laid = run.layings->TakeLaid();
      const double now = run.game.runtime().time.time;
      if (!run.InRun()) continue;
      if (runningSince < 0) runningSince = now;
      if (now - runningSince < kSettleSeconds) continue;
      if (firstLaying) {
        ++firstLayings;
        continue;
      }
      (laid ? laying : running).push_back(took);
      ++steady;
      allocating += made > 0 ? 1 : 0;
      frameAllocations += static_cast<double>(made);
      botAllocations += static_cast<double>(run.botAllocations);
    }
    if (!run.bot.fault().empty()) return state.SkipWithError(run.bot.fault().c_str());
    if (run.game.session().failed()) return state.SkipWithError(run.game.session().failure().c_str());
    if (run.bot.runs().empty()) return state.SkipWithError("the run did not end");
    meters = run.bot.runs().front().meters;
  }
  Report(state, frames);
  Report(state, running, "running_");
  Report(state, laying, "laying_");
  state.counters["meters"] = meters;
  state.counters["steady_frames"] = steady;
  state.counters["first_laying_frames"] = firstLayings;
  // The bot's share should be none; the whole frame's is the game's own.
  state.counters["bot_allocs_per_steady_frame"] = steady > 0 ? botAllocations / steady : 0;
  state.counters["allocs_per_steady_frame"] = steady > 0 ? frameAllocations / steady : 0;
  state.counters["allocating_steady_frames"] = allocating;
}
// Runs of some minutes for a default-skill player.
BENCHMARK(BM_AutoplayRunFrames)->Arg(315)->Arg(363)->Iterations(1)->Unit(benchmark::kMillisecond);

// The real game standing on its main menu: the frames are the UI pass (the screen, its widgets,
// its tweens) over a scene at rest, a second of them after a settling second.
void BM_MainMenuFrames(benchmark::State& state) {
  autoplaytest::Played menu({.script = ""});
  if (!menu.booted()) return state.SkipWithError("the game did not boot");
  menu.StepFor(60);
  std::vector<double> frames;
  frames.reserve(60);
  for (auto _ : state) {
    frames.clear();
    for (int i = 0; i < 60; ++i) {
      const Clock::time_point start = Clock::now();
      menu.Step();
      frames.push_back(Microseconds(Clock::now() - start));
    }
  }
  Report(state, frames);
}
BENCHMARK(BM_MainMenuFrames)->Iterations(20)->Unit(benchmark::kMillisecond);

// The bot's look at the track, on the running frames of a run.
void BM_TrackViewLook(benchmark::State& state) {
  Session run(315);
  if (!run.game.booted()) return state.SkipWithError("the game did not boot");
  for (int i = 0; i < 60 * 20 && !(Game::Instance()->IsInRunningMode() && Character::Instance()->z > 1000); ++i)
    run.Step();
  TrackView view;
  const RunnerFeel feel;
  std::vector<double> looks;
  looks.reserve(1 << 16);
  for (auto _ : state) {
    state.PauseTiming();
    run.Step();
    if (!Game::Instance()->IsInRunningMode()) {
      state.ResumeTiming();
      continue;
    }
    const Character& runner = *Character::Instance();
    const engine::Vector3 feet = runner.transform().position();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    view.Look(feet, feet.y, runner.TrackIndexTarget(), 200, feel);
    looks.push_back(Microseconds(Clock::now() - start));
    benchmark::DoNotOptimize(view.lane(1).firstDodge);
  }
  Report(state, looks);
  state.counters["colliders_seen"] = static_cast<double>(view.seen());
}
BENCHMARK(BM_TrackViewLook)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
