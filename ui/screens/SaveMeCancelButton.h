// Screens and popups: the save-me popup's cancel button, which gives the run up once the popup's
// first second has gone.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class SaveMePopup;

class SaveMeCancelButton : public engine::Component {
 public:
  // Does nothing during the popup's first second.
  void OnClick();
  // Ends the save-me without a revive: the popup closes, the run goes to its game over and the
  // price starts again at 1.
  static void CloseSaveMe();

  engine::Handle<SaveMePopup> saveMePopup;
};
