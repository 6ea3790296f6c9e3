// Track, obstacles and power-ups: the random mirror.
#include "world/Mirror.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"

// Collects the direct children at creation, then multiplies their local x by one shared random
// sign at each activation.
void Mirror::OnCreated() {
  children.clear();
  for (std::size_t i = 0; i < object().childCount(); ++i) children.emplace_back(&object().child(i));
  BaseO::OnCreated();
}

void Mirror::OnActivate() {
  const float sign = static_cast<float>(2 * engine::Random::Range(0, 2) - 1);
  for (auto& child : children) {
    if (!child) continue;
    engine::Vector3 p = child->transform().localPosition();
    // The sign applies to the current x, not the authored one: 20 may become -20, and a later -1
    // brings it back to 20.
    p.x *= sign;
    child->transform().setLocalPosition(p);
  }
}
