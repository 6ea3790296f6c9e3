// Run core: the base of every runner: lanes and the lane change, the forward step, gravity,
// the jump, the roll with its shrunk colliders, the in-air jump and the timed halo.
#pragma once

#include <functional>
#include <string>

#include "core/util/Variable.h"
#include "core/util/VariableBool.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class CharacterModel;
class Game;
class Layers;
class Speed;
class Track;
class TriggerRelay;

class BasePlayer : public engine::Component {
 public:
  enum class ImpactX { Left, Middle, Right };
  enum class ImpactY { Upper, Middle, Lower };
  enum class ImpactZ { Before, Middle, After };
  enum class StumbleHorizontalHit { Left, LeftCorner, Center, RightCorner, Right };
  enum class StumbleType { Normal, Bush, Side };
  enum class StumbleVerticalHit { Upper, Middle, Lower };
  enum class OnChangeTrackDirection { Left, Right };
  enum class CriticalHitType { HitObstacle = 0, DoubleStumble = 1, MovingTrain = 2, FallIntoWater = 3, None = 4 };

  using OnChangeTrackDelegate = std::function<void(OnChangeTrackDirection direction)>;
  using OnHangtimeDelegate = std::function<void()>;
  using OnCriticalHitDelegate = std::function<void(CriticalHitType type)>;
  using OnJumpDelegate = std::function<void()>;
  using OnRollDelegate = std::function<void()>;
  using OnStumbleDelegate = std::function<void(StumbleType, StumbleHorizontalHit, StumbleVerticalHit,
                                               const std::string& colliderName)>;
  using OnHaloStartDelegate = std::function<void(engine::SceneObject* collider)>;
  using OnHaloEndDelegate = std::function<void()>;
  using OnLandingDelegate = std::function<void(engine::Transform& runner)>;

  ~BasePlayer() override;

  // Set-up; called once when the game controller is created.
  virtual void Initialize();
  virtual void OnCharacterColliderEnter(engine::Collider& collider) {}
  virtual void OnCharacterColliderExit(engine::Collider& collider) {}
  virtual void OnCharacterColliderStay(engine::Collider& collider) {}
  // The landing test and one frame of gravity.
  virtual void ApplyGravity();
  virtual engine::Routine ChangeTrackCoroutine(int move, float duration);
  // Jumps when allowed, else remembers an in-air jump.
  virtual void Jump();
  virtual void HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                             const std::string& colliderName) {}
  // movement -1 left, +1 right; duration in seconds per lane.
  virtual void ChangeTrack(int movement, float duration);
  virtual void Restart();
  virtual void Roll();
  virtual void NotifyOnLanding();
  virtual void HandleOnHalo(engine::Transform* collider);
  virtual bool isStairing() const { return false; }

  // One frame of forward and vertical motion.
  void MoveForward();
  void Jump(bool canJump);
  float CalculateJumpVerticalSpeed(float height) const;
  float CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(jumpHeight); }
  float JumpLength(float runSpeed, float height) const;
  void CheckInAirJump();
  void Roll(bool transitionFromHeight);
  // Ends a roll; the renderer calls it when its roll clip has played out.
  void EndRoll();
  void ForceChangeTrack(int movement, float duration);
  engine::Routine StopHalo();

  ImpactX GetImpactX(const engine::Collider& collider) const;
  ImpactY GetImpactY(const engine::Collider& collider) const;
  ImpactZ GetImpactZ(const engine::Collider& collider) const;
  // World x of the current lane's centre at z 0.
  float GetTrackX() const;

  int TrackIndex() const { return trackIndex; }
  bool IsRolling() const { return isRolling; }
  bool SqueezeCollider() const { return squeezeCollider.Value(); }
  bool IsJumping() const { return isJumping; }
  void setIsJumping(bool jumping) { isJumping = jumping; }
  bool IsFalling() const { return isFalling; }
  void setIsFalling(bool falling) { isFalling = falling; }
  void setInitialTrackIndex(int index) { initialTrackIndex = index; }
  // The lane change in progress: the lane moved to, the continuous lane coordinate, the direction.
  int TrackIndexTarget() const { return trackIndexTarget; }
  float TrackIndexPosition() const { return trackIndexPosition; }
  int TrackMovement() const { return trackMovement; }

  void NotifyOnJump() { OnJump.Raise(); }
  void NotifyOnRoll() { OnRoll.Raise(); }
  void NotifyOnHangtime() { OnHangtime.Raise(); }
  void NotifyOnChangeTrack(OnChangeTrackDirection direction) { OnChangeTrack.Raise(direction); }
  void NotifyOnCriticalHit(CriticalHitType type) { OnCriticalHit.Raise(type); }
  void NotifyOnStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                       const std::string& colliderName) {
    OnStumble.Raise(type, horizontal, vertical, colliderName);
  }
  void NotifyOnHaloStart(engine::SceneObject* collider) { OnHaloStart.Raise(collider); }
  void NotifyOnHaloEnd() { OnHaloEnd.Raise(); }

  void OnDisabled() override;

  engine::Handle<engine::SceneObject> focus;
  // Its local rotation carries the lane-change tilt.
  engine::Handle<engine::SceneObject> characterRoot;
  // The trigger capsule whose contacts drive the collision decisions; may be none.
  engine::Handle<engine::CapsuleCollider> characterCollider;
  float characterAngle = 45;
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<TriggerRelay> characterColliderTrigger;
  engine::Handle<CharacterModel> characterModel;
  engine::Handle<Speed> speed;
  Variable<bool> IsGrounded{false};
  VariableBool squeezeCollider;
  float verticalSpeed_jumpTolerance = -30;
  int trackIndex = 1;
  // Across the track from the left lane, and along it.
  float x = 0;
  float z = 0;
  float verticalSpeed = 0;
  float lastGroundedY = 0;
  float jumpHeight = 20;
  float gravity = 200;
  float jumpHeightNormal = 20;
  float verticalFallSpeedLimit = -1;
  bool inAirJump = false;
  float ColliderTrackWidth = 17;
  float stumbleCornerTolerance = 15;
  bool stopColliding = false;
  bool ishaloing = false;
  bool isInSprint = false;
  float haloDuration = 3;
  float haloTime = 0;
  int initialTrackIndex = 1;
  engine::Vector3 characterColliderCenter;
  float characterColliderHeight = 0;
  engine::Vector3 characterControllerCenter;
  float characterControllerHeight = 0;
  float characterRotation = 0;

  engine::Event<OnChangeTrackDirection> OnChangeTrack;
  engine::Event<> OnHangtime;
  engine::Event<CriticalHitType> OnCriticalHit;
  engine::Event<> OnJump;
  engine::Event<> OnRoll;
  engine::Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&> OnStumble;
  engine::Event<engine::SceneObject*> OnHaloStart;
  engine::Event<> OnHaloEnd;
  engine::Event<engine::Transform&> OnLanding;

 protected:
  // The runner's own lane-change routine, without the checks a subclass puts before it.
  engine::Routine BaseChangeTrackCoroutine(int move, float duration);
  bool ControllerEnabled() const;
  bool ControllerGrounded() const;

  engine::Handle<Game> game;
  engine::Handle<Track> track;
  float trackIndexPosition = 1;
  int trackIndexTarget = 1;
  int trackMovement = 0;
  int trackMovementNext = 0;
  bool isFalling = false;
  bool isJumping = false;
  bool isRolling = false;
  Layers* layers = nullptr;

 private:
  void DelegateIsInGame(bool inGame);
  void DelegateSqueeze(bool squeezed);
  void RemoveSubscriptions();

  bool subscribed_ = false;
};
