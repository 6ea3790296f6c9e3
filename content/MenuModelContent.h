// The scene contract: the menus' 3D stage: the model controller and its three anchors in the 3D
// menu layer, the menus' runner model with its idle loops, the brag and race result clips.
#pragma once

#include "content/RunnerContent.h"

namespace engine {
class ResourceStore;
class SceneObject;
}  // namespace engine
class UIModelController;

inline constexpr const char* kMenuRunnerModelTemplate = "Prefabs/Characters/MenuRunner";

// Clip lengths in seconds of the menu models' own clips.
struct MenuModelClipLengths {
  float breath = 1.2f;
  float idle = 2.5f;
  float popupIdle = 2.0f;
  float brag = 2.2f;
  float raceConclusion = 1.8f;
  float raceIdle = 2.0f;
};

// The runner model with, on every outfit's body, the menu idle loop and the blink.
void RegisterMenuRunnerModel(engine::ResourceStore& resources, const RunnerClipLengths& clips,
                             const MenuModelClipLengths& menuClips = {});

// The controller under `menuLayer`, its anchors in front of the layer's camera.
UIModelController& BuildMenuModelController(engine::SceneObject& menuLayer, const MenuModelClipLengths& menuClips = {});
