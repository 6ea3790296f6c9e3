// Track, obstacles and power-ups: the chasing guard and his dog: they run behind the runner, far
// back and hidden or close and shown, copy its jumps and rolls when they reach the spot, dodge
// with its lane changes, play a proximity loop while close, and catch the runner when the run is
// lost. Nothing in the game drives them yet; a caller initialises and enables the component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BasePlayer.h"
#include "core/util/SmoothDampFloat.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/CharacterController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class Character;
class CharacterRendering;
class Game;

class FollowingGuard : public engine::Component {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AnimationClip>>;

  // The pursuers' clip sets; every use picks one clip of the set at random.
  struct DefaultAnimations {
    Clips introGuard, runGuard, jumpGuard, dodgeLeftGuard, dodgeRigthGuard, rollGuard, catchupGuard;
  };

  // One catch scene: the runner's clip and the pursuers' clip that play together.
  struct CatchAnimationSet {
    std::shared_ptr<engine::AnimationClip> avatar;
    std::shared_ptr<engine::AnimationClip> guard;
    // Frames, at 25 per second, before the runner's clip is to start.
    float catchAvatarAnimationPlayOffset = 0;
    float waitTimeBeforeScreen = 0;
  };

  // The runner's catch clip, the catch-up seconds and the wait before the game-over screen.
  using OnCatchPlayerDelegate = engine::Event<const std::string&, float, float>;

  static constexpr const char* kRunClip = "Guard_Run";
  static constexpr const char* kDeathMovingClip = "Guard_death_moving";
  static constexpr const char* kFallIntoWaterClip = "FallIntoWater";
  // The layer the catch clips take on the runner's player.
  static constexpr int kCatchClipLayer = 4;

  static FollowingGuard* Instance();

  // Caches the runner and the game and prepares the clips; call it before enabling.
  void Initialize();
  // The start-of-run pose and intro clip.
  void PlayIntro();
  void Restart(bool closeToCharacter);
  // Close in.
  void CatchUp();
  void CatchUp(float duration);
  // Fall back and hide; the routine runs on this component.
  engine::RoutineHandle ResetCatchUp();
  engine::RoutineHandle ResetCatchUp(float duration);
  void CatchPlayer(bool random);
  void HitByTrainSequence();
  void FallIntoWater();
  void ShowEnemies(bool vis);
  void MuteProximityLoop();
  void ResetModelRootPosition();
  // Jumps after `delay` seconds: the time the pursuers take to reach the runner's take-off spot.
  void Jump(float delay);
  void JumpAnimation();
  // The name of one clip of the set, picked at random; the empty text for none.
  static const std::string& ReturnRandomAnimations(const Clips* clips);

  // Runner handlers, subscribed while enabled.
  void OnJump();
  void OnRollNoAnimation();
  void OnRoll();
  void OnChangeTrack(BasePlayer::OnChangeTrackDirection direction);
  // Game pause handler, subscribed by Initialize.
  void HandleOnPauseChange(bool pause);

  bool CloseToCharacter() const { return closeToCharacter; }
  float DistanceToCharacter() const { return distanceToCharacter; }
  bool Caught() const { return caught; }
  float VerticalSpeed() const { return verticalSpeed; }
  engine::AudioSource* AudioSource() const { return audioSource.get(); }
  bool IsPausedLoop() const { return isPaused; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Scene settings.
  DefaultAnimations defaultAnimations;
  float distanceToCharacterMin = 10;
  float distanceToCharacterMax = 50;
  float catchUpDuration = 0.7f;
  float resetCatchUpDuration = 1.5f;
  float lastGroundedSmoothTime = 0.3f;
  float xSmoothTime = 0.1f;
  float gravity = 200;
  bool isShowing = false;
  engine::Handle<engine::Animation> guardAnimation;
  std::vector<CatchAnimationSet> caughtPair;
  // Fixed catch scenes; -1 or out of range means none.
  int debugCatchAnimationToPlay = -1;
  int doubleStumbleCatchAnimationToPlay = -1;
  // The pursuers' model roots.
  std::vector<engine::Handle<engine::SceneObject>> enemies;
  OnCatchPlayerDelegate OnCatchPlayer;
  float guardProximityLoopVolume = 0.9f;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  void Subscribe(bool add);
  int ChooseCatchScene(bool random) const;
  void PlayProximityLoop();
  void SetLoopVolume(float volume);
  // Over `duration`, each step moves every enemy part of the way to the runner.
  engine::Routine MoveEnemiesToRunner(float duration);
  // After the pursuers reach the runner's spot: a jump, or a drop to the ground.
  engine::Routine AtRunnerSpot(float delay, bool jump);
  engine::Routine ResetCatchUpRoutine(float duration);
  // The pursuers' ending: they reach the runner, then fall with it into the water or go down
  // under the train with it.
  void StartEnding(bool hitByTrain);
  engine::Routine Ending(bool hitByTrain);
  // Seconds the pursuers take to reach where the runner is now; none without speed.
  bool TimeToRunnerSpot(float& seconds) const;
  float TakeOffSpeed() const;

  bool caught = false;
  engine::Handle<Character> character;
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<CharacterRendering> characterRendering;
  bool closeToCharacter = false;
  float distanceToCharacter = 0;
  std::vector<engine::Vector3> enemiesStartPos;
  std::vector<engine::Handle<engine::Renderer>> enemyRenderers;
  engine::Handle<Game> game;
  bool isPaused = true;
  float lastGroundedSmooth = 0;
  float lastGroundedVelocity = 0;
  float verticalSpeed = 0;
  SmoothDampFloat x{0, 0.1f};
  float y = 0;
  engine::Handle<engine::AudioSource> audioSource;
  bool initialized = false;
  bool subscribed = false;
};

// Keeps its object at the x and y of another object, at its own z.
class GuardSwitchLane : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::Handle<engine::SceneObject> character;

 protected:
  void OnFrame() override;
};
