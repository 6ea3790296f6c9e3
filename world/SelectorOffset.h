// Track, obstacles and power-ups: moves its object to a random allowed lane at every laying.
#pragma once

#include <memory>

#include "engine/Component.h"

class SelectorOffset : public engine::Component {
 public:
  struct RandomOffsets {
    bool left = true;
    bool mid = true;
    bool right = true;
  };

  // Sets the local x to one allowed lane (−20, 0, 20), uniformly; with none allowed it stays.
  void ChooseRandomOffset();
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  RandomOffsets randomOffsets;
};
