// The runner executable's driver: options, the headless session (boot, scripted frames, checks,
// progress and summary) and the frame loop.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/Script.h"

namespace engine {
class ResourceStore;
class Runtime;
}  // namespace engine

// The screens the drivers wait on and press through, by the names the game gives them.
inline constexpr const char* kMainMenuScreen = "FrontUI";
inline constexpr const char* kGameOverScreen = "EndlessGameoverUI";
inline constexpr const char* kHeadsUpDisplayScreen = "IngameUI";
inline constexpr const char* kRaceDisplayScreen = "MatchIngameUI";
inline constexpr const char* kRaceResultScreen = "MatchGameoverUI";

struct DriverOptions {
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string dataDir;
  // The leaderboard service's base address (the setting "LeaderboardUrl"); empty: none.
  std::string leaderboardUrl;
  double frameTime = 1.0 / 60.0;
  // Given on the command line: a window then keeps it fixed instead of measuring frames.
  bool frameTimeGiven = false;
  std::uint64_t seed = 12345;
  bool help = false;
  bool dumpProfile = false;
  std::string scriptPath;
  // The bot plays: asked for, or implied by --runs or --save-me, or by no script and no bound.
  bool autoplay = false;
  int runs = 0;
  SaveMeChoice saveMe = SaveMeChoice::Never;
  // The advert plugin: "none" (never ready) or "fake".
  std::string ads = "none";
  // Every start is a race against the stand-in match's two opponents.
  bool race = false;
  // A line per change of the top screen or popup, and the top one's widget tree at the end.
  bool screens = false;
  bool uiDump = false;
  // A line per sound played, `sound NAME COUNT`, at the end.
  bool sounds = false;
  // Autoplay came only from the bare command line (no script, no bound): a window leaves the
  // playing to the person in front of it instead.
  bool autoplayImplied = false;
  // A window when a display is there (Auto), always (Window: none is a failure), or never.
  enum class Display : std::uint8_t { Auto, Window, Headless };
  Display display = Display::Auto;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullScreen = false;
};

// Parses the command line; on a bad option returns none and fills `error`.
std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv, std::string& error);
std::string DriverUsage();
int RunDriver(int argc, char** argv);
// The closing line: frames, simulated and wall seconds, and how many times faster than real time
// the frames ran (left out when the wall clock saw no time pass).
std::string SummaryLine(std::int64_t frames, double simulatedSeconds, double wallSeconds);

// What the run shows at a moment: the phase and the current run's figures.
struct RunReport {
  const char* phase = "loading";
  int meters = 0;
  float speed = 0;
  int coins = 0;
  int score = 0;
  // What ended the last run; none while it goes on.
  const char* cause = nullptr;
};
RunReport CurrentRunReport();

// One headless session in a runtime: the content booted into the start scene, then frames with
// the script's input or the autoplay bot's. It ends on the script's quit, when the bot has played
// its runs, or on a failure it can name (a scene that is missing or never loads, a main menu or
// heads-up display that does not show, a button to press that is not there, a screen waited for
// that does not come, a fault the bot ran into).
class DriverSession {
 public:
  using ContentRegistrar = std::function<void(engine::ResourceStore&)>;

  // Progress lines go to `progress` every 10 simulated seconds (none when null).
  DriverSession(engine::Runtime& runtime, double frameTime, Script script = {}, std::FILE* progress = nullptr,
                ContentRegistrar registrar = {});

  // Registers the content, checks the track piece sets and loads the start scene; false when a
  // scene is missing or a set is missing, damaged or empty (a run would go on for ever on a
  // plain track).
  bool Boot();
  // After the last frame: a profile whose last save wrote nothing fails the session, though the
  // play went on; what the session changed is not on disk (the older copies are).
  void CheckProfileSaved();
  // Lets the bot play from the next frame on; its finished runs print to the progress stream.
  void EnableAutoplay(const AutoplayOptions& options);
  const Autoplayer* autoplay() const { return autoplay_.get(); }
  // Presses the main menu's endless start (or the game-over screen's replay, which does the same)
  // when one of them shows; false while neither does. In race mode the start is a race's, and the
  // race's result screen takes the game-over screen's place.
  bool StartWhenShown();
  void SetRace(bool race) { race_ = race; }
  bool race() const { return race_; }
  // The screen a finished run ends on.
  const char* ResultScreen() const { return race_ ? kRaceResultScreen : kGameOverScreen; }
  // One frame: the script's input, the frame, the checks. False once the session has ended.
  bool Step();
  // A window measures each frame's length; headless it stays as made.
  void SetFrameTime(double seconds) { frameTime_ = seconds; }
  // The application leaves (true) or comes back (false): its focus and pause notices.
  void SwitchAway(bool away);
  // After each frame, a line to `out` whenever the top screen or popup has changed (none when null).
  void SetScreenLog(std::FILE* out) { screenLog_ = out; }
  // The top screen's or popup's widget tree, headed by its name.
  void PrintWidgetTree(std::FILE* out) const;

  bool ended() const { return quit_ || failed(); }
  bool quit() const { return quit_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  std::int64_t frames() const { return frames_; }
  bool menuShown() const { return menuShown_; }
  void PrintSummary(std::FILE* out) const;

  // Simulated seconds the game scene may take to load, and the main menu to show after it.
  static constexpr double kLoadTimeout = 10;
  static constexpr double kMenuTimeout = 5;
  static constexpr double kProgressEvery = 10;
  // Simulated seconds a wait-screen holds the script before the session gives up.
  static constexpr double kWaitScreenTimeout = 30;

 private:
  bool HandleCommand(const ScriptCommand& command);
  void PressButton(const ScriptCommand& command);
  void TypeText(const ScriptCommand& command);
  bool WaitForScreen(const ScriptCommand& command);
  void LogScreenChange();
  bool PressEndlessStart();
  bool PressRaceStart();
  // The display a start must bring up; a failure names its template.
  void ExpectDisplay(const char* display);
  void CheckBoot();
  void CheckTrackData();
  void Fail(std::string message) {
    if (failure_.empty()) failure_ = std::move(message);
  }

  engine::Runtime& runtime_;
  double frameTime_;
  ScriptPlayer player_;
  ScriptPlayer::CommandHandler handler_;
  std::FILE* progress_;
  ContentRegistrar registrar_;
  std::unique_ptr<Autoplayer> autoplay_;
  std::int64_t frames_ = 0;
  double loadedAt_ = -1;
  bool menuShown_ = false;
  bool quit_ = false;
  bool race_ = false;
  double nextProgress_ = kProgressEvery;
  // When the wait-screen being held began; below zero while none is.
  double waitingSince_ = -1;
  std::FILE* screenLog_ = nullptr;
  std::string loggedScreen_;
  bool loggedPopup_ = false;
  std::string failure_;
};
