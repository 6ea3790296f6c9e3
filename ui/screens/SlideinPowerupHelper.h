// Screens and popups: the heads-up display's offers of consumables at the start of a run (the
// headstart and the score booster). Only the part the run asks of it stands yet: hiding them.
#pragma once

#include "engine/Component.h"

class SlideinPowerupHelper : public engine::Component {
 public:
  // The scene's one, found on first use and kept.
  static SlideinPowerupHelper* Instance();

  // Slides the offers in; the heads-up display asks for it when a run starts.
  void ShowPowerups() { showingPowerups = true; }
  // Cancels a pending automatic hide and slides every offer out.
  void HidePowerups();
  bool IsShowingPowerups() const { return showingPowerups; }

 private:
  bool showingPowerups = false;
};
