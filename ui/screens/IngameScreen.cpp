// Screens and popups: the in-run display's showing and hiding, its per-frame steps, the read-outs
// of score, multiplier and coins, the board button and the resume countdown.
#include "ui/screens/IngameScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScoreHelper.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "world/Track.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/HelmetButtonHelp.h"

namespace {

UIScreenController* Screens() { return UIScreenController::Instance(); }

// Without a screen controller the game counts as focused, so a missing controller does not hold
// the countdown back.
bool GameIsFocused() {
  const UIScreenController* screens = Screens();
  return !screens || screens->GameIsFocused;
}

// The zeros in front of a score of 1 to 6 or more digits.
constexpr std::string_view kScorePads[] = {"00000", "0000", "000", "00", "0", ""};

// Gives 1 for zero and for negative values, and at most 10 for a 32-bit value. 4215 is cut to 421,
// 42 and 4, which makes 4 digits.
int DecimalDigits(std::int32_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

}  // namespace

// ---- Screen operations ------------------------------------------------------------------------

void IngameScreen::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  parts.Get(topLeft, "TopLeft");
  parts.Get(topRight, "TopRight");
  parts.Get(coinLabel, "TopLeft/Coins/CoinLabel");
  parts.Get(pauseButton, "TopRight/PauseButton");
  parts.Get(scoreLabel, "TopRight/Score/ScoreLabel");
  parts.Get(scoreHelper, "TopRight/Score/Multiplier");
  parts.Get(helmetHelp, "TopRight/HelmetButton");
  if (engine::ui::Button* board = parts.Get<engine::ui::Button>("TopRight/HelmetButton"))
    board->onClick.Add(this, &IngameScreen::ThemeBtnClick);
  parts.Get(countdownStartingLabel, "StartingIn");
  parts.Get(countdownLabel, "Countdown");
  // The start-of-run offers hang where their own template part put them.
  slideinPowerupHelper.reset(object().GetComponentInChildren<SlideinPowerupHelper>(true));

  // These listeners need their counterparts in OnDestroyed; one added here and not removed there
  // would still point to this screen after it is gone.
  GameDataInfo::Instance().onScoreMultiplierChanged.Add(this, &IngameScreen::resetMultiplierLabel);
  GameStats& stats = GameStats::Instance();
  stats.OnCoinsChanged.Add(this, &IngameScreen::OnCoinsChanged);
  Game::OnGameStarted().Add(this, &IngameScreen::OnGameStarted);
  subscribed_ = true;

  resetMultiplierLabel();
  // Written without touching the member score, which stays at -1, so the first frame with a score
  // of 0 still goes through SetScoreLabel and gets its zeros.
  if (engine::ui::Label* label = scoreLabel.get()) label->SetNumber(std::max(stats.score, 0));
  ClearCountdownLabels();
  if (HelmetButtonHelp* board = helmetHelp.get()) board->Init();
  // The top corners sit below the banner ad.
  const UIScreenController* screens = Screens();
  const float banner = screens ? screens->bannerHeight : 0.0f;
  for (engine::ui::Anchor* corner : {topLeft.get(), topRight.get()})
    if (corner) corner->setPixelOffset({0, -banner});
}

void IngameScreen::OnDestroyed() {
  // Init sets the flag once its listeners are in, so a screen destroyed before Init removes
  // nothing.
  if (!subscribed_) return;
  GameDataInfo::Instance().onScoreMultiplierChanged.Remove(this, &IngameScreen::resetMultiplierLabel);
  GameStats::Instance().OnCoinsChanged.Remove(this, &IngameScreen::OnCoinsChanged);
  Game::OnGameStarted().Remove(this, &IngameScreen::OnGameStarted);
  subscribed_ = false;
}

void IngameScreen::Show() {
  UIBaseScreen::Show();
  const Game* game = Game::Instance();
  if (!game) {
    engine::Log::Error("You must be running the wrong scene", &object());
    return;
  }
  // Back from the pause screen: the countdown lifts the pause.
  if (game->isPaused() && GameIsFocused()) SetCountDown();
  // With a countdown running, a paused run is being resumed, so its task record and its multiplier
  // display must not be started afresh.
  if (!_countingDown) {
    // The single-run tasks count from here.
    TasksManager::Instance().inRun(true);
    if (IngameScoreHelper* helper = scoreHelper.get()) helper->Reset();
  }
  SetPauseButtonVisibility(true);
  if (HelmetButtonHelp* board = helmetHelp.get()) board->Show();
  QueltSdk::Instance().ShowBanner();
}

void IngameScreen::Hide() {
  UIBaseScreen::Hide();
  if (IngameScoreHelper* helper = scoreHelper.get()) helper->Reset();
  // The pause stays; the next Show or the pause screen takes over.
  _countingDown = false;
  ClearCountdownLabels();
  const UIScreenController* screens = Screens();
  if (!screens || screens->curDeviceType != UIScreenController::DeviceType::iPhoneX) QueltSdk::Instance().CloseBanner();
}

// CalculateScore has to run before the comparison, so that the label shows this frame's score. The
// resume countdown has no call of its own here: it is driven from the end of
// UpdateMultiplierLable.
void IngameScreen::OnFrame() {
  UpdateMultiplierLable();
  GameStats& stats = GameStats::Instance();
  stats.CalculateScore();
  if (stats.score != score) SetScoreLabel();
  SlideInPowerupsWhenDue();
}

void IngameScreen::OnGameStarted() {
  digits = 0;
  lastKnowDigits = 0;
  // The offers come only after the intro pan: until then a new run shows none.
  const Game* game = Game::Instance();
  if (game && game->isReadyForSlideinPowerups()) return;
  if (SlideinPowerupHelper* offers = Powerups()) offers->HidePowerups(true);
}

SlideinPowerupHelper* IngameScreen::Powerups() {
  if (!slideinPowerupHelper) slideinPowerupHelper.reset(SlideinPowerupHelper::Instance());
  return slideinPowerupHelper.get();
}

void IngameScreen::SlideInPowerupsWhenDue() {
  Game* game = Game::Instance();
  if (!game || !game->isReadyForSlideinPowerups()) return;
  const Track* track = Track::Instance();
  // The ready flag is left set on the tutorial track, so the check repeats each frame and the
  // offers slide in once the runner has left it.
  if (track && track->IsRunningOnTutorialTrack()) return;
  // Cleared before showing, so one setting of the flag brings the offers in once and not on each
  // frame.
  game->setIsReadyForSlideinPowerups(false);
  if (SlideinPowerupHelper* offers = Powerups()) offers->ShowPowerups();
}

// ---- Buttons ----------------------------------------------------------------------------------

void IngameScreen::SetPauseButtonVisibility(bool isActive) {
  pauseButtonVisible = isActive;
  if (engine::SceneObject* button = pauseButton.get()) button->SetActive(isActive);
}

void IngameScreen::SetPauseButtonVisibilityOnTop(bool isActive) {
  UIScreenController* screens = Screens();
  if (!screens || screens->GetTopScreenName() != "IngameUI") return;
  if (auto* hud = dynamic_cast<IngameScreen*>(screens->GetScreenFromCache("IngameUI")))
    hud->SetPauseButtonVisibility(isActive);
  else
    engine::Log::Error("IngameScreen == NULL");
}

void IngameScreen::ThemeBtnClick() {
  Game* game = Game::Instance();
  // The null test matters for the comparison: a missing state and a missing running state would
  // otherwise count as equal and let the press through.
  if (!game || !game->CharacterState() || game->CharacterState() != game->Running()) return;
  if (GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet) <= 0) return;
  CharacterAttachmentCollection* attachments = game->Attachment();
  Helmet* board = attachments ? attachments->Helmet() : nullptr;
  if (!board || attachments->IsActive(*board)) return;
  attachments->Add(*board);
}

// ---- Read-outs --------------------------------------------------------------------------------

void IngameScreen::SetScoreLabel() {
  score = std::max(GameStats::Instance().score, 0);
  digits = DecimalDigits(score);
  lastKnowDigits = digits;
  engine::ui::Label* label = scoreLabel.get();
  if (!label) return;
  // Built in place: the score changes nearly every frame.
  char text[24];
  // The digit count is capped at 6 to stay inside the table. 4215 has 4 digits and takes entry 3,
  // "00", which gives 004215; 1234567 has 7 and takes the last entry, number 5.
  const std::string_view pad = kScorePads[std::min(digits, kScoreDigits) - 1];
  std::copy(pad.begin(), pad.end(), text);
  // The longest pad and the longest 32-bit number, 5 and 10 characters, fit the buffer together,
  // so to_chars cannot run out of room. It writes no terminator, so the length is taken from
  // written.ptr.
  const auto written = std::to_chars(text + pad.size(), text + sizeof text, score);
  label->setText(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

void IngameScreen::OnCoinsChanged() {
  if (engine::ui::Label* label = coinLabel.get()) label->SetNumber(GameStats::Instance().coins);
}

// Runs on each multiplier change and, while the booster counts, from UpdateMultiplierLable. With
// the booster on, double score off, 5 shown and 8 in the profile, three calls show 6, 7 and 8; the
// fourth finds 8 reached and sets _isMultiplierLabelUpdated, which stops the count.
void IngameScreen::resetMultiplierLabel() {
  IngameScoreHelper* helper = scoreHelper.get();
  if (!helper) return;
  const GameDataInfo& profile = GameDataInfo::Instance();
  const bool booster = GameStats::Instance().scoreBoosterActivated;
  const bool doubled = profile.doubleScore();
  const int multiplier = profile.scoreMultiplier();
  if (!booster || doubled) {
    helper->SetDigital(multiplier);
  } else if (helper->Multiple() < multiplier) {
    // The booster counts the shown value up one step at a time.
    helper->SetDigital(helper->Multiple() + 1);
    _isMultiplierLabelUpdated = false;
  } else {
    helper->SetDigital(multiplier);
    _isMultiplierLabelUpdated = true;
  }
  // With double score off the toggle is cleared, so the next change under double score starts with
  // the enlargement again.
  if (!doubled) {
    doLastIteration = false;
    return;
  }
  // Every other change while double score stays on leaves the size alone.
  if (doLastIteration) {
    doLastIteration = false;
    return;
  }
  helper->GoToLarge();
  doLastIteration = true;
}

void IngameScreen::UpdateMultiplierLable() {
  if (IngameScoreHelper* helper = scoreHelper.get()) {
    const bool booster = GameStats::Instance().scoreBoosterActivated;
    if (booster && !_isMultiplierLabelUpdated && !GameDataInfo::Instance().doubleScore()) {
      // At twice the frame time the factor passes 1 after about half a second; that frame takes
      // the next counting step and starts the growth from 0 again.
      lerpFactor += 2 * engine::Time::deltaTime();
      if (lerpFactor > 1) {
        resetMultiplierLabel();
        lerpFactor = 0;
      } else {
        helper->GoToScoreBoosterLarge(lerpFactor);
      }
    }
  }
  // Stands outside the helper test, so the resume countdown runs even when no multiplier part is
  // bound.
  UpdateCountdown();
}

// ---- Resume countdown -------------------------------------------------------------------------

void IngameScreen::SetCountDown() {
  _countdownSeconds = kCountdownSeconds;
  _countingDown = true;
  // Makes the next UpdateRealTimeDelta take a new starting point; otherwise the real time since
  // the last countdown would come off the first step.
  mTimeStarted = false;
}

void IngameScreen::ClearCountdownLabels() {
  for (engine::ui::Label* label : {countdownStartingLabel.get(), countdownLabel.get()}) {
    if (!label) continue;
    label->setText("");
    label->setEnabled(false);
  }
}

void IngameScreen::UpdateCountdown() {
  if (!_countingDown || !GameIsFocused()) return;
  const float d = UpdateRealTimeDelta();
  engine::ui::Label* caption = countdownStartingLabel.get();
  engine::ui::Label* number = countdownLabel.get();
  if (caption) caption->setText("Starting in");
  // At this rate the 3 countdown seconds pass in about 1.7 real ones.
  _countdownSeconds -= d * kCountdownRate;
  if (number) {
    // Rounded up, so 3 stands while the value is above 2, and 1 stands until it reaches 0.
    number->SetNumber(engine::math::CeilToInt(_countdownSeconds));
    if (!number->enabled()) {
      number->setEnabled(true);
      if (caption) caption->setEnabled(true);
    }
    engine::Transform& shape = number->transform();
    // The label's own scale is taken once, with a default vector meaning not yet taken. Read again
    // on later frames it would already hold the growth, and the number would keep swelling.
    if (_cachedCountdownLabelScale == engine::Vector3()) _cachedCountdownLabelScale = shape.localScale();
    // Within each second the number grows towards 1.5 times and snaps back with the next one.
    const float fraction = _countdownSeconds - std::floor(_countdownSeconds);
    // With 2.25 left the fraction is 0.25 and the factor 1 + 0.5 * 0.75 = 1.375; just under 3 the
    // fraction is near 1 and the factor is near 1 too.
    shape.setLocalScale(_cachedCountdownLabelScale * (1 + 0.5f * (1 - fraction)));
  }
  if (_countdownSeconds >= 0) return;
  // The flag and the labels are cleared before the pause is lifted, so whatever TriggerPause sets
  // off finds the countdown over.
  _countingDown = false;
  ClearCountdownLabels();
  if (Game* game = Game::Instance()) {
    game->TriggerPause(false, false);
    // The paused time does not count for the stay-in-one-lane task.
    if (Character* runner = game->Character()) runner->sameLaneTimeStamp = engine::Time::time();
  }
}

float IngameScreen::UpdateRealTimeDelta() {
  const float now = engine::Time::realtimeSinceStartup();
  if (!mTimeStarted) {
    mTimeStarted = true;
    mTimeStart = now;
    return 0;
  }
  mActual += std::max(0.0f, now - mTimeStart);
  const float step = engine::math::RoundHalfEven(mActual * 1000) / 1000;
  // What the rounding added or dropped is carried on, possibly as a negative rest: 0.0166 gives
  // 0.017 and leaves -0.0004, and another 0.0166 then gives 0.016, so the steps do not drift from
  // the clock.
  mActual -= step;
  mTimeStart = now;
  mTimeDelta = step;
  return step;
}
