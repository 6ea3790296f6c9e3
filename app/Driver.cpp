// The runner executable's driver: the options, then a headless session stepped at a fixed frame
// time until its bound, its script's quit or a failure.
#include "app/Driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/ProfileDump.h"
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
  return std::string(
             "usage: runner [options]\n"
             "  --frames N      stop after N frames\n"
             "  --seconds S     stop after S simulated seconds (default 60 when no bound is given)\n"
             "  --script FILE   feed the run the timed input of FILE (see below)\n"
             "  --autoplay      a bot plays: reads the track ahead, swipes, starts the next run after a game over\n"
             "                  (the default when no script and no bound are given: 60 s of it)\n"
             "  --runs N        autoplay N runs to their game over, then stop (N at least 1; no 60 s default)\n"
             "  --save-me WHAT  autoplay's answer to the save-me offer: never (default) or keys (pays the\n"
             "                  price when the profile holds it)\n"
             "  --race          every start is a race against two stand-in opponents on the race track,\n"
             "                  to its finish and the race's result screen (with autoplay or a script)\n"
             "  --data-dir D    keep the save files and preferences in D\n"
             "  --frame-time T  seconds per frame (default 1/60)\n"
             "  --seed N        random seed (default 12345)\n"
             "  --screens       print a line each time the top screen or popup changes\n"
             "  --ui-dump       print the top screen's (or popup's) widget tree at the end\n"
             "  --dump-profile  print the saved profile as JSON and exit (writes nothing)\n"
             "  --help          this text\n") +
         ScriptFormatHelp() +
         "exit status: 0 done, 1 the game could not boot or run (message on stderr), 2 bad option or script\n";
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
    } else if (a == "--screens") {
      o.screens = true;
    } else if (a == "--ui-dump") {
      o.uiDump = true;
    } else if (a == "--race") {
      o.race = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--runs") {
      std::int64_t n;
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, n) || n < 1 || n > 1000000) {
        error = "--runs takes a whole number of runs from 1, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.runs = static_cast<int>(n);
      o.autoplay = true;
    } else if (a == "--save-me") {
      if (!value(v)) return std::nullopt;
      if (v == "never") {
        o.saveMe = SaveMeChoice::Never;
      } else if (v == "keys") {
        o.saveMe = SaveMeChoice::Keys;
      } else {
        error = "--save-me takes never or keys, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.autoplay = true;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) { error = "--script needs a file"; return std::nullopt; }
      o.scriptPath = std::string(v);
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) { error = "--data-dir needs a folder"; return std::nullopt; }
      o.dataDir = std::string(v);
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  if (o.autoplay && !o.scriptPath.empty()) {
    error = "--script and autoplay (--autoplay, --runs, --save-me) both play the finger: choose one";
    return std::nullopt;
  }
  // Started bare, the runner shows the game played.
  if (o.scriptPath.empty() && !o.frames && !o.seconds) o.autoplay = true;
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

  Script script;
  if (!o.scriptPath.empty()) {
    std::optional<Script> loaded = LoadScript(o.scriptPath, o.frameTime, error);
    if (!loaded) {
      std::fprintf(stderr, "runner: %s\n", error.c_str());
      return 2;
    }
    script = std::move(*loaded);
  }

  engine::RuntimeOptions ro;
  ro.seed = o.seed;
  ro.dataDir = o.dataDir;
  engine::Runtime runtime(ro);
  DriverSession session(runtime, o.frameTime, std::move(script), stdout);
  session.SetRace(o.race);
  if (o.screens) session.SetScreenLog(stdout);
  if (o.autoplay) {
    AutoplayOptions autoplay;
    autoplay.runs = o.runs;
    autoplay.saveMe = o.saveMe;
    autoplay.seed = o.seed;
    session.EnableAutoplay(autoplay);
  }
  const auto wallStart = std::chrono::steady_clock::now();
  if (session.Boot()) {
    const std::int64_t maxFrames = o.frames.value_or(-1);
    // A count of runs is a bound of its own.
    const bool unbounded = !o.frames && o.runs == 0;
    const double maxSeconds = o.seconds.value_or(unbounded ? kDefaultSeconds : -1.0);
    while ((maxFrames < 0 || session.frames() < maxFrames) &&
           (maxSeconds < 0 || runtime.time.unscaledTime + 1e-9 < maxSeconds) && session.Step()) {
    }
    if (o.uiDump) session.PrintWidgetTree(stdout);
    runtime.Quit();
    session.PrintSummary(stdout);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("frames %lld, simulated %.3f s, wall %.3f s\n", static_cast<long long>(session.frames()),
              runtime.time.unscaledTime, wall);
  if (session.failed()) {
    std::fprintf(stderr, "runner: %s\n", session.failure().c_str());
    return 1;
  }
  return 0;
}
