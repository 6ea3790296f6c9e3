// The scene contract: registers every scene and template the game loads by name.
#pragma once

namespace engine {
class ResourceStore;
}

// The scene the process boots into; the game scene "Merge" follows it in the build.
inline constexpr const char* kStartSceneName = "Start";
inline constexpr int kStartSceneBuildIndex = 0;
inline constexpr int kGameSceneBuildIndex = 1;

// The start and game scenes, the runner model, the track's coin and the screens and popups.
void RegisterContent(engine::ResourceStore& resources);
