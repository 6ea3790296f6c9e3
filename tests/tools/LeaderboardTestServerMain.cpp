// Test tools: the stand-in leaderboard service as a program, to point the game at by hand:
//   leaderboard_test_server PORT [PLAYERS]   then   runner --leaderboard http://127.0.0.1:PORT
// PLAYERS stand-in players (at most 100) fill every week's board, so the rank screen has rows.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/LeaderboardService.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: leaderboard_test_server PORT [PLAYERS]   (0: any free port)\n");
    return 2;
  }
  char* end = nullptr;
  const long port = std::strtol(argv[1], &end, 10);
  if (*end != '\0' || port < 0 || port > 65535) {
    std::fprintf(stderr, "leaderboard_test_server: PORT is a number from 0 to 65535, not '%s'\n", argv[1]);
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  long players = 0;
  if (argc == 3) {
    players = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || players < 0 || players > 100) {
      std::fprintf(stderr, "leaderboard_test_server: PLAYERS is a number from 0 to 100, not '%s'\n", argv[2]);
      return 2;
    }
  }
  testsupport::LeaderboardService service(static_cast<int>(port));
  service.AddStandIns(static_cast<int>(players));
  if (!service.listening()) {
    std::fprintf(stderr, "leaderboard_test_server: cannot listen on 127.0.0.1:%ld\n", port);
    return 1;
  }
  std::printf("leaderboard service at %s (commands at %s/<Command>); Ctrl-C stops it\n", service.url().c_str(),
              service.url().c_str());
  std::fflush(stdout);
  std::size_t shown = 0;
  while (!stopRequested) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto requests = service.server().Requests();
    // The command and its field names only: the values include the player's device id.
    for (; shown < requests.size(); ++shown) {
      std::string keys;
      for (const auto& k : requests[shown].Keys()) keys += (keys.empty() ? "" : ",") + k;
      std::printf("%s %s [%s]\n", requests[shown].method.c_str(), requests[shown].path.c_str(), keys.c_str());
    }
    std::fflush(stdout);
  }
  std::printf("%zu requests, %zu players\n", shown, service.PlayerCount());
  return 0;
}
