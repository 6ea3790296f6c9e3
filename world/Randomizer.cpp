// Track, obstacles and power-ups: the randomizer base.
#include "world/Randomizer.h"

#include "engine/SceneObject.h"

// Shared helpers for choosing among alternatives: one hides all children, the other queues a
// single entry and hides the rest.
void Randomizer::InitializeRandomizer() {
  for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i).SetActive(false);
}

void Randomizer::KeepOne(const std::vector<engine::Handle<engine::SceneObject>>& entries, int keep,
                         std::vector<engine::SceneObject*>& objects) {
  // Null entries still count as positions, so `keep` matches the list's own index.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    engine::SceneObject* entry = entries[static_cast<std::size_t>(i)].get();
    if (!entry) continue;
    if (i == keep)
      objects.push_back(entry);
    else
      entry->SetActive(false);
  }
}
