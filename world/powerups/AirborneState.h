// Track, obstacles and power-ups: what the jet pack and the spring shoes share as runner states that
// carry the runner through the air: the scene parts they drive, the camera rig settings, lane swipes.
#pragma once

#include "core/CharacterState.h"
#include "core/util/SmoothDampFloat.h"
#include "engine/CharacterController.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "presentation/AudioClipInfo.h"

class Character;
class CharacterCamera;
class Game;
class Track;

class AirborneState : public CharacterState {
 public:
  // The scene parts of one frame, read through their handles.
  struct Parts {
    Game* game = nullptr;
    Character* runner = nullptr;
    CharacterCamera* chase = nullptr;
    Track* track = nullptr;
  };

  // Read by the pickups, the other flight state and presentation.
  bool isActive = false;
  // Nothing plays it.
  AudioClipInfo powerDownSound;
  // Camera position relative to the runner at the height of the flight; z is rescaled for the
  // screen when the state is first enabled.
  engine::Vector3 cameraOffset{0, 33, -33};
  // Height of the camera's aim point above the runner.
  float cameraAimOffset = 20;
  // A lane change in the air lasts this over the current speed.
  float characterChangeTrackLength = 60;
  float smoothCameraXDuration = 0.05f;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

  // False when the runner, the camera, the track or the game controller is gone.
  bool Get(Parts& parts) const;
  // A state that cannot carry the runner (a part of the scene missing) gives it back to running
  // at once instead of holding it for ever.
  void HandBack();
  // Left and right swipes: one lane over; true when the swipe was one of them.
  bool ChangeLane(SwipeDir swipeDir);
  // The runner's controller leaves or rejoins the collision world of the others.
  void DetectCollisions(bool detect);
  // One frame of the forward flight: input first, then the step along the track; false when the
  // input ended the state (the step is then not made).
  bool MoveRunner(const Parts& parts, float speed);
  // The camera's sideways follower: one step, then it aims at `share` of the runner's x.
  void FollowSideways(const Parts& parts, float share);
  // The metres and the track ahead, last thing every frame.
  static void CountAndLay(const Parts& parts);

  engine::Handle<Character> character;
  engine::Handle<CharacterCamera> characterCamera;
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<Game> game;
  engine::Handle<Track> track;
  SmoothDampFloat smoothCameraX{0, 0.05f};
};
