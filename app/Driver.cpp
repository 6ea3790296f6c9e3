// The runner executable's driver: boots the start scene and steps frames at a fixed frame time.
#include "app/Driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/ProfileDump.h"
#include "content/Content.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {
constexpr double kDefaultSeconds = 60.0;

bool ParseInt(std::string_view s, std::int64_t& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::string tmp(s);
  long long v = std::strtoll(tmp.c_str(), &end, 10);
  if (*end != '\0' || v < 0) return false;
  out = v;
  return true;
}

bool ParseDouble(std::string_view s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::string tmp(s);
  double v = std::strtod(tmp.c_str(), &end);
  if (*end != '\0' || !(v >= 0)) return false;
  out = v;
  return true;
}
}  // namespace

std::string DriverUsage() {
  return "usage: runner [options]\n"
         "  --frames N      stop after N frames\n"
         "  --seconds S     stop after S simulated seconds (default 60 when no bound is given)\n"
         "  --data-dir D    keep the save files and preferences in D\n"
         "  --frame-time T  seconds per frame (default 1/60)\n"
         "  --seed N        random seed (default 12345)\n"
         "  --dump-profile  print the saved profile as JSON and exit (writes nothing)\n"
         "  --help          this text\n";
}

std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv, std::string& error) {
  DriverOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) { error = "option " + std::string(a) + " needs a value"; return false; }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--dump-profile") {
      o.dumpProfile = true;
    } else if (a == "--frames") {
      std::int64_t n;
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n)) { error = "--frames takes a whole number, not '" + std::string(v) + "'"; return std::nullopt; }
      o.frames = n;
    } else if (a == "--seconds") {
      double s;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, s)) { error = "--seconds takes a number of seconds, not '" + std::string(v) + "'"; return std::nullopt; }
      o.seconds = s;
    } else if (a == "--frame-time") {
      double s;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, s) || s <= 0 || s > 1) { error = "--frame-time takes seconds in (0, 1], not '" + std::string(v) + "'"; return std::nullopt; }
      o.frameTime = s;
    } else if (a == "--seed") {
      std::int64_t n;
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n)) { error = "--seed takes a whole number, not '" + std::string(v) + "'"; return std::nullopt; }
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) { error = "--data-dir needs a folder"; return std::nullopt; }
      o.dataDir = std::string(v);
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  return o;
}

int RunDriver(int argc, char** argv) {
  std::string error;
  auto parsed = ParseDriverOptions(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "runner: %s\n%s", error.c_str(), DriverUsage().c_str());
    return 2;
  }
  const DriverOptions& o = *parsed;
  if (o.help) {
    std::fputs(DriverUsage().c_str(), stdout);
    return 0;
  }
  if (o.dumpProfile) return DumpProfile(o.dataDir, o.seed);

  engine::RuntimeOptions ro;
  ro.seed = o.seed;
  ro.dataDir = o.dataDir;
  engine::Runtime runtime(ro);
  RegisterContent(runtime.resources);
  runtime.resources.LoadScene(kStartSceneName);

  std::int64_t maxFrames = o.frames.value_or(-1);
  double maxSeconds = o.seconds.value_or(o.frames ? -1.0 : kDefaultSeconds);
  const auto wallStart = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  while ((maxFrames < 0 || frames < maxFrames) && (maxSeconds < 0 || runtime.time.unscaledTime + 1e-9 < maxSeconds)) {
    runtime.Step(o.frameTime);
    ++frames;
  }
  runtime.Quit();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("frames %lld, simulated %.3f s, wall %.3f s\n", static_cast<long long>(frames), runtime.time.unscaledTime,
              wall);
  return 0;
}
