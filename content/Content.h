// The scene contract: registers every scene and template the game loads by name.
#pragma once

namespace engine {
class ResourceStore;
}

inline constexpr const char* kStartSceneName = "Start";

void RegisterContent(engine::ResourceStore& resources);
