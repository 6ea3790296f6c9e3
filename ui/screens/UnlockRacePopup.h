// Screens and popups: the race's lock popup ("UnLockRacePopup"), which the main menu shows while
// too few coins were collected in runs: how many more it takes, and a play button for a run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIBaseScreen.h"

class UnlockRacePopup : public UIBaseScreen {
 public:
  // Binds the label "Panel/Describe" and the click of "Panel/Play".
  void Init() override;
  void Show() override;

  // An endless run, started as the main menu's start button starts one.
  void OnPlayClick();

  // The coins still to collect in runs before the race opens; never below 0.
  static std::int32_t CoinsStillNeeded(std::int32_t coinsCollectByRun);

  engine::Handle<engine::ui::Label> decribeLbl;
  // Template setting: the text with "{0}" for the coins still needed.
  std::string decribeFormat = "{0}";
};
