// Run core: the player's runner: lane-change report, jump and roll conditions, stumbles, the
// piece under the runner, the dying fall, the restart of a run and the idle glance back.
#include "core/Character.h"

#include <cmath>

#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "core/Speed.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "world/Track.h"
#include "world/TrackPiece.h"
#include "world/powerups/Helmet.h"

namespace {
SceneInstance<Character> instance;
constexpr float kAboveGroundHeight = 20;
}  // namespace

Character* Character::Instance() { return instance.Get(); }

Character::ObstacleType Character::ObstacleTypeByTag(std::string_view tag) {
  if (tag == "JumpTrain") return ObstacleType::JumpTrain;
  if (tag == "RollBarrier") return ObstacleType::RollBarrier;
  if (tag == "JumpBarrier") return ObstacleType::JumpBarrier;
  if (tag == "JumpHighBarrier") return ObstacleType::JumpHighBarrier;
  return ObstacleType::None;
}

void Character::Initialize() {
  BasePlayer::Initialize();
  helmet.reset(Helmet::Instance());
  running.reset(Running::Instance());
  characterCamera.reset(CharacterCamera::Instance());
}

void Character::Restart() {
  BasePlayer::Restart();
  isStumbling = false;
  OnSprintEnd.Raise();
  OnSpeedUpEnd.Raise();
  if (CharacterModel* model = characterModel.get()) model->ResetAutoReviveCount();
  isInSprint = false;
  OnHaloEnd.Raise();
  ishaloing = false;
  startedJumpFromGround = false;
  const float now = engine::Time::time();
  sameLaneTimeStamp = now;
  ombrelColliders.clear();
  underpassColliders.clear();
  onewayColliders.clear();
  isInsideOmbrel = isInsideUnderpass = isInOneway = false;
  onewayId = -1;
  onTrackPiece.reset();
  nextTimeCanBackRun = now + backRunStartTime;
}

void Character::ChangeTrack(int movement, float duration) {
  const float now = engine::Time::time();
  ProfileLink::PlayerDidThis(TaskTarget::StayInOneLane, static_cast<int>(std::trunc(now - sameLaneTimeStamp)), -1);
  ProfileLink::RemoveProgressForThis(TaskTarget::StayInOneLane);
  sameLaneTimeStamp = now;
  BasePlayer::ChangeTrack(movement, duration);
}

engine::Routine Character::ChangeTrackCoroutine(int move, float duration) {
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
  if (isInsideUnderpass || isStairing()) return;
  const bool settling = running && running->transitionFromHeight;
  const bool canJump = !isJumping && verticalSpeed <= 0 && verticalSpeed > verticalSpeed_jumpTolerance && !settling;
  Jump(canJump);
}

void Character::Roll() { Roll(running && running->transitionFromHeight); }

// The train-jump sampling is never armed (nothing starts it), so only the base gravity runs.
void Character::ApplyGravity() { BasePlayer::ApplyGravity(); }

void Character::HandleStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                              const std::string& colliderName) {
  if (Game* g = game.get(); g && (g->IsInRaceGame() || g->IsInFlypackMode() || g->IsInSpringJumpMode())) return;
  // Listeners see the stumbling flag as it was before this stumble.
  OnStumble.Raise(type, horizontal, vertical, colliderName);
  StartStumble();
}

void Character::StartStumble() {
  isStumbling = true;
  if (Game* g = game.get()) g->StartRoutine(StumbleDecay());
}

engine::Routine Character::StumbleDecay() {
  co_yield engine::Wait::Seconds(stumbleDecayTime);
  OnEndStumble.Raise();
  isStumbling = false;
}

void Character::StopStumble() {
  OnEndStumble.Raise();
  isStumbling = false;
}

void Character::NotifyOnLanding() {
  BasePlayer::NotifyOnLanding();
  ProfileLink::OnChangeIsCharacterOnGround(transform());
}

bool Character::isStairing() const { return running && running->inStair; }

void Character::CalcOnTrackPiece() {
  Track* layer = track.get();
  if (!layer) return;
  const auto& laid = layer->ActiveTrackPieces();
  std::size_t index = 0;
  if (TrackPiece* current = onTrackPiece.get()) {
    auto found = std::find_if(laid.begin(), laid.end(), [current](const auto& p) { return p.get() == current; });
    if (found == laid.end())
      onTrackPiece.reset();
    else
      index = static_cast<std::size_t>(found - laid.begin());
  }
  for (; index < laid.size(); ++index) {
    TrackPiece* piece = laid[index].get();
    if (!piece) continue;
    if (piece->WorldZ() > z) break;
    if (piece->CheckIfOnTrackPiece(z)) {
      ChangeOnTrackPiece(piece);
      break;
    }
  }
}

void Character::ChangeOnTrackPiece(TrackPiece* piece) {
  if (piece && piece != onTrackPiece.get()) onTrackPiece.reset(piece);
}

void Character::MoveWithGravity() {
  if (!ControllerEnabled()) return;
  const float dt = engine::Time::deltaTime();
  verticalSpeed = std::fmin(verticalSpeed - gravity * dt, 0.0f);
  characterController->Move({0, verticalSpeed * dt, 0});
}

void Character::SetCharacterToEndX() {
  if (Track* layer = track.get()) x = layer->GetTrackX(trackIndexTarget);
}

void Character::ForceLeaveOmbrel() {
  ombrelColliders.clear();
  isInsideOmbrel = false;
}

void Character::ResetOneway() {
  onewayColliders.clear();
  isInOneway = false;
}

bool Character::IsAboveGround() const { return transform().position().y > kAboveGroundHeight; }

bool Character::IsRunningOnGround() const {
  return running && running->currentRunPosition == Running::RunPositions::ground;
}

void Character::OnFrame() {
  Game* g = game.get();
  if (!g || !g->IsInGame.Value()) return;
  const Track* layer = track.get();
  const Helmet* board = helmet.get();
  const bool onTutorial = layer && layer->IsRunningOnTutorialTrack();
  if (!onTutorial && g->IsInRunningMode() && !(board && board->isActive)) {
    const float now = engine::Time::time();
    if (nextTimeCanBackRun < now && sameLaneTimeStamp + backRunSameLaneTime < now &&
        g->SinceLastControllerTime() > backRunSameLaneTime)
      HandleBackRun();
  }
  if (Speed* runSpeed = speed.get()) runSpeed->SetCurrentSpeedToLevelSpeed();
}

void Character::HandleBackRun() {
  nextTimeCanBackRun = engine::Time::time() + backRunInterval;
  OnBackRun.Raise();
}

TrackPiece* Character::OnTrackPiece() const { return onTrackPiece.get(); }
