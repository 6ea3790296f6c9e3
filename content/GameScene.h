// The scene contract: the game scene "Merge": the game controller, the runner, the camera rig,
// the runner states, both game modes, the power-ups, the track, the scenery, the sound and the UI
// root.
#pragma once

#include "content/RunnerContent.h"

namespace engine {
class Animation;
class Camera;
class CharacterController;
class ResourceStore;
class SceneObject;
}  // namespace engine
class Character;
class CharacterCamera;
class EndlessManager;
class Flypack;
class FollowingGuard;
class Game;
class Helmet;
class RaceManager;
class Running;
class SoundManager;
class SpeedManager;
class SpringJump;
class Track;
class TrafficSystem;
class UIScreenController;

struct GameSceneOptions {
  // The launch object, so the scene also starts when it is opened on its own.
  bool withLaunch = true;
  // Every authored track piece; without them the track is a bare layer (run core tests).
  bool withTrackPieces = true;
  // The UI root with the screen stack.
  bool withScreens = true;
  // The revive of a lost run.
  bool withRevive = true;
  // Neighbouring services a scene may lack.
  bool withSoundManager = true;
  bool withTheme = true;
  bool withUiConstants = true;
  RunnerClipLengths clips;
};

// The scene's main parts, as the builder made them.
struct GameScene {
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
  UIScreenController* screens = nullptr;
  // The menu street's light clock, and the chasing guard (kept switched off).
  TrafficSystem* traffic = nullptr;
  FollowingGuard* guard = nullptr;
};

// Builds the scene in one construction batch in the current runtime, registering the runner
// model's template with the options' clip lengths first; the first frame has not run yet.
GameScene BuildGameScene(const GameSceneOptions& options = {});

// The parts, each as a root of the active scene; BuildGameScene calls them in this order.
void BuildRunner(const RunnerClipLengths& clips, GameScene& scene);
void BuildCameraRig(const RunnerClipLengths& clips, GameScene& scene);
// The track layer with the menu idle of the runner standing on it.
void BuildTrack(bool withTrackPieces, const RunnerClipLengths& clips, GameScene& scene);
// The running, jet-pack and spring-jump states, with the headstart's pickup rows and the spring
// jump's end pickup.
void BuildRunnerStates(GameScene& scene);
// The endless and race modes, and the revive of a lost endless run when asked for. Further parts
// of the die and save-me flow go here.
void BuildGameManagers(bool withRevive, GameScene& scene);
// The attachments (the boards on offer, the long magnet on the board's object, the sounds) and
// what they need of the runner.
void BuildPowerups(GameScene& scene);
void BuildSoundManager(GameScene& scene);
void BuildScreenRoot(GameScene& scene);

void RegisterGameScene(engine::ResourceStore& resources, int buildIndex);
