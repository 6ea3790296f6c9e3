// Track, obstacles and power-ups: one listed object at random.
#include "world/RandomizerTarget.h"

#include "engine/Random.h"

void RandomizerTarget::PerformRandomizer(std::vector<engine::SceneObject*>& objects) {
  if (Targets.empty()) return;
  KeepOne(Targets, engine::Random::Range(0, static_cast<int>(Targets.size())), objects);
}
