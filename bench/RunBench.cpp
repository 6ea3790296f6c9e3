// Benchmark: the cost of one running frame of the run core on the plain straight track: the
// game controller's step, the running loop, the runner, the chase camera and the track laying.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/Character.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
// The scene is the run core tests' own; its builder is compiled in here.
#include "tests/support/RunFixture.h"

namespace {

void BM_RunningFrame(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "runner-runbench";
  std::filesystem::create_directories(data);
  engine::RuntimeOptions options;
  options.dataDir = data;
  engine::Runtime runtime(options);
  const testsupport::RunScene scene = testsupport::BuildRunScene();
  constexpr double kFrame = 1.0 / 60;
  runtime.Step(kFrame);
  scene.game->StartNewRun();
  for (int i = 0; i < 600 && !scene.game->IsInRunningMode(); ++i) runtime.Step(kFrame);
  if (!scene.game->IsInRunningMode()) {
    state.SkipWithError("the run did not start");
    return;
  }
  // Past the first recycled pieces.
  runtime.StepFrames(static_cast<int>(state.range(0)), kFrame);
  for (auto _ : state) runtime.Step(kFrame);
  state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["runner_z"] = scene.runner->z;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_RunningFrame)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
