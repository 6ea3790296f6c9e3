// Test support: the game scene as the content builds it, with a bare track and without the launch
// or the UI root: the controller, the runner, the camera rig, the states and both modes.
#pragma once

#include "content/GameScene.h"
#include "content/RunnerContent.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace testsupport {

struct RunFixtureOptions {
  // Neighbouring services a scene may lack.
  bool withSoundManager = true;
  bool withTheme = true;
  bool withUiConstants = true;
  // Clip lengths in seconds.
  float runLength = 0.7f;
  float jumpLength = 0.9f;
  float hangtimeLength = 0.5f;
  float landingLength = 0.3f;
  float rollLength = 0.8f;
  float dodgeLength = 0.3f;
  float introTurnLength = 1.0f;
  float menuIdleLength = 2.0f;
  float startPanLength = 1.2f;
};

using RunScene = ::GameScene;

// Builds the scene in one batch in the current runtime; the first frame has not run yet.
RunScene BuildRunScene(const RunFixtureOptions& options = {});

using ::kRunnerModelTemplate;
// Where swipes start on the default 720 x 1280 screen, and how far they go.
inline constexpr engine::Vector2 kScreenCentre{360, 640};
inline constexpr float kSwipePixels = 200;

}  // namespace testsupport
