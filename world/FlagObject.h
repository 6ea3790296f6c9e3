// Track, obstacles and power-ups: marks the root of one obstacle, so that clearing the track ahead
// of a revived runner hides the obstacle whole.
#pragma once

#include <memory>

#include "engine/Component.h"

class FlagObject : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
