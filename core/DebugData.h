// Run core: the developer panel, switched on and off by the menu swipe sequence. Its tools come
// with the developer-tools issue.
#pragma once

#include "engine/Component.h"

class DebugData : public engine::Component {
 public:
  static DebugData* Instance();
};
