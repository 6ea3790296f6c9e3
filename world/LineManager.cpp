// Track, obstacles and power-ups: the high coin lines.
#include "world/LineManager.h"

#include <algorithm>

#include "core/SceneInstance.h"
#include "world/ObjectLine.h"

namespace {
// Holds handles to coin lines, which enter and leave by themselves as ObjectLine is activated and
// deactivated, so that one call can show, hide or empty them together.
SceneInstance<LineManager> instance;
}

LineManager* LineManager::Instance() { return instance.Get(); }

void LineManager::AddLine(ObjectLine& line) {
  if (topLevelPlaced.capacity() == 0) topLevelPlaced.reserve(32);
  topLevelPlaced.emplace_back(&line);
}

void LineManager::RemoveLine(ObjectLine& line) {
  // A line that is not listed is left alone, which happens when Reset has dropped the list before
  // the line deactivates.
  auto it = std::find_if(topLevelPlaced.begin(), topLevelPlaced.end(),
                         [&](const engine::Handle<ObjectLine>& h) { return h.get() == &line; });
  if (it != topLevelPlaced.end()) topLevelPlaced.erase(it);
}

void LineManager::ToggleLines(bool active) {
  for (auto& line : topLevelPlaced)
    if (line) line->ToggleCoinVisibility(active);
}

void LineManager::ClearTopLevelLines() {
  for (auto& line : topLevelPlaced) {
    if (!line) continue;
    // Coins hidden by ToggleLines are activated again before they leave the line, so they do not
    // go back in their hidden state.
    line->ToggleCoinVisibility(true);
    line->RemoveCoins();
  }
  Reset();
}
