// Track, obstacles and power-ups: a marker component of the menu street's cars; it does nothing.
#pragma once

#include <memory>

#include "engine/Component.h"

class CarTimeCtrl : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
