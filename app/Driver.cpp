// The runner executable's driver: the options, then a headless session stepped at a fixed frame
// time until its bound, its script's quit or a failure.
#include "app/Driver.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>

#include "app/ProfileDump.h"
#include "app/SoundLog.h"
#include "app/WindowPlay.h"
#include "engine/Ads.h"
#include "engine/Runtime.h"

namespace {
// Turns the command line into a DriverOptions, then runs one game session with it and maps the
// outcome to an exit status. RunDriver controls the flow: parse, load the script, open a window or
// fall back to headless, build the runtime and the session, boot, step frames, then quit, check
// the save and print. The small parsers below write their result only on success, and a refused
// option ends the parse with a message in `error`. Failures during play are kept in the session
// and read at the end. The constant here bounds a headless run that was given no bound of its own.
constexpr double kDefaultSeconds = 60.0;

// Digits only: no sign, no spaces, and a value the type holds (strtoull would wrap "-1" and
// saturate an over-long number without a word).
bool ParseWhole(std::string_view s, std::uint64_t& out) {
  // An empty text has to be refused here, since the loop would leave it as 0. 2^64 - 1 has 20
  // digits, so a longer text is refused, leading zeros included.
  if (s.empty() || s.size() > 20) return false;
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying, so v never wraps. With v = 1844674407370955161 a last digit 5
    // gives the limit 1844674407370955161 and passes; a 6 lowers the limit to ...160 and is
    // refused.
    if (v > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
    v = v * 10 + digit;
  }
  out = v;
  return true;
}

bool ParseInt(std::string_view s, std::int64_t& out) {
  std::uint64_t v = 0;
  // The upper half of the unsigned range would turn negative in the cast below, so it is refused
  // first; 9223372036854775807 is the largest value taken.
  if (!ParseWhole(s, v) || v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
  out = static_cast<std::int64_t>(v);
  return true;
}

// A finite number from 0 up; "inf", "nan" and numbers past a double's range are not one.
bool ParseDouble(std::string_view s, double& out) {
  // strtod itself skips leading spaces and takes a sign, "inf" and "nan"; asking for a digit or a
  // point first keeps those out.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.')) return false;
  char* end = nullptr;
  // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
  std::string tmp(s);
  errno = 0;
  const double v = std::strtod(tmp.c_str(), &end);
  // A leftover character refuses texts such as "5s". A lone "." converts nothing, leaves `end` at
  // the point and is refused by the same test.
  if (*end != '\0' || errno == ERANGE || !std::isfinite(v) || !(v >= 0)) return false;
  out = v;
  return true;
}

// Formats a number for the messages with at most six significant digits: 1/60 shows as 0.0166667.
std::string Shown(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}
}  // namespace

// The defaults and ranges in this text are written out by hand. A change to DriverOptions,
// kDefaultSeconds or a range check in ParseDriverOptions has to be repeated here.
std::string DriverUsage() {
  return std::string(
             "usage: runner [options]\n"
             "  --frames N      stop after N frames (at most a year of simulated time)\n"
             "  --seconds S     stop after S simulated seconds, at most a year (default 60 when no bound is given)\n"
             "  --script FILE   feed the run the timed input of FILE (see below)\n"
             "  --autoplay      a bot plays: reads the track ahead, swipes, starts the next run after a game over\n"
             "                  (the default when no script and no bound are given: 60 s of it)\n"
             "  --runs N        autoplay N runs to their game over, then stop (N at least 1; no 60 s default)\n"
             "  --save-me WHAT  autoplay's answer to the save-me offer: never (default), keys (pays the\n"
             "                  price when the profile holds it) or video (watches the offer's video when one is\n"
             "                  offered; see --ads)\n"
             "  --ads WHAT      the advert plugin: none (default: no advert is ever ready, a video ask shows the\n"
             "                  network-error banner) or fake (videos are ready and end after 3 simulated seconds)\n"
             "  --race          every start is a race against two stand-in opponents on the race track,\n"
             "                  to its finish and the race's result screen (with autoplay or a script)\n"
             "  --data-dir D    keep the save files and preferences in D\n"
             "  --leaderboard URL  the weekly leaderboard service (http:// or https://); command C goes to\n"
             "                  URL/C. None is bundled: without one every leaderboard request fails\n"
             "  --frame-time T  seconds per frame, 0.0001 to 1 (default 1/60; a window measures its frames\n"
             "                  unless it is given)\n"
             "  --seed N        random seed, 0 to 2^64 - 1 (default 12345)\n"
             "  --screens       print a line each time the top screen or popup changes\n"
             "  --ui-dump       print the top screen's (or popup's) widget tree at the end\n"
             "  --sounds        print a line per sound played at the end: sound NAME COUNT (music and\n"
             "                  jingles included)\n"
             "  --dump-profile  print the saved profile as JSON and exit (writes nothing)\n"
             "  --window        play in a window (the default when a display is there); none is a failure\n"
             "  --headless      never open a window (the default without a display)\n"
             "  --window-size WxH  the window's size in pixels (default 540x960; 64 to 8192 each)\n"
             "  --fullscreen    the window fills the screen\n"
             "  --help          this text\n") +
         ScriptFormatHelp() +
         "exit status: 0 done, 1 the game could not boot or run or save the profile (message on stderr),\n"
         "  2 bad option or script\n";
}

// Reads the arguments from left to right and stops at the first bad one. A repeated option
// overwrites its earlier value. Rules that involve several options wait until after the loop,
// because the options may come in any order. `--help` does not cut the parse short: a bad option
// after it is still an error.
std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv, std::string& error) {
  DriverOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Steps `i` onto the next argument, so the loop does not read the value as an option. Whatever
    // stands there is taken, even a text that starts with dashes; the option's own check decides
    // whether it fits.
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
      if (!ParseDouble(v, s) || s > kLongestSeconds) {
        error = "--seconds takes a number of seconds up to " + Shown(kLongestSeconds) + " (a year), not '" +
                std::string(v) + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--frame-time") {
      double s;
      if (!value(v)) return std::nullopt;
      // The lower bound also keeps out 0, with which simulated time would stand still and a bound
      // in seconds would never be reached.
      if (!ParseDouble(v, s) || s < kShortestFrameTime || s > kLongestFrameTime) {
        error = "--frame-time takes seconds from " + Shown(kShortestFrameTime) + " to " + Shown(kLongestFrameTime) +
                ", not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.frameTime = s;
      // Kept apart from the value, because a given 1/60 could not be told from the default, and a
      // window measures its frames unless the time was given.
      o.frameTimeGiven = true;
    } else if (a == "--seed") {
      std::uint64_t n;
      if (!value(v)) return std::nullopt;
      if (!ParseWhole(v, n)) {
        error = "--seed takes a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--screens") {
      o.screens = true;
    } else if (a == "--ui-dump") {
      o.uiDump = true;
    } else if (a == "--sounds") {
      o.sounds = true;
    } else if (a == "--window" || a == "--headless") {
      const auto asked = a == "--window" ? DriverOptions::Display::Window : DriverOptions::Display::Headless;
      // Repeating the same choice is accepted; the opposite one is refused, whichever came first.
      if (o.display != DriverOptions::Display::Auto && o.display != asked) {
        error = "--window and --headless exclude each other";
        return std::nullopt;
      }
      o.display = asked;
    } else if (a == "--fullscreen") {
      o.fullScreen = true;
    } else if (a == "--window-size") {
      if (!value(v)) return std::nullopt;
      const std::size_t x = v.find('x');
      std::int64_t w = 0, h = 0;
      // The missing 'x' is tested first, as the substr calls rely on its position. "540x960"
      // splits into 540 and 960; in "540x960x2" the second part is "960x2", which ParseInt
      // refuses.
      if (x == std::string_view::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        error = "--window-size takes WIDTHxHEIGHT in pixels, 64 to 8192 each, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else if (a == "--race") {
      o.race = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--runs") {
      std::int64_t n;
      if (!value(v)) return std::nullopt;
      // Zero is refused because runs == 0 means no bound of runs in RunDriver. The upper limit
      // keeps the value within an int for the cast below.
      if (!ParseInt(v, n) || n < 1 || n > 1000000) {
        error = "--runs takes a whole number of runs from 1, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.runs = static_cast<int>(n);
      // Set here, autoplay counts as asked for: autoplayImplied stays false and the bot plays in a
      // window too.
      o.autoplay = true;
    } else if (a == "--save-me") {
      if (!value(v)) return std::nullopt;
      if (v == "never") {
        o.saveMe = SaveMeChoice::Never;
      } else if (v == "keys") {
        o.saveMe = SaveMeChoice::Keys;
      } else if (v == "video") {
        o.saveMe = SaveMeChoice::Video;
      } else {
        error = "--save-me takes never, keys or video, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      // This turns the bot on but sets no bound, so a headless run with `--save-me keys` alone
      // still stops after the default 60 seconds.
      o.autoplay = true;
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      if (v != "none" && v != "fake") {
        error = "--ads takes none or fake, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.ads = std::string(v);
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) { error = "--script needs a file"; return std::nullopt; }
      o.scriptPath = std::string(v);
    } else if (a == "--leaderboard") {
      if (!value(v)) return std::nullopt;
      const std::size_t scheme = v.starts_with("https://") ? 8 : v.starts_with("http://") ? 7 : 0;
      // Commands are appended to the address as a path, so a query or fragment in it would swallow
      // them.
      if (scheme == 0 || v.size() <= scheme ||
          v.find_first_of(" \t\r\n?#") != std::string_view::npos) {
        error = "--leaderboard takes an http:// or https:// address without query, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.leaderboardUrl = std::string(v);
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) { error = "--data-dir needs a folder"; return std::nullopt; }
      o.dataDir = std::string(v);
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  // A bound of frames past a year of simulated time can never be reached either.
  if (o.frames && static_cast<double>(*o.frames) * o.frameTime > kLongestSeconds * (1 + 1e-12)) {
    // The bound above has a relative slack of 1e-12, so a count that comes to exactly the limit is
    // not refused because its product rounded up.
    error = "--frames " + std::to_string(*o.frames) + " is more than a year of simulated time at " + Shown(o.frameTime) +
            " s a frame";
    return std::nullopt;
  }
  // `--runs` and `--save-me` have set autoplay by now, so this one test covers them wherever they
  // stood on the command line.
  if (o.autoplay && !o.scriptPath.empty()) {
    error = "--script and autoplay (--autoplay, --runs, --save-me) both play the finger: choose one";
    return std::nullopt;
  }
  // Started bare, the runner shows the game played.
  if (o.scriptPath.empty() && !o.frames && !o.seconds && !o.autoplay) o.autoplay = o.autoplayImplied = true;
  return o;
}

// For 3600 frames, 60 simulated seconds and 2 wall seconds this gives "frames 3600, simulated
// 60.000 s, wall 2.000 s, 30.0x real time".
std::string SummaryLine(std::int64_t frames, double simulatedSeconds, double wallSeconds) {
  char line[160];
  int n = std::snprintf(line, sizeof line, "frames %lld, simulated %.3f s, wall %.3f s", static_cast<long long>(frames),
                        simulatedSeconds, wallSeconds);
  // The factor is appended at offset n, where the first part ended. A zero wall time or a quotient
  // too large for a double leaves it out.
  if (wallSeconds > 0 && std::isfinite(simulatedSeconds / wallSeconds))
    std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), ", %.1fx real time", simulatedSeconds / wallSeconds);
  return line;
}

// Returns 2 for a bad option or script, before any window or runtime exists, and 1 for a window
// that was asked for and did not open or for a failed session.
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
  // Returns before the script, window and runtime are set up, so of the other options just the
  // data folder and the seed matter here.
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

  // A window when one is asked for, or by default when a display is there.
  std::unique_ptr<engine::window::Window> window;
  if (o.display == DriverOptions::Display::Window ||
      (o.display == DriverOptions::Display::Auto && engine::window::Window::DisplayAvailable())) {
    engine::window::WindowOptions wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    wo.fullScreen = o.fullScreen;
    window = engine::window::Window::Open(wo, error);
    if (!window) {
      // A window that was asked for must open. In Auto mode the failure is just reported and
      // `window` stays null, so the rest of the function treats the run as headless, with the bot
      // and the 60-second default.
      if (o.display == DriverOptions::Display::Window) {
        std::fprintf(stderr, "runner: no window: %s\n", error.c_str());
        return 1;
      }
      std::fprintf(stderr, "runner: no window (%s); playing headless\n", error.c_str());
    }
  }

  engine::RuntimeOptions ro;
  ro.seed = o.seed;
  ro.dataDir = o.dataDir;
  // Locals are destroyed in reverse order: the session, which keeps a reference to the runtime,
  // goes first, then the runtime, then the window. Keep the declarations in this order.
  engine::Runtime runtime(ro);
  if (!o.leaderboardUrl.empty()) runtime.SetSetting("LeaderboardUrl", o.leaderboardUrl);
  // Both settings are made before session.Boot() loads the start scene, so they are in place when
  // the game's code first runs.
  runtime.SetSetting(engine::ads_settings::Plugin, o.ads);
  DriverSession session(runtime, o.frameTime, std::move(script), stdout);
  session.SetRace(o.race);
  if (o.screens) session.SetScreenLog(stdout);
  // In a window the person in front of it plays, unless the bot was asked for.
  const bool autoplay = o.autoplay && !(window && o.autoplayImplied);
  if (autoplay) {
    AutoplayOptions options;
    options.runs = o.runs;
    options.saveMe = o.saveMe;
    options.seed = o.seed;
    session.EnableAutoplay(options);
  }
  // Taken before Boot, so the wall time and the real-time factor include booting. A steady clock
  // does not jump when the system time is changed.
  const auto wallStart = std::chrono::steady_clock::now();
  // When booting fails, the whole block is skipped; the closing line and the failure message are
  // still printed.
  if (session.Boot()) {
    // Below zero means no bound. 0 is a real bound: the headless loop then runs no frame.
    const std::int64_t maxFrames = o.frames.value_or(-1);
    // A count of runs is a bound of its own; a window plays on until it is closed.
    const bool unbounded = !o.frames && o.runs == 0 && !window;
    // Headless, a script without a bound gets 60 s; `--runs 3` or `--frames 600` gives -1, no time
    // bound; `--seconds 5` gives 5 in every case.
    const double maxSeconds = o.seconds.value_or(unbounded ? kDefaultSeconds : -1.0);
    if (window) {
      WindowPlay play(runtime, session, *window);
      if (o.frameTimeGiven) play.FixFrameTime(o.frameTime);
      play.Play(maxFrames, maxSeconds);
    } else {
      // Both bounds are tested before Step runs a frame. The 1e-9 absorbs rounding in the summed
      // clock: 3600 frames of 1/60 s may add up to a hair under 60, and one frame too many would
      // run.
      while ((maxFrames < 0 || session.frames() < maxFrames) &&
             (maxSeconds < 0 || runtime.time.unscaledTime + 1e-9 < maxSeconds) && session.Step()) {
      }
    }
    // Printed before Quit, so the tree shows the screen as the last frame left it.
    if (o.uiDump) session.PrintWidgetTree(stdout);
    runtime.Quit();
    // Comes after Quit, so that a save made while quitting is judged too, and before failed() is
    // read below, so that a lost save changes the exit status.
    session.CheckProfileSaved();
    session.PrintSummary(stdout);
    if (o.sounds) PrintPlayedSounds(stdout);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("%s\n", SummaryLine(session.frames(), runtime.time.unscaledTime, wall).c_str());
  if (session.failed()) {
    std::fprintf(stderr, "runner: %s\n", session.failure().c_str());
    return 1;
  }
  return 0;
}
