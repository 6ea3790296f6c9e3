// Screens and popups: the game-over screen's replay button: the next endless run with its display
// (the race's matchmaking when `endless` is clear), or the result screen with no game to run.
#pragma once

#include "ui/framework/UIButtonGame.h"

class UIGameOverScreenButton : public UIButtonGame {
 public:
  // Only StartNewRun acts; the save-me price is back to 1 before the run starts.
  void Send() override;

  // Template setting.
  bool endless = true;
};
