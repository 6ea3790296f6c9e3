// The scene contract: the runner's model template and the clips the game plays on the runner and
// on the camera rig, by the names the game asks for.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class AnimationClip;
class ResourceStore;
class SceneObject;
}  // namespace engine
class CharacterRendering;
class RacePlayerRendering;

// Clip lengths in seconds. The roll lasts as long as its clip; the intro's camera pan lasts as
// long as the runner's intro turn.
struct RunnerClipLengths {
  float run = 0.7f;
  float jump = 0.9f;
  float hangtime = 0.5f;
  float landing = 0.3f;
  float roll = 0.8f;
  float dodge = 0.3f;
  float stumble = 0.6f;
  float hit = 1.2f;
  float fallWater = 1.5f;
  float introTurn = 1.0f;
  float menuStart = 1.5f;
  float rummage = 3.0f;
  float menuIdle = 2.0f;
  float startPan = 1.2f;
};

inline constexpr const char* kRunnerModelTemplate = "Prefabs/Characters/Runner";

// The runner model: bones, power-up meshes, shadows, its animation player with the intro, menu,
// death and stumble clips. Registering again replaces it (new lengths).
void RegisterRunnerModel(engine::ResourceStore& resources, const RunnerClipLengths& clips);
// The same model built into `root`, for templates that add to it (the menus' runner model).
void BuildRunnerModel(engine::SceneObject& root, const RunnerClipLengths& clips);

// The renderer's clip lists for running, jumping, rolling, dodging, hits and stumbles.
void SetRunnerClips(RacePlayerRendering& rendering, const RunnerClipLengths& clips);

// The player's renderer: the runner's clip lists, the jet-pack and spring-shoe clip sets and the
// runner effects' template.
void SetPlayerRunnerClips(CharacterRendering& rendering, const RunnerClipLengths& clips);
inline constexpr const char* kRunnerEffectsTemplate = "Prefabs/Characters/CharacterRenderingEffects";

// The menu idle's random rummages.
std::vector<std::shared_ptr<engine::AnimationClip>> MenuRummageClips(const RunnerClipLengths& clips);

// The camera rig's clips: "menuIdle" holds the menu view, "startPan" (and the race's "BeginRun")
// swings the camera from it to behind the runner. They drive the child "Main Camera".
std::shared_ptr<engine::AnimationClip> MenuIdleClip(const RunnerClipLengths& clips);
std::shared_ptr<engine::AnimationClip> StartPanClip(const RunnerClipLengths& clips, const char* name = "startPan");
inline constexpr const char* kMainCameraName = "Main Camera";
