// UI framework: puts an object at half the UI's height once, for layouts authored from the
// bottom of the screen.
#pragma once

#include "engine/Component.h"

class CenterAnchor : public engine::Component {
 public:
  bool hasInited = false;
  // Move to half the UI height in local y (x and z stay).
  bool useY = false;

 protected:
  void OnStarted() override;
};
