// Track, obstacles and power-ups: keeps one of its direct children, uniformly at random.
#pragma once

#include <memory>

#include "world/Randomizer.h"

class RandomizerOne : public Randomizer {
 public:
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
