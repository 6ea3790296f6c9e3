// Screens and popups: the pause screen ("PauseUI"): it freezes the run and sends its resume button
// back to the run's display, whose countdown lifts the freeze.
#pragma once

#include "engine/Handle.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIButtonChangeScreen.h"

class PauseScreen : public UIBaseScreen {
 public:
  // Binds the resume button "Resume".
  void Init() override;
  // Holds the banners, pauses the game, reports the lane time up to the pause and points the
  // resume button at the display of the run's mode.
  void Show() override;
  // Releases the banners; the pause stays until the display's countdown ends.
  void Hide() override;
  void GainFocus() override {}
  void LooseFocus() override {}

  engine::Handle<UIButtonChangeScreen> resumeBtnHelper;
};
