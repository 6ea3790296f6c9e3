// Benchmark: the launch, as the runner makes it: a fresh runtime and save folder, the start scene,
// the game scene loaded behind the loading bar, up to the main menu shown. The first launch of
// the process is reported apart (it reads what later launches find ready), with the frames it
// took and the peak memory the process reached.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Driver.h"
#include "content/TrackData.h"
#include "engine/Resources.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path MakeFolder() {
  static int count = 0;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("runner-launch-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct Launch {
  double milliseconds = 0;
  int frames = 0;
  bool shown = false;
};

// One launch in a folder of its own; the runtime goes with it.
Launch LaunchToMenu() {
  const std::filesystem::path folder = MakeFolder();
  Launch out;
  {
    engine::LogCapture logs;
    logs.Silence();
    const Clock::time_point start = Clock::now();
    engine::RuntimeOptions options;
    options.dataDir = folder;
    engine::Runtime runtime(options);
    DriverSession session(runtime, 1.0 / 60);
    if (session.Boot())
      while (!session.menuShown() && out.frames < 600 && session.Step()) ++out.frames;
    out.shown = session.menuShown();
    out.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return out;
}

std::optional<Launch> first;

void BM_LaunchToMainMenu(benchmark::State& state) {
  if (!first) first = LaunchToMenu();
  if (!first->shown) return state.SkipWithError("the main menu did not show");
  std::vector<double> times;
  for (auto _ : state) {
    const Launch again = LaunchToMenu();
    if (!again.shown) return state.SkipWithError("the main menu did not show");
    times.push_back(again.milliseconds);
  }
  std::sort(times.begin(), times.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["first_ms"] = first->milliseconds;
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["frames"] = first->frames;
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LaunchToMainMenu)->Iterations(10)->Unit(benchmark::kMillisecond);

// What the first launch of a process pays that later ones find ready: the track's piece sets read
// from their texts.
void BM_ParseTrackPieceSets(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<std::pair<std::string, std::string>> texts;
  for (const std::string& path : LoadTrackPieceIndex())
    if (std::optional<std::string> text = engine::Resources::LoadText(path)) texts.emplace_back(path, *text);
  std::size_t pieces = 0;
  for (auto _ : state) {
    pieces = 0;
    for (const auto& [path, text] : texts)
      if (const std::optional<TrackPieceSet> set = ParseTrackPieceSet(text, path)) pieces += set->pieces.size();
  }
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_ParseTrackPieceSets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
