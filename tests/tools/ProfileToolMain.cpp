// Test tools: prepares a player's profile in a data folder, so that a scripted session can start
// from a returning player (past the tutorial, with savings, a chest to open, an achievement to
// claim) without playing for them:
//   profile_tool DATA_DIR [--coins N] [--keys N] [--tutorial-done] [--silver-chests N]
//                         [--complete-achievement I]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GlobalInit.h"
#include "engine/Runtime.h"
#include "profile/Achievements.h"
#include "profile/GameDataInfo.h"
#include "support/ReturningPlayer.h"

namespace {

// Turns command-line options into changes to the profile kept in a data folder. The folder,
// runtime and design tables are set up first, then the options are gathered in a ReturningPlayer,
// which is applied to the profile and saved. Exit status 2 means bad arguments, 1 a folder or save
// problem.
int Usage() {
  std::fprintf(stderr,
               "usage: profile_tool DATA_DIR [--coins N] [--keys N] [--tutorial-done] [--silver-chests N]\n"
               "                    [--complete-achievement I]   (I from 0 to %d)\n",
               Achievements::NUMBER_OF_ACHIEVEMENTS - 1);
  return 2;
}

// True only if the whole text is a number within the limits: "12x" and an empty text fail. An
// overflowing number is clamped by strtol and then fails the range check, as the limits passed
// here are far below the clamp.
bool Number(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return Usage();
  const std::filesystem::path dataDir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // This check decides, not ec, so a folder that already exists is fine.
  if (!std::filesystem::is_directory(dataDir)) {
    std::fprintf(stderr, "profile_tool: '%s' is not a folder\n", argv[1]);
    return 1;
  }
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  // Must come before ApplyTo, which looks up the achievement's aim in these tables.
  GlobalInit::LoadTables();
  testsupport::ReturningPlayer player;
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    long n = 0;
    if (option == "--tutorial-done") {
      player.tutorialDone = true;
      continue;
    }
    // Options from here on take a value, consumed by the ++i below. A repeated option keeps its
    // last value.
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (option == "--coins" && Number(value, 0, 1'000'000'000, n)) {
      // 0 is a real amount here and empties the savings; leaving the option out keeps -1, which
      // changes nothing.
      player.coins = static_cast<std::int32_t>(n);
    } else if (option == "--keys" && Number(value, 0, 1'000'000'000, n)) {
      player.keys = static_cast<std::int32_t>(n);
    } else if (option == "--silver-chests" && Number(value, 0, 100, n)) {
      player.silverChests = static_cast<std::int32_t>(n);
    } else if (option == "--complete-achievement" && Number(value, 0, Achievements::NUMBER_OF_ACHIEVEMENTS - 1, n)) {
      player.completedAchievement = static_cast<int>(n);
    } else {
      std::fprintf(stderr, "profile_tool: bad option or value: %s %s\n", std::string(option).c_str(), value);
      return Usage();
    }
  }
  // Reached only once every option has parsed, so a bad one late in the line leaves no
  // half-applied profile.
  GameDataInfo& profile = GameDataInfo::Instance();
  player.ApplyTo(profile);
  profile.Save();
  bool saved = false;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec))
    saved = saved || entry.path().filename().string().starts_with("playerdata");
  if (!saved) {
    std::fprintf(stderr, "profile_tool: the profile could not be saved in '%s'\n", argv[1]);
    return 1;
  }
  return 0;
}
