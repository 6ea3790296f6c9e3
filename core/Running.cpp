// Run core: the running loop, the runner's answers to swipes and double taps, and the surface
// under the runner.
#include "core/Running.h"

#include "core/BaseGameManager.h"
#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/SceneInstance.h"
#include "core/util/SmoothDampFloat.h"
#include "core/util/SmoothDampVector3.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "presentation/CharacterRendering.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "world/Tunnel.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"

namespace {
// Runs the runner's main state. Begin is a coroutine that makes one pass per frame: it lays track,
// moves the runner, eases the camera after it and books the metres. The tunnel and stair methods
// do not touch the camera; they fill offsetDeltaCurve and tunnelStartZ, which the next pass reads.
// Landings set currentRunPosition, which decides where the metres go. OnCreated has to run first,
// because it fills the handles that the other methods work through.
SceneInstance<Running> instance;
// The jet pack hands the runner back between these heights.
constexpr float kFlypackBandLow = 70;
// Both ends are exclusive: a start at exactly 70 or 125 lies outside the band.
constexpr float kFlypackBandHigh = 125;
// Below this the spring shoes hand back into a roll.
constexpr float kPogostickRollHeight = 155;
}  // namespace

Running* Running::Instance() { return instance.Get(); }

// A part that is not found here is not looked up again by this class; without the runner, the
// camera or the game, Begin ends at once.
void Running::OnCreated() {
  // A tunnel or stairs lays three keys; the room is made before the first one comes.
  offsetDeltaCurve.Reserve(4);
  instance.Set(this);
  game.reset(Game::Instance());
  character.reset(Character::Instance());
  characterRendering.reset(CharacterRendering::Instance());
  characterCamera.reset(CharacterCamera::Instance());
  if (Character* runner = character.get()) {
    characterController.reset(runner->GetComponent<engine::CharacterController>());
    runner->OnStumble.Add(this, &Running::OnRunnerStumble);
    runner->OnLanding.Add(this, &Running::UpdateGroundTag);
  }
}

// Goes through the handle, so a runner that was destroyed first is simply skipped.
void Running::OnDestroyed() {
  if (Character* runner = character.get()) {
    runner->OnStumble.Remove(this, &Running::OnRunnerStumble);
    runner->OnLanding.Remove(this, &Running::UpdateGroundTag);
  }
}

void Running::OnEnabled() { FitCameraOffsetToScreen(cameraOffset, characterCamera.get()); }

// The kind of stumble makes no difference; each one shakes the camera alike.
void Running::OnRunnerStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                              BasePlayer::StumbleVerticalHit, const std::string&) {
  if (CharacterCamera* chase = characterCamera.get()) chase->Shake();
}

// The set-up runs once, then the loop yields each frame until the runner, the camera or the game
// is gone. transitionFromPogostick and transitionFromRevive have to be set before the start; Begin
// only reads and clears them.
engine::Routine Running::Begin() {
  Character* runner = character.get();
  CharacterCamera* chase = characterCamera.get();
  Game* controller = game.get();
  if (!runner || !chase || !controller) co_return;

  // Set-up.
  transitionFromHeight = false;
  inStair = false;
  tunnel.reset();
  bool transitionWithRoll = false;
  float transitionTimeLength = 0;
  const float startY = runner->transform().position().y;
  if (controller->IsInEndlessGame()) {
    if (kFlypackBandLow < startY && startY < kFlypackBandHigh) {
      transitionTimeLength = transitionTimeFlypack;
      transitionFromHeight = true;
    }
    // Comes after the band check so that it wins: a pogostick start at 100 also lies in the band,
    // but takes transitionTimeMax and, being under 155, the roll.
    if (transitionFromPogostick) {
      transitionTimeLength = transitionTimeMax;
      transitionFromHeight = true;
      transitionWithRoll = startY < kPogostickRollHeight;
    }
    // The resume countdown lifts this pause.
    if (transitionFromRevive) controller->TriggerPause(true, false);
  }
  if (engine::CapsuleCollider* capsule = runner->characterCollider.get()) capsule->setEnabled(true);
  chase->setEnabled(true);
  // Keys left from an earlier tunnel or stairs would otherwise go on shifting the camera.
  offsetDeltaCurve.Clear();
  runner->lastGroundedY = startY;
  float transitionTime = 0;
  // startY and lastGroundedY hold the height from before this push down; the camera anchors below
  // are read after it.
  if (engine::CharacterController* body = characterController.get()) body->Move({0, -2, 0});

  const engine::Vector3 cameraPositionStart = chase->position;
  // Kept as differences so that the start view can travel with the runner. With the runner at 100,
  // the camera at 133 and its target at 120, the heights are -33 here and 13 for the target.
  const engine::Vector3 cameraPositionStartOffset = runner->transform().position() - cameraPositionStart;
  const engine::Vector3 cameraTargetStartOffset = chase->position - chase->target;

  SmoothDampVector3 currentCameraOffset(cameraOffset, cameraOffsetSmoothDuration);
  SmoothDampFloat smoothCameraX(chase->transform().position().x, smoothCameraXDuration);
  SmoothDampFloat currentCameraAimOffset(cameraAimOffset, cameraOffsetSmoothDuration);
  SmoothDampFloat y(runner->transform().position().y, transitionFromHeight ? ySmoothDurationPogostick : ySmoothDuration);

  for (;;) {
    // The scene's parts are read through their handles every frame: a destroyed one ends the loop.
    runner = character.get();
    chase = characterCamera.get();
    controller = game.get();
    if (!runner || !chase || !controller) co_return;
    const float dt = engine::Time::deltaTime();
    // The first pass after a revive moves nothing; it only puts the camera in place.
    if (!transitionFromRevive) {
      controller->LayTrackChunks();
      // The speed is set before the move, and UpdateRunStateMeters reads it again at the end of
      // the pass.
      controller->setCurrentSpeed(controller->CurrentLevelSpeed());
      controller->HandleControls();
      runner->ApplyGravity();
      runner->MoveForward();
      runner->CalcOnTrackPiece();
    }
    // Read after the move, so the camera is placed from this frame's position.
    const engine::Vector3 p = runner->transform().position();
    const bool grounded = runner->IsGrounded.Value();
    const engine::CharacterController* body = characterController.get();
    // A missing controller counts as airborne.
    const bool controllerGrounded = body && body->isGrounded();

    // Settling length.
    if (grounded && transitionFromHeight && !transitionWithRoll)
      transitionTimeLength -= dt * speedupTransitionTime;
    else if (transitionWithRoll)
      transitionTimeLength -= dt * speedupTransitionTimeLow;

    // The camera height follows the ground, not a jump.
    if (inStair && p.y < 0 && !controllerGrounded)
      y.SetTarget(p.y);
    else if (controllerGrounded)
      y.SetTarget(runner->lastGroundedY);
    else if (p.y < runner->lastGroundedY)
      y.SetTarget(p.y);

    y.Step();
    currentCameraOffset.Step();
    currentCameraAimOffset.Step();
    smoothCameraX.Step();

    // The curve is keyed by the distance run since the tunnel or stairs began, not by time.
    const engine::Vector3 o = offsetDeltaCurve.Evaluate(runner->z - tunnelStartZ);
    // The camera goes only three quarters of the way sideways: a runner at x 20 gives 15. Being
    // set after the step, this target is first eased towards in the next pass.
    smoothCameraX.SetTarget(p.x * 0.75f);

    // Works out the camera position c and its target t. In a tunnel with an offset of -20 the
    // position drops by 20 and the target by 10; on stairs the position is left alone and only the
    // target takes its half.
    auto place = [&](float followX, float followY, const engine::Vector3& offset, float aim, engine::Vector3& c,
                     engine::Vector3& t) {
      const engine::Vector3 f(followX, followY, p.z);
      c = f + offset + (inStair ? engine::Vector3() : o);
      t = f + engine::Vector3::Up() * aim + o * 0.5f;
    };
    engine::Vector3 c, t;
    place(smoothCameraX.Value(), y.Value(), currentCameraOffset.Value(), currentCameraAimOffset.Value(), c, t);

    // Jumps every smoother to its target and places the camera again, since c and t above were
    // made from values still being eased.
    if (transitionFromRevive) {
      y.SetValue(y.Target());
      smoothCameraX.SetValue(smoothCameraX.Target());
      currentCameraOffset.SetValue(currentCameraOffset.Target());
      currentCameraAimOffset.SetValue(currentCameraAimOffset.Target());
      place(smoothCameraX.Target(), y.Target(), currentCameraOffset.Target(), currentCameraAimOffset.Target(), c, t);
      chase->position = c;
      chase->target = t;
    }

    // The underground ceiling; the aim keeps its direction.
    if (runner->IsInsideOmbrel() && !transitionFromHeight) {
      // With the camera at 40 and a ceiling of 30 the drop is 10; a camera already below the
      // ceiling gives 0.
      const float drop = c.y - std::fmin(runner->ombrelMaxY, c.y);
      c.y -= drop;
      t.y -= drop;
    }

    if (transitionFromHeight) {
      // The length can shrink to zero or below, so that case counts as finished instead of being
      // divided by.
      const float k = transitionTimeLength > 0 ? engine::math::Clamp01(transitionTime / transitionTimeLength) : 1.0f;
      if (transitionWithRoll) {
        // Holds the start height until the runner is cameraOffset.y below the camera, then
        // follows. With 33 and a start at 133, a runner at 120 leaves the camera at 133; once he
        // is at 99 it goes to 132.
        const float h = chase->position.y - p.y >= cameraOffset.y ? p.y + cameraOffset.y : cameraPositionStart.y;
        chase->position = {c.x, h, c.z};
        // The same rule for the target; the held height is the one the target had at the start,
        // 133 - 13 = 120 in the example above.
        chase->target = chase->target.y - p.y >= cameraAimOffset
                            ? engine::Vector3(t.x, p.y + cameraAimOffset, p.z)
                            : engine::Vector3(t.x, cameraPositionStart.y - cameraTargetStartOffset.y, p.z);
      } else {
        transitionFromPogostick = false;
        // Blends from the start view carried along with the runner to the normal height. With the
        // runner down from 100 to 90 and a start gap of 33, it begins at 123 and ends at c.y.
        const float cameraY = engine::math::SmoothStep(p.y - cameraPositionStartOffset.y, c.y, k);
        chase->position = {c.x, cameraY, c.z};
        chase->target = {t.x, engine::math::Lerp(cameraY - cameraTargetStartOffset.y, t.y, k), t.z};
      }
      // Touching ground ends the transition at once, however much of its time is left.
      if (grounded || (runner->inAirJump && controllerGrounded)) {
        transitionFromHeight = transitionFromPogostick = transitionWithRoll = false;
        // A new smoother starts at the runner's height with the normal duration and keeps nothing
        // of the old easing.
        y = SmoothDampFloat(p.y, ySmoothDuration);
        chase->position = c;
        chase->target = t;
        // The ceiling applies again from the next pass, so a runner still counted as inside would
        // have his camera pushed down.
        runner->ForceLeaveOmbrel();
      }
      transitionTime += dt;
    } else {
      chase->position = c;
      chase->target = t;
    }

    if (transitionFromRevive) {
      transitionFromRevive = false;
      UIScreenController* screens = UIScreenController::Instance();
      // No screen stack, no such screen or one of another type all give null and lead to lifting
      // the pause here.
      auto* hud = screens ? dynamic_cast<IngameScreen*>(screens->GetScreenFromCache("IngameUI")) : nullptr;
      // Only a shown display counts down; without one nothing would ever lift the pause.
      if (hud && hud->isActive())
        hud->SetCountDown();
      else
        controller->TriggerPause(false, false);
      // Lets two frames pass, then skips the metre counting below, as the runner did not move in
      // this pass.
      co_yield nullptr;
      co_yield nullptr;
      continue;
    }
    runner->CheckInAirJump();
    controller->UpdateMeters();
    // Has to come before the metres are counted, or a jump would be booked on the surface just
    // left.
    UpdateInAirRunPosition();
    UpdateRunStateMeters();
    co_yield nullptr;
  }
}

void Running::HandleSwipe(SwipeDir swipeDir) {
  Character* runner = character.get();
  Game* controller = game.get();
  if (!runner || !controller) return;
  switch (swipeDir) {
    case SwipeDir::Up: runner->Jump(); break;
    case SwipeDir::Down: runner->Roll(); break;
    // Length over speed is a time, so a lane change covers the same stretch of track at any speed:
    // 30 at speed 150 takes 0.2 seconds. The speed must not be 0.
    case SwipeDir::Left: runner->ChangeTrack(-1, characterChangeTrackLength / controller->CurrentSpeed()); break;
    case SwipeDir::Right: runner->ChangeTrack(+1, characterChangeTrackLength / controller->CurrentSpeed()); break;
    case SwipeDir::None: break;
  }
}

void Running::HandleDoubleTap() {
  Game* controller = game.get();
  if (!controller || !controller->IsInEndlessGame()) return;
  CharacterAttachmentCollection* attachments = controller->Attachment();
  Helmet* board = attachments ? attachments->Helmet() : nullptr;
  // Needs a helmet in stock and none active. The stock is only checked here, not reduced.
  if (!board || ProfileLink::GetUpgradeAmount(PropType::helmet) <= 0 || attachments->IsActive(*board)) return;
  attachments->Add(*board);
}

// The shake is optional, but the game mode is told of the hit either way.
void Running::HandleCriticalHit(bool isShake) {
  if (isShake)
    if (CharacterCamera* chase = characterCamera.get()) chase->Shake();
  if (Game* controller = game.get())
    if (BaseGameManager* mode = controller->GameManager()) mode->HandleCriticalHit();
}

// The offset goes from 0 to tunnelDelta halfway and back to 0: a tunnel of 200 reaches -20 at 100.
// The last key brings the camera back, as EndTunnel does nothing.
void Running::StartTunnel(float tunnelLength) {
  const Character* runner = character.get();
  tunnelStartZ = runner ? runner->z : 0.0f;
  offsetDeltaCurve.Clear();
  const engine::Vector3 up = engine::Vector3::Up();
  offsetDeltaCurve.AddKey(0, {}, -up, -up);
  offsetDeltaCurve.AddKey(tunnelLength / 2, up * tunnelDelta);
  offsetDeltaCurve.AddKey(tunnelLength, {}, up * 0.001f, up * 0.001f);
}

void Running::StartUpstair(float stairLength, Tunnel& stairs) { StartStair(stairLength, stairs, upstairDelta, -1); }

void Running::StartDownstair(float stairLength, Tunnel& stairs) { StartStair(stairLength, stairs, downstairDelta, 1); }

// The offset ramps in over the first stretch and out over the last; the end tangents lean the
// camera into the way the stairs go.
void Running::StartStair(float stairLength, Tunnel& stairs, float delta, float edgeTangent) {
  // Kept for the height queries, which return 0 once the stairs have ended.
  tunnel.reset(&stairs);
  inStair = true;
  const Character* runner = character.get();
  tunnelStartZ = runner ? runner->z : 0.0f;
  offsetDeltaCurve.Clear();
  const engine::Vector3 up = engine::Vector3::Up();
  const engine::Vector3 first = up * edgeTangent;
  const engine::Vector3 last = up * (-edgeTangent * 0.001f);
  offsetDeltaCurve.AddKey(0, {}, first, first);
  offsetDeltaCurve.AddKey(stairDeltaLength, up * delta);
  // Stairs of 200 with a ramp of 66 hold the full offset from 66 to 134. The keys are in order
  // only if the stairs are longer than two ramps, 132 by default.
  offsetDeltaCurve.AddKey(stairLength - stairDeltaLength, up * delta);
  offsetDeltaCurve.AddKey(stairLength, {}, last, last);
}

void Running::EndUpstair() {
  inStair = false;
  tunnel.reset();
}

void Running::EndDownstair() {
  inStair = false;
  tunnel.reset();
  // Begin uses lastGroundedY as the camera height while the controller is grounded, so it must
  // match the level where the stairs end.
  if (Character* runner = character.get()) runner->lastGroundedY = runner->transform().position().y;
}

float Running::GetStairYAtZ() const {
  const Character* runner = character.get();
  return runner ? GetStairYAtZ(runner->z) : 0.0f;
}

float Running::GetStairYAtZ(float z) const {
  const Tunnel* stairs = tunnel.get();
  if (!stairs) return 0;
  const engine::SceneObject* bottom = stairs->start.get();
  // Tunnel measures from its start object: with that at 1000, a z of 1050 is passed on as 50.
  // Without a start object z is passed unchanged.
  return stairs->GetYFromZ(z - (bottom ? bottom->transform().position().z : 0.0f));
}

float Running::GetDeltaY(float dz) const {
  const Tunnel* stairs = tunnel.get();
  return stairs ? stairs->GetDeltaY(dz) : 0.0f;
}

// When the ray hits nothing or an unlisted tag, the last run position stays.
void Running::UpdateGroundTag(engine::Transform& runner) {
  const Character* player = character.get();
  const engine::SceneObject* root = player ? player->characterRoot.get() : nullptr;
  const engine::Vector3 origin = root ? root->transform().position() : runner.position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, engine::Vector3::Down(), hit) || !hit.collider) return;
  const std::string& tag = hit.collider->object().tag();
  if (tag == "Ground") {
    currentRunPosition = RunPositions::ground;
    ProfileLink::RemoveProgressForThis(TaskTarget::LandOnTrainInRow);
  } else if (tag == "HitTrain") {
    currentRunPosition = RunPositions::train;
    LandedOnTrain(*hit.collider);
  } else if (tag == "HitMovingTrain") {
    currentRunPosition = RunPositions::movingTrain;
    LandedOnTrain(*hit.collider);
  } else if (tag == "Station") {
    // A station neither adds to the train landings in a row nor clears them, unlike the ground.
    currentRunPosition = RunPositions::station;
  }
}

void Running::LandedOnTrain(const engine::Collider& collider) {
  ProfileLink::PlayerDidThis(TaskTarget::LandOnTrainInRow, 1, -1);
}

// Only ever switches to air; it takes a landing in UpdateGroundTag to get back to a surface.
void Running::UpdateInAirRunPosition() {
  const engine::CharacterController* body = characterController.get();
  if (body && !body->isGrounded()) currentRunPosition = RunPositions::air;
}

// Metres in the air count once, as flown. Metres on a surface count twice, by lane and by surface:
// 3 metres on a train in the centre lane go to both metersRunCenterTrack and metersRunTrain.
void Running::UpdateRunStateMeters() {
  const Game* controller = game.get();
  const Character* runner = character.get();
  if (!controller || !runner) return;
  GameStats& stats = GameStats::Instance();
  const float d = controller->CurrentSpeed() * engine::Time::deltaTime();
  if (currentRunPosition == RunPositions::air) {
    stats.metersFly += d;
    return;
  }
  switch (runner->TrackIndex()) {
    case 0: stats.metersRunLeftTrack += d; break;
    case 1: stats.metersRunCenterTrack += d; break;
    case 2: stats.metersRunRightTrack += d; break;
    default: break;
  }
  switch (currentRunPosition) {
    case RunPositions::ground: stats.metersRunGround += d; break;
    case RunPositions::station: stats.metersRunStation += d; break;
    case RunPositions::train:
    case RunPositions::movingTrain: stats.metersRunTrain += d; break;
    case RunPositions::air: break;
  }
}
