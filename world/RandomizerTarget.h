// Track, obstacles and power-ups: keeps one of a list of objects, uniformly at random.
#pragma once

#include <memory>
#include <vector>

#include "world/Randomizer.h"

class RandomizerTarget : public Randomizer {
 public:
  void PerformRandomizer(std::vector<engine::SceneObject*>& objects) override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::vector<engine::Handle<engine::SceneObject>> Targets;
};
