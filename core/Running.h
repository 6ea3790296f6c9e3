// Run core: the running state: its loop lays track, moves the runner, places the chase camera
// and counts the metres; it answers swipes, double taps and fatal hits.
#pragma once

#include "core/BasePlayer.h"
#include "core/CharacterState.h"
#include "core/util/Curve.h"
#include "engine/CharacterController.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Character;
class CharacterCamera;
class CharacterRendering;
class Game;
class Tunnel;

class Running : public CharacterState {
 public:
  enum class RunPositions { ground = 0, station = 1, train = 2, movingTrain = 3, air = 4 };

  static Running* Instance();

  engine::Routine Begin() override;
  void HandleSwipe(SwipeDir swipeDir) override;
  void HandleDoubleTap() override;
  void HandleCriticalHit(bool isShake) override;

  // Called by the tunnel and stair volumes as the runner comes in and goes out.
  void StartTunnel(float tunnelLength);
  void EndTunnel() {}
  void StartUpstair(float stairLength, Tunnel& stairs);
  void StartDownstair(float stairLength, Tunnel& stairs);
  void EndUpstair();
  void EndDownstair();
  // The height of the stairs under the runner's z, or under `z`; 0 off the stairs.
  float GetStairYAtZ() const;
  float GetStairYAtZ(float z) const;
  float GetDeltaY(float dz) const;
  // The landing handler: the tag of the surface below the runner.
  void UpdateGroundTag(engine::Transform& runner);
  void LandedOnTrain(const engine::Collider& collider);
  void UpdateInAirRunPosition();
  void UpdateRunStateMeters();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  float tunnelDelta = -20;
  float stairDeltaLength = 66;
  float upstairDelta = -20;
  float downstairDelta = 20;
  // Camera position relative to the followed point; z is rescaled for the screen when first enabled.
  engine::Vector3 cameraOffset{0, 33, -33};
  float cameraOffsetSmoothDuration = 0.5f;
  float cameraAimOffset = 20;
  float cameraFOV = 60;
  float smoothCameraXDuration = 0.05f;
  float ySmoothDuration = 0.1f;
  float characterChangeTrackLength = 30;
  float ySmoothDurationPogostick = 0.1f;
  float transitionTimeMax = 1;
  float speedupTransitionTime = 5;
  float speedupTransitionTimeLow = 10;
  float transitionTimeFlypack = 1;
  bool transitionFromHeight = false;
  bool transitionFromPogostick = false;
  RunPositions currentRunPosition = RunPositions::ground;
  bool inStair = false;
  engine::Handle<Tunnel> tunnel;
  Curve offsetDeltaCurve;
  float tunnelStartZ = 0;
  bool transitionFromRevive = false;

 private:
  void OnRunnerStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit, BasePlayer::StumbleVerticalHit,
                       const std::string&);
  void StartStair(float stairLength, Tunnel& stairs, float delta, float edgeTangent);

  engine::Handle<Character> character;
  engine::Handle<CharacterCamera> characterCamera;
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<CharacterRendering> characterRendering;
  engine::Handle<Game> game;
};
