// Run core: the runner base: set-up, gravity, the forward step, jump, roll, lane change, halo
// and the impact thirds of a contact.
#include "core/BasePlayer.h"

#include <cmath>

#include "core/Game.h"
#include "core/Speed.h"
#include "core/util/Layers.h"
#include "core/util/TriggerRelay.h"
#include "core/util/pMath.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/RacePlayerRendering.h"
#include "world/Track.h"

namespace {
// Half of this is the squeezed controller's centre height, so its base stays at 0 and it shrinks
// from the top down.
constexpr float kSqueezedHeight = 4;
constexpr float kStairPress = -250;
// Replaces the vertical speed outright when a roll starts from a height; other rolls take theirs
// from the jump height.
constexpr float kRollFromHeightSpeed = -250;
// A roll lifts the controller this much while it grows back, so it does not grow into the ground.
constexpr float kRollEndLift = 2;
// A factor on gravity, not a gravity of its own: a fall on stairs gains speed 20 times as fast.
constexpr float kStairFallGravity = 20;
}  // namespace

// May follow OnDisabled, which has already removed the handlers; the subscribed_ flag makes the
// second call do nothing.
BasePlayer::~BasePlayer() { RemoveSubscriptions(); }

// True only when a move through the controller can work: it exists, is enabled and its object is
// active. Callers that get false place the transform directly or skip the move.
bool BasePlayer::ControllerEnabled() const {
  const engine::CharacterController* body = characterController.get();
  return body && body->enabled() && body->object().activeInHierarchy();
}

bool BasePlayer::ControllerGrounded() const {
  const engine::CharacterController* body = characterController.get();
  return body && body->isGrounded();
}

// Must run before the first squeeze: it records the standing heights and centres that
// DelegateSqueeze restores. It also adds the handlers that RemoveSubscriptions takes off again, so
// a handler added here needs its removal there.
void BasePlayer::Initialize() {
  game.reset(Game::Instance());
  layers = &Layers::Instance();
  track.reset(Track::Instance());
  if (!speed) speed.reset(GetComponent<Speed>());
  if (Game* g = game.get()) g->IsInGame.OnChange.Add(this, &BasePlayer::DelegateIsInGame);
  squeezeCollider.OnChange.Add(this, &BasePlayer::DelegateSqueeze);

  characterController.reset(GetComponent<engine::CharacterController>());
  if (RacePlayerRendering* rendering = GetComponent<RacePlayerRendering>()) rendering->Initialize();
  characterModel.reset(GetComponentInChildren<CharacterModel>(true));
  if (CharacterModel* model = characterModel.get()) {
    focus = model->focus;
    characterRoot.reset(&model->object());
  }

  if (engine::CapsuleCollider* capsule = characterCollider.get()) {
    characterColliderTrigger.reset(capsule->GetComponent<TriggerRelay>());
    if (TriggerRelay* relay = characterColliderTrigger.get()) {
      relay->OnEnter.Add(this, &BasePlayer::OnCharacterColliderEnter);
      relay->OnExit.Add(this, &BasePlayer::OnCharacterColliderExit);
    }
    characterColliderCenter = capsule->center();
    characterColliderHeight = capsule->height();
  }
  if (engine::CharacterController* body = characterController.get()) {
    characterControllerCenter = body->center();
    characterControllerHeight = body->height();
  }
  // Set last, once the handlers are in place; without it RemoveSubscriptions returns early and
  // leaves them attached.
  subscribed_ = true;
}

void BasePlayer::OnDisabled() { RemoveSubscriptions(); }

void BasePlayer::RemoveSubscriptions() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Game* g = game.get()) g->IsInGame.OnChange.Remove(this, &BasePlayer::DelegateIsInGame);
  squeezeCollider.OnChange.Remove(this, &BasePlayer::DelegateSqueeze);
  if (TriggerRelay* relay = characterColliderTrigger.get()) {
    relay->OnEnter.Remove(this, &BasePlayer::OnCharacterColliderEnter);
    relay->OnExit.Remove(this, &BasePlayer::OnCharacterColliderExit);
    // Initialize does not add the stay handler; it is removed here so that one added later does
    // not outlive the subscription.
    relay->OnStay.Remove(this, &BasePlayer::OnCharacterColliderStay);
  }
}

// Acts only when the run ends. Stopping the routines freezes a lane change where it is, while the
// halo countdown goes on because it runs on the game's component.
void BasePlayer::DelegateIsInGame(bool inGame) {
  if (inGame) return;
  StopAllRoutines();
  if (engine::CharacterController* body = characterController.get()) body->setEnabled(true);
  stopColliding = false;
}

// Sets fixed sizes in both directions instead of scaling the current ones, so repeated calls
// cannot make the shapes drift. The z of each centre is kept while squeezed.
void BasePlayer::DelegateSqueeze(bool squeezed) {
  engine::CharacterController* body = characterController.get();
  engine::CapsuleCollider* capsule = characterCollider.get();
  if (squeezed) {
    if (body) {
      body->setHeight(kSqueezedHeight);
      body->setCenter({0, kSqueezedHeight / 2, characterControllerCenter.z});
    }
    if (capsule) {
      capsule->setHeight(kSqueezedHeight);
      capsule->setCenter({0, kSqueezedHeight, characterColliderCenter.z});
    }
    return;
  }
  if (body) {
    body->setHeight(characterControllerHeight);
    body->setCenter(characterControllerCenter);
  }
  if (capsule) {
    capsule->setHeight(characterColliderHeight);
    capsule->setCenter(characterColliderCenter);
  }
}

// ---- Gravity and the forward step ------------------------------------------------------------

void BasePlayer::ApplyGravity() {
  const bool grounded = ControllerGrounded();
  // The speed test keeps a jump alive on its first frames, when the controller may still report
  // the ground it is leaving.
  if (verticalSpeed < 0 && grounded) {
    verticalSpeed = 0;
    IsGrounded.SetValue(true);
    // Clearing both flags here makes the landing notice go out once per jump or fall, though the
    // outer branch runs again on later grounded frames.
    if (isJumping || isFalling) {
      isJumping = false;
      isFalling = false;
      IsGrounded.SetValue(true);
      NotifyOnLanding();
    }
  }
  const float dt = engine::Time::deltaTime();
  // Applied on the ground too, so the speed is below 0 again next frame and the grounded branch
  // above keeps being reached.
  verticalSpeed -= (isFalling && isStairing() ? kStairFallGravity * gravity : gravity) * dt;
  // Small drops stay above the limit and do not count as falls. Rolls and stairs are left out
  // because both drive the runner down fast on purpose.
  if (!grounded && !isFalling && verticalSpeed < verticalFallSpeedLimit && !isRolling && !isStairing()) {
    isFalling = true;
    OnHangtime.Raise();
    IsGrounded.SetValue(false);
  }
}

void BasePlayer::MoveForward() {
  const engine::Vector3 p = transform().position();
  const float dt = engine::Time::deltaTime();
  const float forward = speed ? speed->currentSpeed * dt : 0.0f;
  // On stairs the controller is pressed onto the steps whatever the frame's length.
  const engine::Vector3 vertical =
      isStairing() && !isJumping ? engine::Vector3(0, kStairPress, 0) : engine::Vector3(0, verticalSpeed * dt, 0);
  const Track* layer = track.get();
  // x and z are track coordinates, which the track turns into a world position. The step is the
  // difference from where the runner really stands, so any sideways offset is corrected on the
  // next move.
  const engine::Vector3 target = layer ? layer->GetPosition(x, z + forward) : engine::Vector3(x, 0, z + forward);
  const engine::Vector3 horizontal = target - engine::Vector3(p.x, 0, p.z);
  // Without a working controller only the horizontal part is applied, so gravity does not sink the
  // runner while nothing can stop it.
  if (ControllerEnabled())
    characterController->Move(horizontal + vertical);
  else
    transform().setPosition(p + horizontal);
  // Read back from the transform, not taken from the target: a runner held up by an obstacle does
  // not advance along the track.
  z = transform().position().z;
  // p was taken before the move, so this is the height at the start of the step.
  if (ControllerGrounded()) lastGroundedY = p.y;
}

// ---- Jump and roll ----------------------------------------------------------------------------

void BasePlayer::Jump() {
  // Allows a jump shortly after leaving an edge. With a tolerance of -30, a speed of -10 still
  // jumps and -40 does not.
  const bool canJump = !isJumping && verticalSpeed <= 0 && verticalSpeed > verticalSpeed_jumpTolerance;
  Jump(canJump);
}

void BasePlayer::Jump(bool canJump) {
  if (ControllerGrounded() || canJump) {
    isFalling = false;
    isJumping = true;
    IsGrounded.SetValue(false);
    OnJump.Raise();
    verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
  } else if (verticalSpeed < 0) {
    // A jump asked for while coming down fires on touching ground; one asked for while rising is dropped.
    inAirJump = true;
  }
}

// Take-off speed that just reaches the height: with height 8 and gravity 100 it is the root of
// 1600, which is 40.
float BasePlayer::CalculateJumpVerticalSpeed(float height) const { return std::sqrt(2 * height * gravity); }

float BasePlayer::JumpLength(float runSpeed, float height) const {
  return gravity > 0 ? 2 * runSpeed * CalculateJumpVerticalSpeed(height) / gravity : 0.0f;
}

void BasePlayer::CheckInAirJump() {
  // Being grounded ensures that Jump takes its jumping branch and cannot store the request again.
  if (!ControllerGrounded() || !inAirJump) return;
  Jump();
  inAirJump = false;
}

void BasePlayer::Roll() { Roll(false); }

void BasePlayer::Roll(bool transitionFromHeight) {
  if (isRolling) return;
  squeezeCollider.Add(this);
  // In the air this cuts a jump short: the runner heads down as fast as a normal jump takes off.
  verticalSpeed = transitionFromHeight ? kRollFromHeightSpeed : -CalculateJumpVerticalSpeed(jumpHeight);
  isRolling = true;
  OnRoll.Raise();
}

// The order matters: lift, let go of the squeeze so the standing size can return, then move back
// down by the same amount.
void BasePlayer::EndRoll() {
  if (ControllerEnabled()) characterController->Move({0, kRollEndLift, 0});
  squeezeCollider.Remove(this);
  if (ControllerEnabled()) characterController->Move({0, -kRollEndLift, 0});
  isRolling = false;
}

void BasePlayer::NotifyOnLanding() { OnLanding.Raise(transform()); }

// ---- Lane change --------------------------------------------------------------------------------

void BasePlayer::ChangeTrack(int movement, float duration) {
  // A repeat of the running direction is queued, and several repeats still make one further
  // change. The opposite direction interrupts at once.
  if (movement != trackMovement)
    ForceChangeTrack(movement, duration);
  else
    trackMovementNext = movement;
}

void BasePlayer::ForceChangeTrack(int movement, float duration) {
  StopAllRoutines();
  StartRoutine(ChangeTrackCoroutine(movement, duration));
}

engine::Routine BasePlayer::ChangeTrackCoroutine(int move, float duration) {
  return BaseChangeTrackCoroutine(move, duration);
}

// Moves the runner from its present position, which may lie between lanes, to the lane beside the
// current target. ForceChangeTrack stops the previous change first, so two never write x together.
engine::Routine BasePlayer::BaseChangeTrackCoroutine(int move, float duration) {
  trackMovement = move;
  trackMovementNext = 0;
  const int n = trackIndexTarget + move;
  // Measured in lanes, so duration is the time for one whole lane. Turning back at 1.5 towards
  // lane 1 gives 0.5 and takes half the duration.
  const float distance = std::fabs(static_cast<float>(n) - trackIndexPosition);
  const float startLanePosition = trackIndexPosition;
  const float startX = x;
  const Track* layer = track.get();
  const float endX = layer ? layer->GetTrackX(n) : x;
  const float direction = n - trackIndexTarget >= 0 ? 1.0f : -1.0f;
  const float startRotation = characterRotation;
  const int lanes = layer ? layer->numberOfTracks : 3;
  // With 3 lanes the valid indices are 0 to 2. A move of 1 from target 2 gives 3: a stumble on the
  // right, with target and position unchanged.
  if (n < 0 || n >= lanes) {
    HandleStumble(StumbleType::Side, n < 0 ? StumbleHorizontalHit::Left : StumbleHorizontalHit::Right,
                  StumbleVerticalHit::Middle, "side");
    co_return;
  }
  OnChangeTrack.Raise(move >= 0 ? OnChangeTrackDirection::Right : OnChangeTrackDirection::Left);
  trackIndexTarget = n;
  // A change of no length or no time is over at once; a frame of no time holds it where it is.
  const float span = distance * duration;
  // Dividing by a zero span in a frame of no time would give NaN, which would spread into x and
  // the rotation.
  const bool instant = !(span > 0);
  float f = 0;
  do {
    f = instant ? 2.0f : f + engine::Time::deltaTime() / span;
    trackIndexPosition = engine::math::Lerp(startLanePosition, static_cast<float>(n), f);
    x = engine::math::Lerp(startX, endX, f);
    // The first term turns the runner towards the move; the second fades out the yaw left by an
    // interrupted change, so the model does not snap.
    const float yaw =
        pMath::Bell(engine::math::Clamp01(f)) * direction * characterAngle + engine::math::Lerp(startRotation, 0, f);
    characterRotation = yaw;
    if (engine::SceneObject* root = characterRoot.get())
      root->transform().setLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    co_yield nullptr;
  } while (f <= 1);
  // Changes only on arrival; until then trackIndex names the lane being left and trackIndexTarget
  // the one ahead.
  trackIndex = n;
  trackMovement = 0;
  // Passing move again is right because ChangeTrack queues only a movement equal to the running
  // one.
  if (trackMovementNext != 0) co_yield ChangeTrackCoroutine(move, duration);
}

// ---- Restart and halo ---------------------------------------------------------------------------

void BasePlayer::Restart() {
  const Track* layer = track.get();
  trackIndex = trackIndexTarget = initialTrackIndex;
  x = layer ? layer->GetTrackX(trackIndex) : 0.0f;
  z = 0;
  trackIndexPosition = static_cast<float>(trackIndex);
  trackMovement = trackMovementNext = 0;
  // A roll cut short by the restart never reaches EndRoll, so its hold on the squeeze is dropped
  // here.
  squeezeCollider.Clear();
  const engine::Vector3 start = layer ? layer->GetPosition(x, 0) : engine::Vector3(x, 0, 0);
  // Placed 5 units up and then moved down through the controller, so that collision settles the
  // runner on the ground.
  transform().setPosition(start + engine::Vector3(0, 5, 0));
  if (ControllerEnabled()) characterController->Move({0, -5, 0});
  verticalSpeed = 0;
  inAirJump = isJumping = isRolling = false;
  jumpHeight = jumpHeightNormal;
  IsGrounded.SetValue(false);
  lastGroundedY = 0;
  if (Speed* runSpeed = speed.get()) runSpeed->Intro();
}

void BasePlayer::HandleOnHalo(engine::Transform* collider) {
  // A further halo refills the time and does not add to it: with a duration of 5 and 3 seconds
  // left, 5 remain. It starts no second countdown and raises no second start event.
  haloTime = haloDuration;
  if (ishaloing) return;
  ishaloing = true;
  // On the game's component, so the runner's stop-all does not end it.
  if (Game* g = game.get()) g->StartRoutine(StopHalo());
  OnHaloStart.Raise(collider ? &collider->object() : nullptr);
}

engine::Routine BasePlayer::StopHalo() {
  while (haloTime > 0) {
    haloTime -= engine::Time::deltaTime();
    co_yield nullptr;
  }
  // Cleared before the end event, so a listener that grants a new halo starts a fresh countdown.
  ishaloing = false;
  if (Speed* runSpeed = speed.get()) runSpeed->DeactivateHalo();
  OnHaloEnd.Raise();
}

// ---- Impact thirds ------------------------------------------------------------------------------

BasePlayer::ImpactX BasePlayer::GetImpactX(const engine::Collider& collider) const {
  const engine::CapsuleCollider* capsule = characterCollider.get();
  if (!capsule) return ImpactX::Middle;
  const engine::Bounds r = capsule->bounds();
  const engine::Bounds o = collider.bounds();
  // Middle of the overlap, measured from the obstacle's left edge. For an obstacle from 0 to 20
  // and a runner from 17 to 21 it is 18.5; with a track width of 18 the margin is 5.94, so the hit
  // is Right.
  const float a = (std::fmax(r.Min().x, o.Min().x) + std::fmin(r.Max().x, o.Max().x)) / 2 - o.Min().x;
  const float b = ColliderTrackWidth * 0.33f;
  // On an obstacle narrower than two margins both tests can hold, and Right wins.
  if (a > o.Size().x - b) return ImpactX::Right;
  if (a < b) return ImpactX::Left;
  return ImpactX::Middle;
}

BasePlayer::ImpactY BasePlayer::GetImpactY(const engine::Collider& collider) const {
  const engine::CapsuleCollider* capsule = characterCollider.get();
  if (!capsule) return ImpactY::Middle;
  const engine::Bounds r = capsule->bounds();
  const engine::Bounds o = collider.bounds();
  const float height = r.Size().y;
  if (!(height > 0)) return ImpactY::Middle;
  // Here the third is one of the runner's body, not of the obstacle. A runner from 0 to 10 against
  // an obstacle from 0 to 4 overlaps around 2, which gives 0.2: Lower.
  const float v = ((std::fmax(r.Min().y, o.Min().y) + std::fmin(r.Max().y, o.Max().y)) / 2 - r.Min().y) / height;
  if (v < 0.33f) return ImpactY::Lower;
  if (v < 0.66f) return ImpactY::Middle;
  return ImpactY::Upper;
}

BasePlayer::ImpactZ BasePlayer::GetImpactZ(const engine::Collider& collider) const {
  const engine::Bounds o = collider.bounds();
  const float runnerZ = transform().position().z;
  const float depth = o.Max().z - o.Min().z;
  // Up to a depth of 30 the whole rear half counts as After. An obstacle from 100 to 120 gives
  // After beyond 110, even where the front tolerance reaches further, because After is tested
  // first.
  const float backTolerance = depth <= 30 ? depth / 2 : stumbleCornerTolerance;
  if (runnerZ > o.Max().z - backTolerance) return ImpactZ::After;
  if (runnerZ < o.Min().z + stumbleCornerTolerance) return ImpactZ::Before;
  return ImpactZ::Middle;
}

// World x of the lane last reached, taken at the track's start; during a lane change it does not
// follow the runner.
float BasePlayer::GetTrackX() const {
  const Track* layer = track.get();
  if (!layer) return x;
  return layer->GetPosition(layer->GetTrackX(trackIndex), 0).x;
}
