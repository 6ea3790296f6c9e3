// Benchmark: saving the profile (two slot files) and a launch's load of it, with and without the
// design tables the launch reads first, for a profile with a full leaderboard and rewards waiting.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "profile/Achievements.h"
#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "profile/Chest.h"
#include "profile/DailyLandingAwards.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "profile/TasksData.h"
#include "profile/Upgrades.h"

namespace {

// Times saving a filled profile, and starting a runtime on a folder that already holds one. Each
// benchmark declares its BenchFolder before any runtime, so the runtime is destroyed first and the
// folder is removed after it. The process id in the name keeps parallel processes apart; within
// one process the name repeats, so the constructor wipes leftovers and two of these must not be
// alive together.
class BenchFolder {
 public:
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() / ("runner-bench-profile-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    // The error_code overload reports a failed removal instead of throwing, which a destructor
    // must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A second runtime started on the same folder finds the files the first one saved there;
// BM_ProfileLoad depends on that.
std::unique_ptr<engine::Runtime> StartRuntime(const std::filesystem::path& folder) {
  engine::RuntimeOptions options;
  options.dataDir = folder;
  return std::make_unique<engine::Runtime>(options);
}

// In the launch's order.
void LoadTables() {
  TasksData::LoadFiles();
  Achievements::LoadFile();
  Upgrades::LoadFile();
  Characters::LoadFile();
  Chest::LoadFile();
  CharacterThemes::LoadFile();
  DailyLandingAwards::LoadFile();
  Helmets::Load();
}

// A long-time player: a full board pulled, rewards waiting, values everywhere.
void FillProfile(GameDataInfo& profile) {
  profile.amountOfCoins(123456);
  profile.amountOfKeys(321);
  profile.highestScore(987654);
  profile.numberOfRuns(4000);
  profile.tutorialCompleted(true);
  auto rows = std::make_shared<std::vector<PlayerInfo>>();
  // The bound is inclusive, so this makes 101 rows, ranks 0 to 100, with scores falling from
  // 900000 to 899900.
  for (int rank = 0; rank <= 100; ++rank)
    rows->push_back({"Player" + std::to_string(100000 + rank), rank, 900000 - rank, "DE"});
  profile.PendingTopRun(TopRunListAdapter(rows));
  std::vector<CelebrationReward> rewards(10);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    rewards[i].CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    rewards[i].rewardType = CelebrationRewardType::character;
    // The index is added so that the ten rewards have distinct Uids.
    rewards[i].Uid = 638000000000000000 + static_cast<std::int64_t>(i);
  }
  profile.pendingRewards(rewards);
  for (int character = 0; character < 9; ++character) {
    profile.SetLastSelectedTheme(static_cast<Characters::CharacterType>(character), 1);
  }
}

void BM_ProfileSave(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  BenchFolder folder;
  auto runtime = StartRuntime(folder.path());
  LoadTables();
  GameDataInfo& profile = GameDataInfo::Instance();
  FillProfile(profile);
  for (auto _ : state) {
    // The amount changes on each pass, so no save repeats the data of the one before.
    profile.amountOfCoins(profile.amountOfCoins() + 1);
    profile.Save();
  }
  state.counters["payload_bytes"] = static_cast<double>(profile.BuildPayload().size());
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// Argument 1: the design tables are read first, as at launch.
void BM_ProfileLoad(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const bool withTables = state.range(0) != 0;
  BenchFolder folder;
  {
    // This runtime lives only in the inner block: it writes the profile and is gone before the
    // timed loop starts its own on the same folder.
    auto runtime = StartRuntime(folder.path());
    LoadTables();
    FillProfile(GameDataInfo::Instance());
    GameDataInfo::Instance().Save();
  }
  for (auto _ : state) {
    auto runtime = StartRuntime(folder.path());
    if (withTables) LoadTables();
    // Reading a value through Instance is the loop's only explicit use of the profile, and
    // DoNotOptimize keeps the compiler from discarding the result.
    benchmark::DoNotOptimize(GameDataInfo::Instance().amountOfCoins());
    state.PauseTiming();
    // Destroyed by hand while the clock is paused; left to the end of the scope, the teardown
    // would be counted as part of the load.
    runtime.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProfileLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
