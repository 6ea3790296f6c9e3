// The scene contract: what dresses the world around the track in the game scene: the one
// environment look, the background band, the clouds and the main camera's cull distances.
#pragma once

#include <string_view>

namespace engine {
class ResourceStore;
}
class InitAssets;
struct GameScene;

inline constexpr std::string_view kCloudTemplate = "Prefabs/Environment/Cloud";

// The cloud template (kept when one is registered already).
void RegisterSceneryTemplates(engine::ResourceStore& resources);
// Gives the theme holder the colours of the one environment look.
void ApplyEnvironmentLook(InitAssets& theme);
// The environment object with the look, the background band and the clouds, and the cull
// distances on the scene's camera; call inside the scene's construction batch, after the camera.
void BuildBackgroundScenery(GameScene& scene);
