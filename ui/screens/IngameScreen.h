// Screens and popups: the endless heads-up display ("IngameUI"): pause button, score step and the
// "Starting in" countdown that lifts the pause. The read-outs and power-up buttons come later.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIBaseScreen.h"

class IngameScreen : public UIBaseScreen {
 public:
  // Binds the parts of the template: "PauseButton", the caption "StartingIn" and the number
  // "Countdown".
  void Init() override;
  void Show() override;
  void Hide() override;
  void OnFrame() override;

  // Starts the 3-second resume countdown from the beginning; it lifts the game's pause.
  void SetCountDown();
  void SetPauseButtonVisibility(bool isActive);
  bool PauseButtonVisible() const { return pauseButtonVisible; }
  // The popups over a run show or hide the pause button of the display when it is the top screen;
  // a top screen of that name that is no IngameScreen is logged.
  static void SetPauseButtonVisibilityOnTop(bool isActive);
  bool IsCountingDown() const { return _countingDown; }
  float CountdownSeconds() const { return _countdownSeconds; }

  engine::Handle<engine::ui::Label> countdownStartingLabel;
  engine::Handle<engine::ui::Label> countdownLabel;
  engine::Handle<engine::SceneObject> pauseButton;

  static constexpr float kCountdownSeconds = 3;
  // Countdown seconds per real second.
  static constexpr float kCountdownRate = 1.75f;

 private:
  void UpdateCountdown();
  // Real seconds since the last call, handed out in whole milliseconds; 0 on the first call.
  float UpdateRealTimeDelta();
  void ClearCountdownLabels();

  engine::Vector3 _cachedCountdownLabelScale;
  float _countdownSeconds = 0;
  bool _countingDown = false;
  bool pauseButtonVisible = true;
  float mActual = 0;
  float mTimeDelta = 0;
  float mTimeStart = 0;
  bool mTimeStarted = false;
};
