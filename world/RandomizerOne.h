// Track, obstacles and power-ups: keeps one of its direct children, uniformly at random.
#pragma once

#include <memory>

#include "engine/Random.h"
#include "world/Randomizer.h"

class RandomizerOne : public Randomizer {
 public:
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override;
  // The same, drawing from the caller's generator.
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects, engine::Prng& random);
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
