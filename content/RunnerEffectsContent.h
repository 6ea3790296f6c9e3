// The scene contract: the player's runner effects template (dizzy stars, race speed-up and sprint
// particles, jet-pack exhaust with its thruster flame, snow) and the menus' board preview table.
#pragma once

#include "content/RunnerContent.h"  // kRunnerEffectsTemplate

namespace engine {
class ResourceStore;
class SceneObject;
}  // namespace engine
class HelmetModelPreviewFactory;

// The stars' stun clip, as the runner renderers play it.
inline constexpr const char* kStunStarsClip = "xuanyun";

// Under kRunnerEffectsTemplate, which the player's renderer makes at its set-up.
void RegisterRunnerEffects(engine::ResourceStore& resources);

// The scene's board preview builder with an entry per board the scene offers.
HelmetModelPreviewFactory& BuildHelmetPreviews();
