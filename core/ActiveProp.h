// Run core: one running power-up timer, as the run statistics keep it and the heads-up display
// shows it.
#pragma once

#include "profile/PropType.h"

class ActiveProp {
 public:
  PropType type = PropType::_notset;
  // Goes below 0 while the hover board cools down.
  float timeLeft = 0;
  float timeActivated = 0;
};
