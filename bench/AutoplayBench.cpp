// Benchmark: one whole autoplay run of the real game, menu to game over: the median and the worst
// frame, the allocations of a steady frame, and the bot's own share: its look at the track ahead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/Autoplay.h"
#include "app/Driver.h"
#include "app/TrackView.h"
#include "core/Character.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "support/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Running frames before this many seconds into the run warm the pools, the finger and the laid
// pieces: the frames after it are the steady ones.
constexpr double kSettleSeconds = 10;
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The real game booted to the main menu for a new player (the run begins on the tutorial track),
// with the bot stepped here ahead of each frame, so its allocations are counted apart.
struct Played {
  explicit Played(std::uint64_t seed) : data(std::filesystem::temp_directory_path() / "runner-autoplaybench") {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::RuntimeOptions options;
    options.dataDir = data;
    options.seed = seed;
    runtime = std::make_unique<engine::Runtime>(options);
    session = std::make_unique<DriverSession>(*runtime, kFrame);
    AutoplayOptions play;
    play.runs = 1;
    play.seed = seed;
    bot = std::make_unique<Autoplayer>(play);
    booted = session->Boot();
    for (int i = 0; booted && i < 600 && !session->menuShown(); ++i) Step();
    booted = booted && session->menuShown();
  }
  ~Played() {
    bot.reset();
    session.reset();
    runtime.reset();
    std::filesystem::remove_all(data);
  }

  // One frame; false once the run is over or the session or the bot has failed.
  bool Step() {
    testsupport::AllocationScope scope;
    bot->BeforeFrame(session->frames(), runtime->input, *session);
    botAllocations = scope.Count();
    return session->Step() && bot->fault().empty() && !bot->done();
  }

  std::filesystem::path data;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<DriverSession> session;
  std::unique_ptr<Autoplayer> bot;
  std::uint64_t botAllocations = 0;
  bool booted = false;
};

void Report(benchmark::State& state, std::vector<double>& frames) {
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["p99_us"] = frames[frames.size() * 99 / 100];
  state.counters["worst_us"] = frames.back();
}

// Every frame of one run, from the menu's start to the game-over screen.
void BM_AutoplayRunFrames(benchmark::State& state) {
  std::vector<double> frames;
  double meters = 0, steady = 0, frameAllocations = 0, botAllocations = 0;
  for (auto _ : state) {
    Played game(static_cast<std::uint64_t>(state.range(0)));
    if (!game.booted) return state.SkipWithError("the game did not boot");
    frames.clear();
    frames.reserve(60 * 60 * 10);
    steady = frameAllocations = botAllocations = 0;
    double runningSince = -1;
    for (bool more = true; more;) {
      const testsupport::AllocationScope scope;
      const Clock::time_point start = Clock::now();
      more = game.Step();
      frames.push_back(Microseconds(Clock::now() - start));
      const Game* g = Game::Instance();
      const double now = game.runtime->time.time;
      if (!g || !g->IsInRunningMode()) continue;
      if (runningSince < 0) runningSince = now;
      if (now - runningSince < kSettleSeconds) continue;
      ++steady;
      frameAllocations += static_cast<double>(scope.Count());
      botAllocations += static_cast<double>(game.botAllocations);
    }
    if (!game.bot->fault().empty()) return state.SkipWithError(game.bot->fault().c_str());
    if (game.session->failed()) return state.SkipWithError(game.session->failure().c_str());
    if (game.bot->runs().empty()) return state.SkipWithError("the run did not end");
    meters = game.bot->runs().front().meters;
  }
  Report(state, frames);
  state.counters["meters"] = meters;
  state.counters["steady_frames"] = steady;
  // The bot's share should be none; the whole frame's is the game's own.
  state.counters["bot_allocs_per_steady_frame"] = steady > 0 ? botAllocations / steady : 0;
  state.counters["allocs_per_steady_frame"] = steady > 0 ? frameAllocations / steady : 0;
}
BENCHMARK(BM_AutoplayRunFrames)->Arg(12345)->Arg(777)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bot's look at the track, on the running frames of a run.
void BM_TrackViewLook(benchmark::State& state) {
  Played game(12345);
  if (!game.booted) return state.SkipWithError("the game did not boot");
  for (int i = 0; i < 60 * 20 && !(Game::Instance()->IsInRunningMode() && Character::Instance()->z > 1000); ++i)
    game.Step();
  TrackView view;
  const RunnerFeel feel;
  std::vector<double> looks;
  looks.reserve(1 << 16);
  for (auto _ : state) {
    state.PauseTiming();
    game.Step();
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
