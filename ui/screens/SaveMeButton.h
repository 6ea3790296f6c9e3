// Screens and popups: the save-me popup's buttons. The paid save-me's screen side stands here;
// the revive it starts and the price it doubles come with the revive issue.
#pragma once

#include "engine/Component.h"

class SaveMeButton : public engine::Component {
 public:
  // The keys were paid or the video finished.
  static void ReviveGameSuc();
};
