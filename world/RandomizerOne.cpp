// Track, obstacles and power-ups: one child at random.
#include "world/RandomizerOne.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"

// Draws one child index and queues that child, from the shared generator unless the caller brings
// its own.
void RandomizerOne::PerformRandomizer(std::vector<engine::SceneObject*>& objects) {
  PerformRandomizer(objects, engine::Random::Generator());
}

void RandomizerOne::PerformRandomizer(std::vector<engine::SceneObject*>& objects, engine::Prng& random) {
  const int count = static_cast<int>(object().childCount());
  if (count == 0) return;
  // The upper bound is exclusive: three children give 0, 1 or 2. A childless object returned
  // earlier, without using up a draw.
  const int keep = random.Next(0, count);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& child = object().child(static_cast<std::size_t>(i));
    if (i == keep)
      objects.push_back(&child);
    else
      child.SetActive(false);
  }
}
