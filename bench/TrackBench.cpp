// Benchmark: the frame cost of a long run on the authored track (laying, activation, coins,
// trains, physics), with the median and the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/TrackContent.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/Speed.h"
#include "core/SpeedManager.h"
#include "engine/CharacterController.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "world/Track.h"
#include "world/TrackPiece.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each pass builds a fresh runtime and track with the benchmark's clock paused, then pushes the
// runner forward by hand and times every frame on its own. The game's run is never started here,
// so the distance comes only from this loop.
void BM_TrackRun(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const int frames = static_cast<int>(state.range(0));
  std::vector<double> costs;
  // Room for every frame up front; clear() keeps it, so the list does not grow during the run.
  costs.reserve(static_cast<std::size_t>(frames));
  for (auto _ : state) {
    state.PauseTiming();
    engine::RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "runner-trackbench";
    engine::Runtime rt(options);
    engine::World& world = rt.world;
    world.BeginBatch();
    engine::SceneObject& root = engine::SceneObject::Create("Track");
    Track& track = root.AddComponent<Track>();
    engine::SceneObject::Create("SpeedManager").AddComponent<SpeedManager>();
    engine::SceneObject& runnerObject = engine::SceneObject::Create("Character");
    runnerObject.AddComponent<engine::CharacterController>();
    runnerObject.AddComponent<Speed>();
    Character& runner = runnerObject.AddComponent<Character>();
    engine::SceneObject::Create("Game").AddComponent<Game>();
    BuildTrackPieces(root);
    world.EndBatch();
    rt.Step(kFrame);
    track.Restart();
    state.ResumeTiming();
    costs.clear();
    float z = 0;
    for (int f = 0; f < frames; ++f) {
      const auto start = std::chrono::steady_clock::now();
      // 200 units a second is about 3.33 a frame, so 36000 frames cover ten minutes and some
      // 120000 units.
      z += 200 * static_cast<float>(kFrame);
      engine::Vector3 p = runner.transform().position();
      p.z = z;
      runner.transform().setPosition(p);
      // The runner's own z is set beside the transform's, so both agree before the track is laid
      // and the frame steps.
      runner.z = z;
      track.LayTrackPieces(z);
      // Every 5400th frame, 90 s apart, also lays 7700 units of jetpack pieces; that happens six
      // times in 36000 frames and counts in those frames' cost.
      if (f % 5400 == 5399) track.LayJetpackPieces(z, 16 * 440 + 660);
      rt.Step(kFrame);
      costs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  // The figures are read by rank: of 36000 sorted costs the median is at 18000 and the 99th
  // percentile at 35640.
  std::sort(costs.begin(), costs.end());
  state.counters["median_us"] = costs[costs.size() / 2];
  state.counters["p99_us"] = costs[costs.size() * 99 / 100];
  state.counters["worst_us"] = costs.back();
}
BENCHMARK(BM_TrackRun)->Arg(36000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
