// UI framework: the run-start button of the templates (the game-over screen's replay): a new
// endless run with its display, or the result screen when there is no game to run.
#pragma once

#include <cstdint>

#include "ui/framework/UIBasicButton.h"

class UIButtonGame : public UIBasicButton {
 public:
  enum class GameMessage : std::int32_t {
    _notSet = 0,
    StartNewRun = 1,
    RestartFromPause = 2,
  };

  // Only StartNewRun acts.
  void Send() override;

  GameMessage messageType = GameMessage::_notSet;
};
