// The scene contract: the race opponent's template, a runner as the match service would make one:
// its controller, speed, opponent controller and state, the runner model and its clips.
#pragma once

#include "content/RunnerContent.h"

namespace engine {
class ResourceStore;
}  // namespace engine

inline constexpr const char* kRacePlayerTemplate = "Prefabs/Characters/RacePlayer";

// Registering again replaces it (new clip lengths).
void RegisterRacePlayerTemplate(engine::ResourceStore& resources, const RunnerClipLengths& clips);
