// Run core: the player's runner: contact and crash decisions, lane-change report, jump and roll
// conditions, stumbles, the piece under the runner, checkpoints, revive placement, the dying fall,
// race speed-ups, sprint and halo, the restart of a run and the idle glance back.
#include "core/Character.h"

#include <algorithm>
#include <cmath>

#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/RaceManager.h"
#include "core/Revive.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "core/Speed.h"
#include "core/util/Layers.h"
#include "core/util/Utility.h"
#include "core/util/myTween.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MatchIngameScreen.h"
#include "world/Track.h"
#include "world/TrackPiece.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/IPickup.h"

namespace {
SceneInstance<Character> instance;
constexpr float kAboveGroundHeight = 20;
// Pickups are taken only by a runner in their band: the jet-pack height, the ground, below it.
constexpr float kFlightBand = 70;
// Well above the float noise of a controller resting on the ground, well below any authored height.
constexpr float kBandTolerance = 0.01f;
// Section triggers the runner may be inside at once before their lists grow.
constexpr std::size_t kSectionsInside = 8;
// Height passed to the jump formula when the runner clips a low obstacle head on. It is well under
// the default jumpHeight of 20, so the hop is smaller than an ordinary jump.
constexpr float kHopHeight = 8;
constexpr float kReviveHeight = 15;
constexpr float kJumpFromWaterHeight = 60;
// Lane-change durations are in seconds per lane. A push off a side bound is quicker than the
// bounce off an obstacle, and the tutorial track shortens that bounce from 0.5 to 0.2 when the
// runner hits an obstacle's side.
constexpr float kBoundSideDuration = 0.2f;
constexpr float kBounceDuration = 0.5f;
constexpr float kTutorialBounceDuration = 0.2f;
constexpr float kOmbrelCeilingDrop = 3;
// Shared by StartStumble, which starts the timer under this name, and Restart, which stops it by
// the same name. The two must stay in step.
constexpr const char* kStumbleTimer = "StumbleDecay";


BasePlayer::StumbleVerticalHit AsStumbleHeight(BasePlayer::ImpactY y) {
  switch (y) {
    case BasePlayer::ImpactY::Upper: return BasePlayer::StumbleVerticalHit::Upper;
    case BasePlayer::ImpactY::Middle: return BasePlayer::StumbleVerticalHit::Middle;
    // Lower leaves the switch and shares the final return, so a value outside the enum also counts
    // as a low hit.
    case BasePlayer::ImpactY::Lower: break;
  }
  return BasePlayer::StumbleVerticalHit::Lower;
}

// Sections can overlap or follow each other closely, so the flag is worked out from a list of
// colliders and not set by single events. A repeated enter for the same collider is not added
// twice; otherwise one exit would leave a stale entry and the flag would stay true.
void EnterInto(std::vector<const engine::Collider*>& inside, bool& flag, const engine::Collider& collider) {
  if (std::find(inside.begin(), inside.end(), &collider) == inside.end()) inside.push_back(&collider);
  flag = !inside.empty();
}

// Leaving one of two overlapping sections keeps the flag true until the second is left as well. An
// exit for a collider that is not listed changes nothing, which matters after ForceLeaveOmbrel,
// ResetOneway or Restart has emptied a list while the runner was still inside.
void LeaveFrom(std::vector<const engine::Collider*>& inside, bool& flag, const engine::Collider& collider) {
  if (std::erase(inside, &collider) == 0) return;
  flag = !inside.empty();
}
}  // namespace

Character* Character::Instance() { return instance.Get(); }

// Returns 2 for the jet-pack height, 1 for the ground up to it, and 0 below ground. With the
// tolerance, a runner resting at -0.005 is still in band 1, one at 69.995 is already in band 2,
// and one at -1 is in band 0.
int Character::HeightBand(float y) {
  if (y >= kFlightBand - kBandTolerance) return 2;
  return y >= -kBandTolerance ? 1 : 0;
}

// The comparison is exact and case-sensitive. An unknown tag gives None, which the enter handler
// takes as nothing to remember.
Character::ObstacleType Character::ObstacleTypeByTag(std::string_view tag) {
  if (tag == "JumpTrain") return ObstacleType::JumpTrain;
  if (tag == "RollBarrier") return ObstacleType::RollBarrier;
  if (tag == "JumpBarrier") return ObstacleType::JumpBarrier;
  if (tag == "JumpHighBarrier") return ObstacleType::JumpHighBarrier;
  return ObstacleType::None;
}

void Character::Initialize() {
  BasePlayer::Initialize();
  for (auto* inside : {&ombrelColliders, &underpassColliders, &onewayColliders}) inside->reserve(kSectionsInside);
  // Must run before the handles below are reassigned, because it reaches the old board and revive
  // objects through them. A second Initialize therefore drops the earlier subscriptions before
  // adding new ones.
  RemoveOwnSubscriptions();
  helmet.reset(Helmet::Instance());
  running.reset(Running::Instance());
  revive.reset(Revive::Instance());
  characterCamera.reset(CharacterCamera::Instance());
  if (Helmet* board = helmet.get()) board->OnJumpFromWater.Add(this, &Character::OnJumpFromWater);
  if (Revive* comeBack = revive.get()) comeBack->OnRevive.Add(this, &Character::HandleRevive);
}

void Character::OnDisabled() {
  BasePlayer::OnDisabled();
  RemoveOwnSubscriptions();
}

void Character::RemoveOwnSubscriptions() {
  if (Helmet* board = helmet.get()) board->OnJumpFromWater.Remove(this, &Character::OnJumpFromWater);
  if (Revive* comeBack = revive.get()) comeBack->OnRevive.Remove(this, &Character::HandleRevive);
}

// Without a layer table the fallback is 0 here but -1 for the two layers below, so an object on
// layer 0 is not mistaken for a bounce-only or helmet-kept one.
int Character::LayerDefault() const { return layers ? layers->Default : 0; }
int Character::LayerHitBounceOnly() const { return layers ? layers->HitBounceOnly : -1; }
int Character::LayerKeepOnHelmet() const { return layers ? layers->KeepOnHelmet : -1; }

// ---- Contacts -----------------------------------------------------------------------------------

void Character::OnCharacterColliderEnter(engine::Collider& collider) {
  // The first test that matches decides the contact: race, section, ignored layer, pickup, default
  // layer, other triggers, side bounds, and last the crash decision for solid colliders. The order
  // carries meaning, so moving a test changes which contacts can reach a stumble or crash.
  Game* g = game.get();
  if (!g || !g->IsInGame.Value()) return;
  if (g->IsInRaceGame()) {
    RaceContact(collider);
    return;
  }
  const bool flying = g->IsInFlypackMode();
  // Comes before the stopColliding test. A section entered while collisions are ignored must still
  // be listed, or its flag would be missing once they count again.
  if (EnterSection(collider, flying)) return;
  engine::SceneObject& other = collider.object();
  if (stopColliding || other.layer() == LayerKeepOnHelmet()) return;
  if (IPickup* pickup = other.GetComponentInChildren<IPickup>()) {
    // Bands are compared, not exact heights. A runner at 5 takes a pickup at 12, since both are in
    // band 1, but not one at 75, which is in band 2; that contact goes on to the layer tests
    // below.
    if (HeightBand(transform().position().y) == HeightBand(pickup->transform().position().y)) {
      NotifyPickup(pickup);
      return;
    }
  }
  if (other.layer() == LayerDefault()) {
    if (!collider.isTrigger()) return;
    // The trigger alone does not prove a landing, so the controller must agree before the runner
    // is marked grounded.
    if (ControllerGrounded()) IsGrounded.SetValue(true);
    const ObstacleType type = ObstacleTypeByTag(other.tag());
    if (type != ObstacleType::None) {
      // Type and lane are remembered together for the exit handler, which compares both to decide
      // whether the obstacle was passed.
      lastObstacleTriggerType = type;
      lastObstacleTriggerTrackIndex = trackIndex;
    }
    return;
  }
  if (collider.isTrigger()) {
    TriggerContact(collider);
    return;
  }
  // NotifyCriticalHit derives the crash type from this tag, so it has to be stored before
  // CrashDecision runs.
  lastHitTag = other.tag();
  // A left bound pushes by +1 and a right bound by -1. Either way the contact ends here, even when
  // flying suppresses the push, so a bound does not reach the crash decision.
  const bool leftBound = other.CompareTag("HitLeftBoundSide");
  if (leftBound || other.CompareTag("HitRightBoundSide")) {
    // Pushed back into the road.
    if (!flying) ChangeTrack(leftBound ? +1 : -1, kBoundSideDuration);
    return;
  }
  CrashDecision(collider);
}

// Race rules replace the normal ones: pickups are taken without comparing height bands, a solid
// obstacle starts the halo instead of a crash, and the remaining triggers act by object name.
void Character::RaceContact(engine::Collider& collider) {
  engine::SceneObject& other = collider.object();
  if (stopColliding || other.layer() == LayerKeepOnHelmet()) return;
  if (IPickup* pickup = other.GetComponentInChildren<IPickup>()) {
    NotifyPickup(pickup);
    return;
  }
  if (other.layer() == LayerDefault()) {
    if (collider.isTrigger() && ControllerGrounded()) IsGrounded.SetValue(true);
    return;
  }
  if (!collider.isTrigger()) {
    HandleOnHalo(&collider.transform());
    return;
  }
  const std::string& name = other.name();
  if (name == "speedup") {
    // During a sprint the speed-up and slow-down triggers are ignored, here and in the exit
    // handler, so they do not interfere with the sprint's own speed.
    if (!isInSprint) HandleSpeedupStart();
  } else if (name == "speeddown") {
    if (!isInSprint)
      if (Speed* runSpeed = speed.get()) runSpeed->ActivateLowSpeedInfo();
  } else if (name == "finishLine") {
    if (RaceManager* race = RaceManager::Instance()) race->HandleFinishRace();
  }
}

// Returns true when the collider was a section, which tells the caller that the contact is used
// up.
bool Character::EnterSection(engine::Collider& collider, bool flying) {
  const engine::SceneObject& other = collider.object();
  if (other.CompareTag("Underpass")) {
    EnterInto(underpassColliders, isInsideUnderpass, collider);
    return true;
  }
  if (other.CompareTag("Ombrel")) {
    EnterInto(ombrelColliders, isInsideOmbrel, collider);
    // The ceiling belongs to the collider entered last: a top at y 30 gives a limit of 27. Leaving
    // the section does not reset it, so the value has meaning only while isInsideOmbrel is true.
    ombrelMaxY = collider.bounds().Max().y - kOmbrelCeilingDrop;
    return true;
  }
  // While the jet pack flies a one-way passage is met like any other collider.
  if (other.CompareTag("OneWay") && !flying) {
    EnterInto(onewayColliders, isInOneway, collider);
    // The passage's lane is worked out from its collider's centre. ChangeTrackCoroutine later
    // compares the target lane with it to pick the side of the stumble.
    onewayId = LaneNearestTo(collider.bounds().center.x);
    return true;
  }
  return false;
}

void Character::TriggerContact(engine::Collider& collider) {
  const engine::SceneObject& other = collider.object();
  const std::string& name = other.name();
  // These three names give the light Bush stumble, low and centred. Other names apart from water
  // give a Normal stumble at middle height.
  if (name == "bush" || name == "lightSignal" || name == "powerbox") {
    HandleStumble(StumbleType::Bush, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
  } else if (name == "water") {
    // The name selects this branch, but the reported crash type comes from the tag. Storing it
    // first keeps NotifyCriticalHit from reporting the obstacle of an earlier contact.
    lastHitTag = other.tag();
    FallIntoWater();
    NotifyCriticalHit();
  } else {
    HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle, name);
  }
}

// Sorts a solid contact into three cases, tested in order: alongside, head on, and corner. The
// inputs are the impact zone on each axis and the lane change in progress, where m is -1, 0 or +1.
// Only the head-on case and a moving train's corner can report a critical hit.
void Character::CrashDecision(engine::Collider& collider) {
  const ImpactX e = GetImpactX(collider);
  const ImpactY f = GetImpactY(collider);
  const ImpactZ g = GetImpactZ(collider);
  const int m = trackMovement;
  const engine::SceneObject& other = collider.object();
  const std::string& name = other.name();
  const engine::Bounds obstacle = collider.bounds();
  const float runnerX = transform().position().x;
  const float obstacleX = obstacle.center.x;
  // True when the lane change carries the runner towards the obstacle. With the runner at x 5 and
  // the obstacle at 20, m must be +1. Without a lane change it is false, unless both share the
  // same x, which counts as toward whatever m is.
  const bool toward = obstacleX > runnerX ? m == +1 : (obstacleX < runnerX ? m == -1 : true);
  const engine::CapsuleCollider* capsule = characterCollider.get();
  // The capsule centre is compared with the obstacle's near face, so a front-zone hit whose centre
  // is already past that face counts as alongside. Without a capsule the runner's own z stands in.
  const float capsuleZ = capsule ? capsule->bounds().center.z : transform().position().z;
  const bool movingTrain = other.CompareTag("HitMovingTrain");

  // Alongside the obstacle.
  if (g == ImpactZ::Middle || (g == ImpactZ::Before && capsuleZ >= obstacle.Min().z && toward)) {
    // There is a move to reverse only during a lane change. A runner keeping its lane stays in it
    // and at most stumbles.
    if (m != 0) {
      const Track* layer = track.get();
      ChangeTrack(-m, layer && layer->IsRunningOnTutorialTrack() ? kTutorialBounceDuration : kBounceDuration);
    }
    // An impact in the middle zone raises no stumble here, because it has no side to report.
    if (e == ImpactX::Right)
      HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, name);
    else if (e == ImpactX::Left)
      HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, name);
    return;
  }

  // Head on.
  if (e == ImpactX::Middle || m == 0) {
    // The runner has already passed the obstacle, so touching its far end has no effect.
    if (g == ImpactZ::After) return;
    if (f == ImpactY::Lower) {
      // A low hit is survivable: the runner hops over with a stumble, and the return keeps it from
      // reaching the critical hit below.
      verticalSpeed = CalculateJumpVerticalSpeed(kHopHeight);
      HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
      return;
    }
    // A moving train raises its own event in place of a stumble, while other obstacles stumble at
    // the height that was hit. Both paths then report the critical hit.
    if (movingTrain)
      HitByTrainSequence();
    else
      HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, AsStumbleHeight(f), name);
    NotifyCriticalHit();
    return;
  }

  // A corner, met while changing lanes.
  const bool bounceOnly = other.layer() == LayerHitBounceOnly();
  // Cutting in front of an obstacle has three outcomes: a moving train is a critical hit, a
  // bounce-only obstacle gives a low centre stumble without a bounce, and anything else sends the
  // runner back. With m at +1, the bounce is a move of -1 at half a second per lane.
  if (toward && g == ImpactZ::Before) {
    if (movingTrain) {
      HitByTrainSequence();
      NotifyCriticalHit();
    } else if (bounceOnly) {
      HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
    } else {
      ForceChangeTrack(-m, kBounceDuration);
    }
  } else if (bounceOnly) {
    // Kept on purpose: a runner swerving away from the front of a bounce-only obstacle is not
    // bounced back. The bounce would carry it back before the obstacle's face, inside its trigger
    // already, where no crash could follow and the solid body would hold the runner still for
    // good; it only stumbles on.
    const bool swervingAwayFromItsFront = g == ImpactZ::Before && !toward;
    if (!swervingAwayFromItsFront) ForceChangeTrack(-m, kBounceDuration);
  }
  // The corner branches above do not return, so this stumble follows each of them, including the
  // one that has already raised a centre stumble. The middle zone was handled by the head-on case,
  // so only left or right remains.
  HandleStumble(StumbleType::Normal,
                e == ImpactX::Right ? StumbleHorizontalHit::RightCorner : StumbleHorizontalHit::LeftCorner,
                StumbleVerticalHit::Middle, name);
}

// Unlike the enter handler, this one does not test IsInGame or stopColliding. The section lists
// must lose a collider even when contacts are being ignored, or their flags would stay set.
void Character::OnCharacterColliderExit(engine::Collider& collider) {
  const engine::SceneObject& other = collider.object();
  const std::string& tag = other.tag();
  if (tag == "Underpass") {
    LeaveFrom(underpassColliders, isInsideUnderpass, collider);
    return;
  }
  if (tag == "Ombrel") {
    LeaveFrom(ombrelColliders, isInsideOmbrel, collider);
    return;
  }
  if (tag == "OneWay") {
    // A passage met while flying was never listed, and LeaveFrom ignores it.
    LeaveFrom(onewayColliders, isInOneway, collider);
    return;
  }
  if (!collider.isTrigger()) return;
  const std::string& name = other.name();
  if (name == "speedup") {
    if (!isInSprint) HandleSpeedupEnd();
    return;
  }
  if (name == "speeddown") {
    if (!isInSprint)
      if (Speed* runSpeed = speed.get()) runSpeed->DeactivateLowSpeedInfo();
    return;
  }
  const ObstacleType type = ObstacleTypeByTag(tag);
  // The obstacle counts as passed only if its type matches the last one entered and the lane is
  // unchanged. Entering a barrier's trigger in lane 1 and leaving it in lane 2 does not raise the
  // event.
  if (type == lastObstacleTriggerType && trackIndex == lastObstacleTriggerTrackIndex) OnPassedObstacle.Raise(type);
  // Does not depend on the lane or the last trigger entered, unlike the event above.
  if (type == ObstacleType::RollBarrier) OnRollGuard.Raise();
}

// Turns a world x into a lane index, measured from the left lane at the runner's current z. With
// the left lane at -20 and a spacing of 20, x 7 gives 27 / 20 = 1.35 and so lane 1, while x 35
// rounds to 3 and is held to lane 2 of three.
int Character::LaneNearestTo(float worldX) const {
  const Track* layer = track.get();
  const int lanes = layer ? std::max(1, layer->numberOfTracks) : 3;
  const float spacing = layer ? layer->trackSpacing : 20.0f;
  const float leftX = layer ? layer->GetPosition(layer->GetTrackX(0), z).x : -20.0f;
  const float lane = spacing > 0 ? std::round((worldX - leftX) / spacing) : 0.0f;
  // Written as a negated test so that NaN also ends in lane 0, along with positions left of the
  // first lane.
  if (!(lane > 0)) return 0;
  // The cap is applied as a float before the cast, because converting a float too large for int is
  // undefined behaviour.
  return std::min(static_cast<int>(std::fmin(lane, static_cast<float>(lanes))), lanes - 1);
}

// ---- Crash reports and pickups -------------------------------------------------------------------

void Character::NotifyCriticalHit() {
  // Relies on lastHitTag, so callers must have stored the current contact's tag. A tag that
  // matches none of the cases is still reported, with type None.
  CriticalHitType type = CriticalHitType::None;
  if (lastHitTag == "HitTrain" || lastHitTag == "HitBarrier")
    type = CriticalHitType::HitObstacle;
  else if (lastHitTag == "HitMovingTrain")
    type = CriticalHitType::MovingTrain;
  else if (lastHitTag == "FallIntoWater")
    type = CriticalHitType::FallIntoWater;
  OnCriticalHit.Raise(type);
}

bool Character::BoardActive() const {
  const Helmet* board = helmet.get();
  return board && board->isActive;
}

// The board jumps clear of a train or out of water.
void Character::HitByTrainSequence() { (BoardActive() ? OnJumpIfHitByTrain : OnHitByTrain).Raise(); }

void Character::FallIntoWater() { (BoardActive() ? OnJumpIfHitByTrain : OnFallIntoWater).Raise(); }

void Character::NotifyPickup(IPickup* pickup) {
  if (pickup) pickup->NotifyPickup(CharacterPickupParticleSystem.get());
}

// ---- Lane change, jump, roll, gravity -----------------------------------------------------------

void Character::ChangeTrack(int movement, float duration) {
  const float now = engine::Time::time();
  // Reports the whole seconds spent in the lane being left, so 12.8 counts as 12. It has to read
  // the old timestamp before that is overwritten below.
  ProfileLink::PlayerDidThis(TaskTarget::StayInOneLane, static_cast<int>(std::trunc(now - sameLaneTimeStamp)), -1);
  ProfileLink::RemoveProgressForThis(TaskTarget::StayInOneLane);
  // OnFrame uses the same timestamp for the idle glance back, so changing lanes also postpones
  // that.
  sameLaneTimeStamp = now;
  BasePlayer::ChangeTrack(movement, duration);
}

engine::Routine Character::ChangeTrackCoroutine(int move, float duration) {
  // Inside a one-way passage the lane change is refused: the routine ends without moving the
  // runner. A target to the right or left of the passage's lane adds a side stumble, and a target
  // equal to that lane ends quietly.
  if (isInOneway) {
    if (trackIndexTarget > onewayId)
      HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, "side");
    else if (trackIndexTarget < onewayId)
      HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, "side");
    co_return;
  }
  co_yield BaseChangeTrackCoroutine(move, duration);
}

void Character::Jump() {
  // Returns before Jump(bool) is reached, so a press in an underpass or on stairs is not
  // remembered as an in-air jump either.
  if (isInsideUnderpass || isStairing()) return;
  const bool settling = running && running->transitionFromHeight;
  // Grounding is not tested, so a runner that has just started to fall may still jump. With the
  // default tolerance of -30, a vertical speed of -10 allows it, while exactly -30 or a rising
  // speed does not.
  const bool canJump = !isJumping && verticalSpeed <= 0 && verticalSpeed > verticalSpeed_jumpTolerance && !settling;
  Jump(canJump);
}

void Character::Roll() { Roll(running && running->transitionFromHeight); }

void Character::ApplyGravity() {
  // Sampling goes first so that it sees the vertical speed and ground contact as they were before
  // the base runs its landing test and gravity.
  SampleTrainJump();
  BasePlayer::ApplyGravity();
}

// Nothing arms the sampling today: the pass trigger of a train already counts a jump over it.
void Character::SampleTrainJump() {
  const Running* state = running.get();
  const Running::RunPositions surface = state ? state->currentRunPosition : Running::RunPositions::ground;
  if (verticalSpeed < 0 && ControllerGrounded()) {
    if (startedJumpFromGround && trainJump && surface == Running::RunPositions::ground) OnJumpOverTrain.Raise();
    if (surface != Running::RunPositions::air) startedJumpFromGround = false;
    return;
  }
  if (!startedJumpFromGround || !(trainJumpSampleZ < z)) return;
  engine::RaycastHit hit;
  // From inside the runner's own colliders, which a ray does not hit from within.
  const engine::Vector3 origin = transform().position() + engine::Vector3::Up();
  if (engine::Physics::Raycast(origin, engine::Vector3::Down(), hit) && hit.collider) {
    const engine::SceneObject& below = hit.collider->object();
    if (below.CompareTag("HitMovingTrain") || below.CompareTag("HitTrain")) trainJump = true;
  }
  trainJumpSampleZ += trainJumpSampleLength;
}

void Character::NotifyOnLanding() {
  BasePlayer::NotifyOnLanding();
  ProfileLink::OnChangeIsCharacterOnGround(transform());
}

bool Character::isStairing() const { return running && running->inStair; }

// ---- Stumbles -----------------------------------------------------------------------------------

void Character::HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                              const std::string& colliderName) {
  // In these modes a stumble leaves no trace: no event, no flag and no timer. Critical hits are
  // raised separately by the contact code and do not pass through this test.
  if (Game* g = game.get(); g && (g->IsInRaceGame() || g->IsInFlypackMode() || g->IsInSpringJumpMode())) return;
  // Listeners see the stumbling flag as it was before this stumble.
  OnStumble.Raise(type, horizontal, vertical, colliderName);
  StartStumble();
}

void Character::StartStumble() {
  isStumbling = true;
  // On the game's component, so the runner's stop-all does not end it; named, so a restart can.
  if (Game* g = game.get()) g->StartRoutine(StumbleDecay(), kStumbleTimer);
}

engine::Routine Character::StumbleDecay() {
  co_yield engine::Wait::Seconds(stumbleDecayTime);
  // Raised before the flag is cleared, so listeners still see isStumbling as true. StopStumble and
  // HandleRevive keep the same order.
  OnEndStumble.Raise();
  isStumbling = false;
}

void Character::StopStumble() {
  OnEndStumble.Raise();
  isStumbling = false;
}

// ---- The piece under the runner -----------------------------------------------------------------

void Character::CalcOnTrackPiece() {
  Track* layer = track.get();
  if (!layer) return;
  // The search resumes at the remembered piece and only goes forward, which avoids walking the
  // list from its start each time. It relies on the pieces being ordered by rising z.
  const auto& laid = layer->ActiveTrackPieces();
  std::size_t index = 0;
  if (TrackPiece* current = onTrackPiece.get()) {
    auto found = std::find_if(laid.begin(), laid.end(), [current](const auto& p) { return p.get() == current; });
    // The remembered piece is no longer laid, so it is forgotten and the search starts again from
    // index 0.
    if (found == laid.end())
      onTrackPiece.reset();
    else
      index = static_cast<std::size_t>(found - laid.begin());
  }
  for (; index < laid.size(); ++index) {
    TrackPiece* piece = laid[index].get();
    if (!piece) continue;
    // With the pieces in z order, the ones after this lie further ahead still, so none can contain
    // the runner. If no piece matches, the remembered one is kept.
    if (piece->WorldZ() > z) break;
    if (piece->CheckIfOnTrackPiece(z)) {
      ChangeOnTrackPiece(piece);
      break;
    }
  }
}

void Character::ChangeOnTrackPiece(TrackPiece* piece) {
  // Null is ignored and does not clear the current piece; clearing is done by resetting the handle
  // directly.
  if (piece && piece != onTrackPiece.get()) onTrackPiece.reset(piece);
}

TrackPiece* Character::OnTrackPiece() const { return onTrackPiece.get(); }

// ---- Checkpoints, revive, the dying fall --------------------------------------------------------

void Character::SetBackToCheckPoint(float zoomTime) {
  const Track* layer = track.get();
  const float newZ = layer ? layer->GetLastCheckPoint(z) : 0.0f;
  // Only the distance comes from the checkpoint. The lane is the one a run starts in.
  const int lane = initialTrackIndex;
  // A lane change still under way would pull the runner off the checkpoint's lane.
  StopAllRoutines();
  // The lane state switches at once, while x and z glide there in the routine started below. That
  // routine must be started after StopAllRoutines, which would otherwise end it.
  trackIndex = trackIndexTarget = lane;
  const float newX = layer ? layer->GetTrackX(lane) : x;
  trackMovement = trackMovementNext = 0;
  trackIndexPosition = static_cast<float>(lane);
  StartRoutine(MoveCharacterToPosition(newX, newZ, zoomTime));
}

engine::Routine Character::MoveCharacterToPosition(float newX, float newZ, float time) {
  // The start is copied because the tween overwrites x and z; reading them inside the lambda would
  // shift the starting point on each step.
  const float oldX = x;
  const float oldZ = z;
  // The running state, contacts and controller are switched off for the glide, and the lines after
  // the tween switch them back on. The routine has to reach its end for the runner to become
  // playable again.
  if (Game* g = game.get()) g->ChangeState(nullptr);
  stopColliding = true;
  if (engine::CharacterController* body = characterController.get()) body->setEnabled(false);
  OnTutorialMoveBackToCheckPoint.Raise(time);
  co_yield myTween::To(time, [this, oldX, oldZ, newX, newZ](float t) {
    x = engine::math::SmoothStep(oldX, newX, t);
    z = engine::math::SmoothStep(oldZ, newZ, t);
  });
  if (engine::CharacterController* body = characterController.get()) body->setEnabled(true);
  OnTutorialStartFromCheckPoint.Raise();
  stopColliding = false;
  if (Game* g = game.get()) g->ChangeState(running.get());
}

// The target is the current position, so the runner stays in place and what remains is a
// half-second pause with contacts off, followed by a return to the running state.
engine::Routine Character::MoveCharacterToPosition() { return MoveCharacterToPosition(x, z, 0.5f); }

void Character::MoveCharacterToRevivePosition() {
  const TrackPiece* piece = onTrackPiece.get();
  // Without a piece or checkpoints nothing is changed, and a lane change in progress goes on.
  if (!piece || piece->CheckPoints.empty()) return;
  const Track* layer = track.get();
  const int lanes = layer ? std::max(1, layer->numberOfTracks) : 3;
  // The checkpoint number is used as a lane index and held to the lanes that exist: with three
  // lanes, 5 becomes 2 and -1 becomes 0.
  const int lane = std::clamp(piece->GetLastCheckPoint_Number(z), 0, lanes - 1);
  // A lane change still under way would carry the runner off the checkpoint's lane.
  StopAllRoutines();
  trackIndex = trackIndexTarget = lane;
  trackIndexPosition = static_cast<float>(lane);
  trackMovement = trackMovementNext = 0;
  if (layer) x = layer->GetTrackX(lane);
  const engine::Vector3 p = transform().position();
  transform().setPosition({p.x, kReviveHeight, p.z});
  // Runs one frame of motion right after the placement, so the new lane and height take effect now
  // and not on the next regular frame.
  MoveForward();
}

void Character::SetCharacterToEndX() {
  // Uses the target lane, not the current one, so a runner between two lanes is placed where the
  // change was heading.
  if (Track* layer = track.get()) x = layer->GetTrackX(trackIndexTarget);
}

// Completes a lane change instantly: the index, the continuous coordinate, x and the tilt must
// agree. Leaving out the rotation reset would keep the runner leaning after its lane-change
// routine has been stopped.
void Character::SettleLane() {
  trackIndex = trackIndexTarget;
  trackIndexPosition = static_cast<float>(trackIndexTarget);
  trackMovement = trackMovementNext = 0;
  SetCharacterToEndX();
  characterRotation = 0;
  if (engine::SceneObject* root = characterRoot.get()) root->transform().setLocalRotation(engine::Quaternion::Identity());
}

void Character::MoveWithGravity() {
  if (!ControllerEnabled()) return;
  const float dt = engine::Time::deltaTime();
  // Capped at zero, so any upward speed is dropped and the runner can only sink. From 0, with a
  // gravity of 200 and a frame of 0.02 s, the speed becomes -4 and the move is -0.08; a speed of
  // 20 becomes 0 and not 16.
  verticalSpeed = std::fmin(verticalSpeed - gravity * dt, 0.0f);
  characterController->Move({0, verticalSpeed * dt, 0});
}

// Sets the jump state directly, bypassing the tests in Jump(), which would refuse a runner that is
// falling fast. The height of 60 is three times the default jump.
void Character::OnJumpFromWater() {
  isFalling = false;
  isJumping = true;
  verticalSpeed = CalculateJumpVerticalSpeed(kJumpFromWaterHeight);
}

void Character::HandleRevive() {
  StopAllRoutines();
  // A lane change cut short by the stop ends in the lane it was moving to.
  SettleLane();
  OnEndStumble.Raise();
  isStumbling = false;
  // Restarts the wait for the idle glance, so the runner does not look back straight after a
  // revive.
  nextTimeCanBackRun = engine::Time::time() + backRunSameLaneTime;
}

// ---- Race: speed-ups, sprint, halo ----------------------------------------------------------------

void Character::HandleSpeedupStart() {
  if (Speed* runSpeed = speed.get()) runSpeed->ActivateHighSpeedInfo(false);
  OnSpeedUpStart.Raise();
}

void Character::HandleSpeedupEnd() {
  Speed* runSpeed = speed.get();
  if (!runSpeed) {
    OnSpeedUpEnd.Raise();
    return;
  }
  // The callback holds a handle and not a raw this, since Speed may call it after the runner is
  // gone; in that case it does nothing.
  engine::Handle<Character> self(this);
  runSpeed->DeactivateHighSpeedInfo([self] {
    if (Character* runner = self.get()) runner->OnSpeedUpEnd.Raise();
  });
}

void Character::HandleSprintStart() {
  if (Speed* runSpeed = speed.get()) runSpeed->ActivateSprintSpeed();
  OnSprintStart.Raise();
  isInSprint = true;
}

void Character::HandleSprintEnd() {
  // The flag stays true until this callback runs, so speed triggers remain ignored while the
  // sprint is winding down. Without a Speed object it is called directly, which keeps the flag
  // from sticking.
  auto ended = [self = engine::Handle<Character>(this)] {
    if (Character* runner = self.get()) {
      runner->OnSprintEnd.Raise();
      runner->isInSprint = false;
    }
  };
  if (Speed* runSpeed = speed.get())
    runSpeed->DeactivateSprintSpeed(ended);
  else
    ended();
}

void Character::HandleOnHalo(engine::Transform* collider) {
  BasePlayer::HandleOnHalo(collider);
  if (Speed* runSpeed = speed.get()) runSpeed->ActivateHalo();
  if (UIScreenController* screens = UIScreenController::Instance())
    if (auto* hud = dynamic_cast<MatchIngameScreen*>(screens->GetScreenFromCache("MatchIngameUI"))) hud->EndEnergySprint();
  // An obstacle outside any piece has nothing to hide it.
  if (!collider) return;
  if (TrackPiece* piece = Utility::GetTypeFromParent<TrackPiece>(collider)) piece->DeactivateObstacle(*collider);
}

// ---- Restart, sections, the frame ---------------------------------------------------------------

void Character::Restart() {
  BasePlayer::Restart();
  // A stumble timer of the last run must not end a stumble of this one.
  if (Game* g = game.get()) g->StopRoutine(kStumbleTimer);
  isStumbling = false;
  // The end events are raised whether or not a sprint, speed-up or halo was active, so listeners
  // must accept an end without a start.
  OnSprintEnd.Raise();
  OnSpeedUpEnd.Raise();
  if (CharacterModel* model = characterModel.get()) model->ResetAutoReviveCount();
  isInSprint = false;
  OnHaloEnd.Raise();
  ishaloing = false;
  startedJumpFromGround = false;
  const float now = engine::Time::time();
  sameLaneTimeStamp = now;
  // Lists and flags are cleared together, since exits from the last run may never arrive. Any that
  // arrive late find no entry and are ignored.
  ombrelColliders.clear();
  underpassColliders.clear();
  onewayColliders.clear();
  isInsideOmbrel = isInsideUnderpass = isInOneway = false;
  onewayId = -1;
  onTrackPiece.reset();
  nextTimeCanBackRun = now + backRunStartTime;
}

void Character::ForceLeaveOmbrel() {
  // Emptying the list matters as much as the flag: a leftover entry would turn the flag back on
  // when another Ombrel collider is entered or left.
  ombrelColliders.clear();
  isInsideOmbrel = false;
}

void Character::ResetOneway() {
  // onewayId keeps its old value, which is harmless because it is read only while isInOneway is
  // true.
  onewayColliders.clear();
  isInOneway = false;
}

// Strictly above: a runner at exactly 20 does not count.
bool Character::IsAboveGround() const { return transform().position().y > kAboveGroundHeight; }

bool Character::IsRunningOnGround() const {
  return running && running->currentRunPosition == Running::RunPositions::ground;
}

void Character::OnFrame() {
  Game* g = game.get();
  if (!g || !g->IsInGame.Value()) return;
  const Track* layer = track.get();
  const bool onTutorial = layer && layer->IsRunningOnTutorialTrack();
  if (!onTutorial && g->IsInRunningMode() && !BoardActive()) {
    const float now = engine::Time::time();
    // Three waits must be over together: the glance's own interval, the time in the same lane and
    // the time without input. If backRunSameLaneTime were 10 and the last lane change came at 50,
    // the glance could not happen until after 60, however long the controls had been idle.
    if (nextTimeCanBackRun < now && sameLaneTimeStamp + backRunSameLaneTime < now &&
        g->SinceLastControllerTime() > backRunSameLaneTime)
      HandleBackRun();
  }
  // Runs on each in-game frame, also on the tutorial track and with an active board, where the
  // glance above is skipped.
  if (Speed* runSpeed = speed.get()) runSpeed->SetCurrentSpeedToLevelSpeed();
}

void Character::HandleBackRun() {
  // The next time is set before the event is raised, so the interval counts from the start of this
  // glance.
  nextTimeCanBackRun = engine::Time::time() + backRunInterval;
  OnBackRun.Raise();
}
