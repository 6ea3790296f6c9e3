// Screens and popups: the endless heads-up display ("IngameUI"): score, multiplier and coin
// read-outs, the pause and board buttons, and the "Starting in" countdown that lifts the pause.
#pragma once

#include <cstdint>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIBaseScreen.h"

class HelmetButtonHelp;
class IngameScoreHelper;
class SlideinPowerupHelper;

class IngameScreen : public UIBaseScreen {
 public:
  // Binds the parts of the template (the corners "TopLeft" and "TopRight" with the read-outs and
  // buttons under them, the caption "StartingIn" and the number "Countdown") and listens to the
  // multiplier, the run's coins and each run start.
  void Init() override;
  // Back over a paused game with focus it counts down; otherwise it opens the run's task record.
  void Show() override;
  void Hide() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // Starts the 3-second resume countdown from the beginning; it lifts the game's pause.
  void SetCountDown();
  void SetPauseButtonVisibility(bool isActive);
  bool PauseButtonVisible() const { return pauseButtonVisible; }
  // The popups over a run show or hide the pause button of the display when it is the top screen;
  // a top screen of that name that is no IngameScreen is logged.
  static void SetPauseButtonVisibilityOnTop(bool isActive);
  // The board button: a board, while plainly running with a board use owned and none up.
  void ThemeBtnClick();

  // The read-outs.
  // The run score, six digits with leading zeros.
  void SetScoreLabel();
  void OnCoinsChanged();
  // The multiplier as the profile has it now, or one step of the score booster's count towards it.
  void resetMultiplierLabel();
  // The booster's count-up and the resume countdown, each frame.
  void UpdateMultiplierLable();

  bool IsCountingDown() const { return _countingDown; }
  float CountdownSeconds() const { return _countdownSeconds; }
  bool IsMultiplierLabelUpdated() const { return _isMultiplierLabelUpdated; }
  int ShownScore() const { return score; }

  // Template parts.
  engine::Handle<engine::ui::Anchor> topLeft;
  engine::Handle<engine::ui::Anchor> topRight;
  engine::Handle<engine::ui::Label> scoreLabel;
  engine::Handle<IngameScoreHelper> scoreHelper;
  engine::Handle<engine::ui::Label> coinLabel;
  engine::Handle<SlideinPowerupHelper> slideinPowerupHelper;
  engine::Handle<engine::ui::Label> countdownStartingLabel;
  engine::Handle<engine::ui::Label> countdownLabel;
  engine::Handle<engine::SceneObject> pauseButton;
  engine::Handle<HelmetButtonHelp> helmetHelp;

  static constexpr float kCountdownSeconds = 3;
  // Countdown seconds per real second.
  static constexpr float kCountdownRate = 1.75f;
  static constexpr int kScoreDigits = 6;

 private:
  void UpdateCountdown();
  // Real seconds since the last call, handed out in whole milliseconds; 0 on the first call.
  float UpdateRealTimeDelta();
  void ClearCountdownLabels();
  void OnGameStarted();
  void SlideInPowerupsWhenDue();
  SlideinPowerupHelper* Powerups();

  engine::Vector3 _cachedCountdownLabelScale;
  float _countdownSeconds = 0;
  bool _countingDown = false;
  bool _isMultiplierLabelUpdated = false;
  int digits = 0;
  int lastKnowDigits = 0;
  bool doLastIteration = false;
  float lerpFactor = 0;
  float mActual = 0;
  float mTimeDelta = 0;
  float mTimeStart = 0;
  bool mTimeStarted = false;
  int score = -1;
  bool pauseButtonVisible = true;
  bool subscribed_ = false;
};
