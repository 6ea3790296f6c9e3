// UI framework: the screen stack's creation and start-up, the application's focus and pause, the
// menu cameras, the interstitial cadence and the UI measures.
#include <vector>

#include "core/Game.h"
#include "core/LoadScene.h"
#include "core/RuntimeReset.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Events.h"
#include "engine/ui/Font.h"
#include "engine/ui/Root.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIFitters.h"
#include "ui/framework/UIScreenController.h"

// Turns the application's focus changes into saves, pauses and a resume step, and keeps the menu
// cameras in step with runs. A loss of focus is handled at once, while a gain only sets a flag
// that the next late frame consumes. The interstitial count runs apart from that path, moved on by
// callers reporting each shown name. The UI measures are computed afresh from the root on each
// call and keep no state.
bool UIScreenController::isGetBtnPressed = false;

namespace {

engine::Event<> applicationResumed;
bool staticsReset = false;

// Pixels a finger moves before a press becomes a drag or stops being a click: a tenth of an inch.
constexpr float kTouchThresholdInches = 0.1f;
constexpr float kTouchThresholdWithoutDpi = 30;

bool StopsTimeWhenAway() {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::iPhone;
}

}  // namespace

// Clearing happens before the event is handed out, so a listener added through this call is not
// wiped by it.
engine::Event<>& UIScreenController::OnApplicationResumed() {
  RuntimeReset::Once(staticsReset, [] {
    applicationResumed.Clear();
    isGetBtnPressed = false;
  });
  return applicationResumed;
}

// Names are matched exactly, screens and popups alike, so a renamed template stops counting until
// its name is changed here too.
bool UIScreenController::CountsForInterstitial(std::string_view name) {
  return name == "CharacterScreen" || name == "ShopPopup" || name == "AchievementUI" || name == "SettingsPopup" ||
         name == "Task_popup" || name == "RankScreen" || name == "DailyRewardsPopup";
}

// ---- Creation and start-up ----------------------------------------------------------------

void UIScreenController::OnCreated() {
  BecomeTheSceneStack();
  Game::OnGameStarted().Add(this, &UIScreenController::OnGameStarted);
  Game::OnMenuScreenShown().Add(this, &UIScreenController::OnMenuScreenShown);
  MainCamera();
  if (!lilitaRegularFont.empty()) engine::ui::Font::RequestCharacters(lilitaRegularFont, text, size, style);
  // Replaces the field's initial 3, so the first interval is drawn from the scene's bounds like
  // the later ones.
  repeadShowAdLength = DrawRepeatShowAdLength();
  // The layouts for the other kinds are never chosen.
  curDeviceType = DeviceType::Android;
  // Scales 80 by the density over 160: a 320 dpi screen gives 160 pixels.
  bannerHeight = engine::Screen::dpi() / 160 * 80;
}

void UIScreenController::OnStarted() {
  if (LoadMenuOnStart) ShowMainMenu();
  // A set finished in a session that ended before the next one was set up moves on now.
  TasksManager& tasks = TasksManager::Instance();
  const std::vector<TaskInfo> current = tasks.GetTaskInfo();
  // The size test comes first, so the three indexed reads stay in range; a shorter list never
  // moves the set on.
  if (current.size() >= 3 && current[0].complete && current[1].complete && current[2].complete)
    tasks.currentTaskSet(tasks.currentTaskSet() + 1);
  const float dpi = engine::Screen::dpi();
  // At 400 dpi the threshold is 40 pixels; a density reported as 0 takes the fixed 30, since a
  // zero threshold would turn any movement into a drag.
  const float threshold = dpi > 0 ? dpi * kTouchThresholdInches : kTouchThresholdWithoutDpi;
  if (engine::ui::EventCamera* camera = uiCamera.get()) {
    camera->touchDragThreshold = threshold;
    camera->touchClickThreshold = threshold;
  }
}

// Mirrors the two Add calls in OnCreated; a subscription added there needs its removal here.
void UIScreenController::OnDestroyed() {
  Game::OnGameStarted().Remove(this, &UIScreenController::OnGameStarted);
  Game::OnMenuScreenShown().Remove(this, &UIScreenController::OnMenuScreenShown);
}

void UIScreenController::ShowMainMenu() { StartRoutine(WaitForLoadingThenShowMenu()); }

engine::Routine UIScreenController::WaitForLoadingThenShowMenu() {
  while (!LoadScene::finished) co_yield nullptr;
  engine::Resources::Store().UnloadUnused();
  _ActivateScreen("FrontUI");
}

// ---- Cameras ------------------------------------------------------------------------------

void UIScreenController::OnGameStarted() {
  for (engine::Camera* camera : {Camera3D.get(), CameraOverlay2d.get()})
    if (camera) camera->setEnabled(false);
}

void UIScreenController::OnMenuScreenShown() {
  for (engine::Camera* camera : {Camera3D.get(), CameraOverlay2d.get()})
    if (camera) camera->setEnabled(true);
}

// ---- Focus and pause ----------------------------------------------------------------------

void UIScreenController::OnFocus(bool focused) { ApplyFocus(focused); }

void UIScreenController::OnPause(bool paused) { ApplyFocus(!paused); }

// A focus gain and an unpause that both arrive before the late frame set the same flag, so they
// lead to one resume event.
void UIScreenController::ApplyFocus(bool focused) {
  // Recorded ahead of the early return, so readers see the true focus even while changes are
  // otherwise ignored.
  GameIsFocused = focused;
  if (isGetBtnPressed) return;
  if (focused) {
    _isApplicationResuming = true;
    return;
  }
  // Comes before the platform and screen tests, so progress is written on a loss of focus from any
  // screen.
  GameDataInfo::Instance().SaveIfDirty();
  if (!StopsTimeWhenAway() || GetTopScreenName() != "IngameUI") return;
  // The run is paused where the game keeps its pause, so the display's countdown lifts it when
  // the player resumes from the pause screen.
  if (Game* game = Game::Instance()) {
    // A run that is already over is left as it is, with no pause to lift later.
    if (!game->IsDead()) game->TriggerPause(true, false);
  } else {
    // Without a game there is no pause state to set, so time itself is stopped.
    engine::Time::setTimeScale(0);
  }
}

void UIScreenController::OnLateFrame() {
  if (!_isApplicationResuming) return;
  // Lowered before the push and the event, so a focus gain arriving during either is kept for the
  // next late frame.
  _isApplicationResuming = false;
  const std::string& top = GetTopScreenName();
  if (top == "IngameUI" || top == "MatchIngameUI") {
    // Only a dead run keeps the pause screen away; with no game at all it is still pushed.
    const Game* game = Game::Instance();
    if (!game || !game->IsDead()) PushScreen(nullptr, "PauseUI");
  }
  // Raised whatever screen is on top, and after the push, so listeners already find the pause
  // screen in place.
  OnApplicationResumed().Raise();
}

// ---- Interstitial cadence -----------------------------------------------------------------

int UIScreenController::DrawRepeatShowAdLength() {
  // Equal or reversed bounds give the minimum without using up a random number.
  if (repeadShowAdMaxLength <= repeadShowAdMinLength) return repeadShowAdMinLength;
  return cadenceRandom_.Next(repeadShowAdMinLength, repeadShowAdMaxLength + 1);
}

void UIScreenController::_SetRepeatShowAd(const std::string& name) {
  // ShopPopup shown twice running counts once. An uncounted screen between the two changes
  // nothing, because it returns before the last name is stored; a SettingsPopup between them makes
  // the count three.
  if (GameDataInfo::Instance().hasRemoveAds() || name.empty() || !CountsForInterstitial(name) ||
      name == lastOneOfRepeatShowAd)
    return;
  lastOneOfRepeatShowAd = name;
  ++_repeatShowAdValue;
  // With a length of 5, the fifth counted show resets the count, draws the next length and asks
  // for the ad. The last name is kept, so repeating that same screen does not start the new count.
  if (_repeatShowAdValue < repeadShowAdLength) return;
  _repeatShowAdValue = 0;
  repeadShowAdLength = DrawRepeatShowAdLength();
  QueltSdk::Instance().ShowAd("");
}

// ---- Measures -----------------------------------------------------------------------------

bool UIScreenController::CheckNetwork() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

namespace {
// With both flags set, or neither, the two tests fail and the measures fall back to the root's
// manual size.
bool FitsHeightOnly(const engine::ui::Root& root) { return root.fitHeight() && !root.fitWidth(); }
bool FitsWidthOnly(const engine::ui::Root& root) { return root.fitWidth() && !root.fitHeight(); }
}  // namespace

// A screen 1080 pixels wide with an adjustment of 0.5 measures 540 units; without a root the width
// is 0.
float UIScreenController::UIWidth() const {
  const engine::ui::Root* ui = root.get();
  if (!ui) return 0;
  if (FitsHeightOnly(*ui)) return static_cast<float>(engine::Screen::width()) * ui->pixelSizeAdjustment();
  return static_cast<float>(ui->manualWidth());
}

float UIScreenController::UIHeight() const {
  const engine::ui::Root* ui = root.get();
  if (!ui) return 0;
  if (FitsWidthOnly(*ui)) return static_cast<float>(engine::Screen::height()) * ui->pixelSizeAdjustment();
  return static_cast<float>(ui->manualHeight());
}

// A width of 540 units against a manual width of 720 gives 0.75. Where the width does not follow
// the screen, or there is no root, the result is 1, which leaves a scaled value unchanged.
float UIScreenController::UIWidthRatio() const {
  const engine::ui::Root* ui = root.get();
  if (!ui || !FitsHeightOnly(*ui)) return 1;
  return static_cast<float>(engine::Screen::width()) * ui->pixelSizeAdjustment() /
         static_cast<float>(ui->manualWidth());
}

// A camera without the clipping component keeps its viewport.
void UIScreenController::RecalculateViewportRectForClipCamera(engine::Camera* camera, bool popupSizedClip) {
  if (!camera) return;
  if (UICameraScreenClipping* clipping = camera->GetComponent<UICameraScreenClipping>())
    clipping->CalculateClipping(popupSizedClip);
}
