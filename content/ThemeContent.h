// The scene contract: the theme look's materials (the coin and can glows, the coin, the themed
// scenery), the speed stripes before the camera and the super chest's glow.
#pragma once

#include <memory>

namespace engine {
class Material;
class SceneObject;
}  // namespace engine
class InitAssets;

// Shared by every coin, pickup glow and the theme holder; the holder colours copies of them.
std::shared_ptr<engine::Material> ThemeGlowGold();
std::shared_ptr<engine::Material> ThemeGlowCan();
std::shared_ptr<engine::Material> ThemeCoin();
// The scenery material every themed object gets its own copy of.
std::shared_ptr<engine::Material> ThemeScenery();

// Hands the theme holder its materials.
void SetThemeMaterials(InitAssets& theme);
// The stripe meshes and sprint particles in front of the camera.
void BuildSpeedStripes(engine::SceneObject& camera);
