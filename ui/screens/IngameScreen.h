// Screens and popups: the endless heads-up display ("IngameUI"). Its pause button and resume
// countdown stand here; the score, coin and power-up displays come with the screens issue.
#pragma once

#include "ui/framework/UIBaseScreen.h"

class IngameScreen : public UIBaseScreen {
 public:
  void SetPauseButtonVisibility(bool visible) { pauseButtonVisible = visible; }
  // Starts the 3-second resume countdown; the screen counts it and lifts the pause.
  void SetCountDown() {
    countdownSeconds = 3;
    countingDown = true;
    mTimeStarted = 0;
  }

  bool pauseButtonVisible = true;
  float countdownSeconds = 0;
  bool countingDown = false;
  float mTimeStarted = 0;
};
