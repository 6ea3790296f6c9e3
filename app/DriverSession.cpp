// The runner executable: the headless session: boot checks, the script's commands (start, press,
// type, wait-screen, focus, quit), the screen log, the progress lines and the run summary.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/RaceMatch.h"
#include "app/ScreenInspector.h"
#include "content/Content.h"
#include "content/ScreenTemplates.h"
#include "content/TrackData.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/LoadScene.h"
#include "core/SaveMeManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"
#include "profile/FileUtil.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/FreeViewBox.h"

namespace {

// Runs one game session on the runtime, frame by frame. Boot cleans up, registers the content,
// checks the track data and loads the start scene; Step then feeds the script and the bot, runs a
// frame and watches the boot, the screen and the progress. Script commands come back through
// handler_ to HandleCommand, whose result says whether the command is done or held. A problem
// found on the way goes to Fail, which keeps the first message and so ends the session. Once the
// frames are over, the caller checks the saved profile and prints the summary.
constexpr const char* kMainMenu = kMainMenuScreen;
constexpr const char* kHeadsUpDisplay = kHeadsUpDisplayScreen;

// A failed command's message starts with its line.
std::string Where(const ScriptCommand& command) { return "line " + std::to_string(command.line) + ": "; }

// Looked up afresh at each use and null while no controller exists, so callers test it unless an
// earlier check in the same call has done so.
UIScreenController* Screens() { return UIScreenController::Instance(); }

// The order decides where states overlap: the menu comes before death, and death before the modes
// of movement. "intro" is what remains when none applies.
const char* PhaseOf(const Game* game) {
  if (!game) return LoadScene::finished ? "starting" : "loading";
  if (game->IsInTopMenu.Value()) return "menu";
  if (game->IsDead()) return "dead";
  if (game->IsInRunningMode()) return "running";
  if (game->IsInFlypackMode()) return "jet pack";
  if (game->IsInSpringJumpMode()) return "spring jump";
  return "intro";
}

// Gives null for None and for a value outside the enum. There is no default case, so compilers can
// warn when a new hit type is not handled. The texts are literals, so a RunReport may keep the
// pointer.
const char* CauseOf(BasePlayer::CriticalHitType hit) {
  switch (hit) {
    case BasePlayer::CriticalHitType::HitObstacle: return "hit an obstacle";
    case BasePlayer::CriticalHitType::DoubleStumble: return "stumbled twice";
    case BasePlayer::CriticalHitType::MovingTrain: return "hit a moving train";
    case BasePlayer::CriticalHitType::FallIntoWater: return "fell into water";
    case BasePlayer::CriticalHitType::None: break;
  }
  return nullptr;
}

}  // namespace

// While no game exists, the report carries just its phase and zero figures. The cause is filled in
// only for a dead player, so a running game reports none.
RunReport CurrentRunReport() {
  RunReport report;
  const Game* game = Game::Instance();
  report.phase = PhaseOf(game);
  if (!game) return report;
  const GameStats& stats = GameStats::Instance();
  report.meters = static_cast<int>(stats.meters);
  report.coins = static_cast<std::int32_t>(stats.coins);
  report.score = stats.score;
  report.speed = game->CurrentSpeed();
  if (game->IsDead()) report.cause = CauseOf(game->HitType());
  return report;
}

// handler_ captures `this`, so the session has to stay where it was built; a moved one would still
// call the old object. An empty registrar falls back to RegisterContent, while a caller may supply
// its own content.
DriverSession::DriverSession(engine::Runtime& runtime, double frameTime, Script script, std::FILE* progress,
                             ContentRegistrar registrar)
    : runtime_(runtime),
      frameTime_(frameTime),
      player_(std::move(script)),
      handler_([this](const ScriptCommand& command) { return HandleCommand(command); }),
      progress_(progress),
      registrar_(registrar ? std::move(registrar) : ContentRegistrar(RegisterContent)) {}

// Steps build on one another: the platform is filled in only where the caller set none, the
// content is registered before the scenes are looked up, and the start scene loads only if no
// check has failed.
bool DriverSession::Boot() {
  // The headless device stands in for a phone, whose game stops when the player switches away.
  if (runtime_.Setting(engine::device_settings::Platform).empty())
    runtime_.SetSetting(engine::device_settings::Platform, "android");
  // A session killed in the middle of a save left its temporaries behind; nothing reads them.
  const std::filesystem::path data = engine::Storage::DataPath();
  Vornu::Common::FileUtil::RemoveStaleTemporaryFiles(GameDataInfo::GetSavePath());
  engine::Storage::RemoveStaleTemporaries(data);
  registrar_(runtime_.resources);
  // The game scene is looked up as well, though only the start scene is loaded here. A missing one
  // is thus named at once instead of after the loading timeout in CheckBoot.
  if (!runtime_.resources.HasScene(kStartSceneName))
    Fail(std::string("no start scene \"") + kStartSceneName + "\" is registered");
  else if (!runtime_.resources.HasScene(kGameSceneName))
    Fail(std::string("no game scene \"") + kGameSceneName + "\" is registered");
  else
    CheckTrackData();
  if (!failed() && !runtime_.resources.LoadScene(kStartSceneName))
    Fail(std::string("the start scene \"") + kStartSceneName + "\" did not load");
  return !failed();
}

// Loads the index and each listed set just to see whether that works; the results are dropped.
// Empty data is detected here, unreadable data through the errors captured in the log.
void DriverSession::CheckTrackData() {
  // The game logs what it cannot read and lays a plain track instead; the session makes the
  // first such message the reason it cannot boot.
  engine::LogCapture logs;
  logs.Silence();
  const std::vector<std::string> sets = LoadTrackPieceIndex(kTrackPieceIndexPath);
  std::string problem;
  // An index that reads well but lists nothing logs no error, so it needs a message of its own.
  // With an error logged, the loop over the entries supplies the reason.
  if (sets.empty() && logs.Count(engine::LogLevel::Error) == 0)
    problem = "The track piece index '" + std::string(kTrackPieceIndexPath) + "' lists no sets.";
  for (const std::string& path : sets) {
    const std::optional<TrackPieceSet> set = LoadTrackPieceSet(path);
    // A set that did not load is left to the logged errors. Of several empty sets, the first is
    // named.
    if (set && set->pieces.empty() && problem.empty()) problem = "The track piece set '" + path + "' holds no pieces.";
  }
  for (const engine::LogEntry& entry : logs.Entries()) {
    if (entry.level != engine::LogLevel::Error) continue;
    // The first logged error replaces a message about empty data, so an unreadable set is reported
    // ahead of an empty one.
    problem = entry.message;
    break;
  }
  if (!problem.empty()) Fail("the track cannot be laid: " + problem);
}

// Does nothing without a profile or when the last save left no error. Because Fail keeps the first
// message, a session that had already failed still reports its earlier reason.
void DriverSession::CheckProfileSaved() {
  const GameDataInfo* profile = GameDataInfo::Existing();
  if (!profile || profile->saveError().empty()) return;
  const std::filesystem::path folder =
      runtime_.dataDir().empty() ? engine::Storage::UserDataPath() : runtime_.dataDir();
  Fail("the profile could not be saved to \"" + folder.string() + "\" (" + profile->saveError() +
       "): what this session changed is lost; the saved copies there are as they were");
}

// A second call replaces the bot, and its run counts start anew.
void DriverSession::EnableAutoplay(const AutoplayOptions& options) {
  autoplay_ = std::make_unique<Autoplayer>(options, progress_);
}

// The order matters: input goes in before the runtime's step so that this frame sees it, and the
// checks come after, so that they judge the frame's result.
bool DriverSession::Step() {
  if (ended()) return false;
  // frames_ counts finished frames, so the script and the bot see 0 before the first one.
  player_.BeforeFrame(frames_, runtime_.input, handler_);
  if (Autoplayer* bot = autoplay_.get()) {
    bot->BeforeFrame(frames_, runtime_.input, *this);
    // A bot that gave up fails the session, while one that has played its runs ends it as a normal
    // quit.
    if (!bot->fault().empty()) Fail("autoplay: " + bot->fault());
    if (bot->done()) quit_ = true;
  }
  // Tested again because the script or the bot may just have ended the session. That frame is
  // neither run nor counted: a quit handled before the eleventh frame leaves frames_ at 10.
  if (ended()) {
    // A screen that the last commands brought up is logged though no frame follows.
    if (screenLog_) LogScreenChange();
    return false;
  }
  runtime_.Step(frameTime_);
  ++frames_;
  CheckBoot();
  if (screenLog_) LogScreenChange();
  // The mark moves on by a fixed 10 s, not from the current time, so the lines keep to 10, 20, 30
  // without drifting. The 1e-9 stops rounding from delaying a line by a frame.
  if (progress_ && runtime_.time.unscaledTime + 1e-9 >= nextProgress_) {
    const RunReport report = CurrentRunReport();
    std::fprintf(progress_, "%8.1f s  %-11s distance %6d m  speed %6.1f\n", runtime_.time.unscaledTime, report.phase,
                 report.meters, report.speed);
    std::fflush(progress_);
    nextProgress_ += kProgressEvery;
  }
  return !ended();
}

// Watches two waits in turn: the game scene has 10 simulated seconds to load, then the main menu
// has 5 more from the frame that first saw the loading finished. Seen finished at 3 s, the menu
// has until 8 s. Once the menu has shown, the check stays off for the rest of the session.
void DriverSession::CheckBoot() {
  const double now = runtime_.time.unscaledTime;
  if (!LoadScene::finished) {
    if (now > kLoadTimeout)
      Fail(std::string("the game scene \"") + kGameSceneName + "\" did not finish loading in " +
           std::to_string(static_cast<int>(kLoadTimeout)) + " s");
    return;
  }
  if (menuShown_) return;
  // Below zero means not loaded yet; the moment is stored once, so later frames do not restart the
  // menu's wait.
  if (loadedAt_ < 0) loadedAt_ = now;
  UIScreenController* screens = Screens();
  if (screens && screens->GetTopScreenName() == kMainMenu) {
    menuShown_ = true;
    return;
  }
  if (now - loadedAt_ <= kMenuTimeout) return;
  // Tested from the deepest cause up: without a game or a screen stack the menu could not show,
  // and blaming its template would mislead.
  if (!Game::Instance())
    Fail(std::string("the game scene \"") + kGameSceneName + "\" holds no game controller");
  else if (!screens)
    Fail(std::string("the game scene \"") + kGameSceneName + "\" holds no screen stack");
  else
    Fail(std::string("the main menu \"") + kMainMenu + "\" did not show (template \"" + ScreenTemplatePath(kMainMenu) +
         "\" missing or without its screen)");
}

// True means the command is done, false holds it to be tried again before the next frame. Press
// and type return true even when they fail, since Fail has then ended the session.
bool DriverSession::HandleCommand(const ScriptCommand& command) {
  switch (command.action) {
    case ScriptAction::Quit: quit_ = true; return true;
    case ScriptAction::Start: return StartWhenShown();
    case ScriptAction::Press: PressButton(command); return true;
    case ScriptAction::Type: TypeText(command); return true;
    case ScriptAction::WaitScreen: return WaitForScreen(command);
    case ScriptAction::FocusLost: SwitchAway(true); return true;
    case ScriptAction::FocusBack: SwitchAway(false); return true;
    default: return true;
  }
}

// A phone that the player leaves takes the game's focus and pauses it, and gives both back in
// the other order on return.
void DriverSession::SwitchAway(bool away) {
  if (away) {
    runtime_.SetFocus(false);
    runtime_.SetPaused(true);
  } else {
    // Resuming comes before the focus returns, the mirror image of leaving; keep the two branches
    // in step.
    runtime_.SetPaused(false);
    runtime_.SetFocus(true);
  }
}

// Acts on the top screen or popup alone. Unlike start, it does not wait for a button to appear, so
// a script puts a wait-screen before it when the screen needs time.
void DriverSession::PressButton(const ScriptCommand& command) {
  const std::string what = Where(command) + "press '" + command.text + "': ";
  const TopScreen top = CurrentTopScreen();
  engine::SceneObject* root = TopScreenRoot(top);
  if (!root) {
    Fail(what + "no screen or popup shows");
    return;
  }
  const std::vector<ScreenButton> buttons = CollectButtons(*root);
  if (const ScreenButton* button = FindButton(buttons, command.text)) {
    engine::ui::Ui::System().Click(*button->object);
    return;
  }
  // The failure lists what could have been pressed, as in "A/Play, A/Shop (disabled)", so the
  // script's path can be corrected from the message.
  std::string shown;
  for (const ScreenButton& button : buttons)
    shown += (shown.empty() ? "" : ", ") + button.path + (button.enabled ? "" : " (disabled)");
  Fail(what + "no enabled button on the " + top.kind() + " " + *top.name + " has that path; " +
       (shown.empty() ? std::string("it has no buttons") : "its buttons: " + shown));
}

// Text goes to whatever input is selected, so an earlier press must have selected one. An input
// that is no longer active counts as none.
void DriverSession::TypeText(const ScriptCommand& command) {
  const engine::SceneObject* selected = engine::ui::Ui::System().selectedObject();
  const engine::ui::TextInput* input = selected ? selected->GetComponent<engine::ui::TextInput>() : nullptr;
  if (!input || !input->isActiveAndEnabled()) {
    Fail(Where(command) + "type: no text input is selected (press one first)");
    return;
  }
  engine::ui::Ui::System().Type(command.text);
}

// Called again before each frame while it holds the script; waitingSince_ carries the start of the
// wait between calls. First asked at 12 s, it gives up at 42 s.
bool DriverSession::WaitForScreen(const ScriptCommand& command) {
  const TopScreen top = CurrentTopScreen();
  const double now = runtime_.time.unscaledTime;
  if (top.shows() && *top.name == command.text) {
    // Cleared so that the next wait-screen measures its own 30 seconds.
    waitingSince_ = -1;
    return true;
  }
  if (waitingSince_ < 0) waitingSince_ = now;
  if (now - waitingSince_ + 1e-9 < kWaitScreenTimeout) return false;
  Fail(Where(command) + "wait-screen '" + command.text + "': it did not come on top in " +
       std::to_string(static_cast<int>(kWaitScreenTimeout)) + " s (on top: " +
       (top.shows() ? std::string(top.kind()) + " " + *top.name : std::string("nothing")) + ")");
  // Held: the session has ended.
  return false;
}

void DriverSession::LogScreenChange() {
  const TopScreen top = CurrentTopScreen();
  // The kind is compared along with the name, so a popup that has the same name as the screen
  // logged before still counts as a change.
  if (!top.name || (*top.name == loggedScreen_ && top.popup == loggedPopup_)) return;
  // An empty name is remembered but not printed, so a screen that returns after a moment with none
  // on top is logged again.
  loggedScreen_ = *top.name;
  loggedPopup_ = top.popup;
  if (loggedScreen_.empty()) return;
  std::fprintf(screenLog_, "%8.2f s  %s %s\n", runtime_.time.unscaledTime, top.kind(), loggedScreen_.c_str());
  std::fflush(screenLog_);
}

void DriverSession::PrintWidgetTree(std::FILE* out) const {
  const TopScreen top = CurrentTopScreen();
  engine::SceneObject* root = TopScreenRoot(top);
  // Two cases lack a root: a screen is named on top but has no object, or nothing shows at all.
  // Each gets its own line.
  if (!root) {
    std::fputs(top.shows() ? "ui: the top screen was never made\n" : "ui: no screen shows\n", out);
    return;
  }
  std::fprintf(out, "ui: %s %s\n%s", top.kind(), top.name->c_str(), WidgetTreeText(*root).c_str());
}

bool DriverSession::StartWhenShown() {
  // The start button is on the main menu and the replay button on the game-over screen: the
  // command waits until one of them shows.
  const Game* game = Game::Instance();
  const UIScreenController* screens = Screens();
  // False holds the script's start command. menuShown_ is set by CheckBoot, so no start happens
  // before the main menu has been seen once. The null tests here also cover PressEndlessStart,
  // which uses both pointers untested.
  if (!menuShown_ || !game || !game->IsInTopMenu.Value() || !screens) return false;
  const std::string& top = screens->GetTopScreenName();
  // In race mode the race's result screen counts in place of the endless game-over screen, so a
  // start from the wrong one is held.
  if (top != kMainMenu && top != ResultScreen()) return false;
  return race_ ? PressRaceStart() : PressEndlessStart();
}

// What the main menu's endless start button (and the game-over screen's replay) does.
bool DriverSession::PressEndlessStart() {
  Game* game = Game::Instance();
  UIScreenController* screens = Screens();
  UIScreenController::isGetBtnPressed = true;
  game->SetGameManager(true);
  // The save-me state is cleared before the run starts, so the new run does not inherit the last
  // one's.
  SaveMeManager::ResetSaveMeForNewRun();
  game->StartNewRun();
  if (FreeViewBox* box = game->box.get()) box->OnIntroRun();
  screens->PushScreen(kHeadsUpDisplay);
  // Checked in the same call, right after the push and before another frame runs, so a display
  // that did not come is blamed on this start.
  ExpectDisplay(kHeadsUpDisplay);
  return true;
}

// What a match does when it has found two opponents: the race, with its display.
bool DriverSession::PressRaceStart() {
  if (!RaceMatch::Start(0)) {
    Fail("no race could start (the log names what the scene lacks)");
    // True although it failed: the session has ended, so there is nothing left to hold the command
    // for.
    return true;
  }
  ExpectDisplay(kRaceDisplayScreen);
  return true;
}

// Looks once, without waiting: the display must already be the top screen when this is called.
void DriverSession::ExpectDisplay(const char* display) {
  const UIScreenController* screens = Screens();
  if (screens && screens->GetTopScreenName() == display) return;
  Fail(std::string("the heads-up display \"") + display + "\" did not show (template \"" + ScreenTemplatePath(display) +
       "\" missing or without its screen)");
}

void DriverSession::PrintSummary(std::FILE* out) const {
  const RunReport report = CurrentRunReport();
  std::fprintf(out, "run: %s, distance %d m, coins %d, score %d, speed %.1f%s%s\n", report.phase, report.meters,
               report.coins, report.score, report.speed, report.cause ? ", ended: " : "",
               report.cause ? report.cause : "");
  // The race line appears only in race mode and once the match is over; a race cut short by a
  // bound prints just the run line. The 3 counts the player and the two opponents.
  if (const RaceMatch* match = race_ ? RaceMatch::Current() : nullptr; match && match->standing().over) {
    const RaceStanding& result = match->standing();
    std::fprintf(out, "race: place %d of 3, %.2f s\n", result.place, result.seconds);
  }
  if (const Autoplayer* bot = autoplay_.get()) bot->PrintTotal(out);
}
