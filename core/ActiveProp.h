// Run core: one running power-up timer, as the run statistics keep it and the heads-up display
// shows it.
#pragma once

#include "profile/PropType.h"

// Shared between the run statistics, which count it down, and the attachment that registered it,
// which ends when it runs out; so it is held by shared pointer and never copied into the list.
class ActiveProp {
 public:
  PropType type = PropType::_notset;
  // Seconds left; goes below 0 while the hover board cools down.
  float timeLeft = 0;
  // Game time of the start.
  float timeActivated = 0;
};
