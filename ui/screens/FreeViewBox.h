// Screens and popups: the menu's free-video box. Its drop into view and its popup come with the
// screens issue; the main menu tells it that a run starts.
#pragma once

#include "engine/Component.h"

class FreeViewBox : public engine::Component {
 public:
  void OnIntroRun() {}
};
