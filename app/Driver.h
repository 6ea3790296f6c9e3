// The runner executable's driver: options, the runtime, the start scene and the frame loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DriverOptions {
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string dataDir;
  double frameTime = 1.0 / 60.0;
  std::uint64_t seed = 12345;
  bool help = false;
  bool dumpProfile = false;
};

// Parses the command line; on a bad option returns none and fills `error`.
std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv, std::string& error);
std::string DriverUsage();
int RunDriver(int argc, char** argv);
