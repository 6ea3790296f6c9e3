// The scene contract: the menu's free-video box: its model, collider, drop clips and landing
// effects, standing in the 3D menu layer, whose camera takes taps on it.
#pragma once

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class FreeViewBox;
class Game;

// Seconds of idle main menu before the box drops.
inline constexpr float kFreeViewBoxWait = 30;

// Builds the box under `menuLayer` and lets `menuCamera` cast taps onto the layer's colliders.
FreeViewBox& BuildFreeViewBox(engine::SceneObject& menuLayer, engine::Camera& menuCamera, Game* game);
