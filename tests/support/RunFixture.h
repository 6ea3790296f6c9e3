// Test support: a run scene built in code through the platform layer, as the game scene is: the
// controller, the runner, the camera rig, the states, both modes and a plain straight track.
#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

class Character;
class CharacterCamera;
class EndlessManager;
class Flypack;
class Game;
class Helmet;
class RaceManager;
class Running;
class SoundManager;
class SpeedManager;
class SpringJump;
class Track;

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

struct RunScene {
  Game* game = nullptr;
  Character* runner = nullptr;
  Running* running = nullptr;
  Flypack* flypack = nullptr;
  SpringJump* springJump = nullptr;
  EndlessManager* endless = nullptr;
  RaceManager* race = nullptr;
  Track* track = nullptr;
  Helmet* helmet = nullptr;
  SpeedManager* speeds = nullptr;
  SoundManager* sound = nullptr;
  CharacterCamera* chase = nullptr;
  engine::Camera* camera = nullptr;
  engine::Animation* cameraRig = nullptr;
  engine::CharacterController* controller = nullptr;
};

// Builds the scene in one batch in the current runtime; the first frame has not run yet.
RunScene BuildRunScene(const RunFixtureOptions& options = {});

// The runner model's template path.
inline constexpr const char* kRunnerModelTemplate = "Test/RunnerModel";
// Where swipes start on the default 720 x 1280 screen, and how far they go.
inline constexpr engine::Vector2 kScreenCentre{360, 640};
inline constexpr float kSwipePixels = 200;

}  // namespace testsupport
