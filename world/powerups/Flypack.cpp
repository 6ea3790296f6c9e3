// Track, obstacles and power-ups: the jet-pack flight, its headstart pickup rows and the headstart's
// field of view.
#include "world/powerups/Flypack.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "core/Speed.h"
#include "core/util/Utils.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "presentation/InitAssets.h"
#include "profile/GameDataInfo.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "world/InAirCoinsManager.h"
#include "world/LineManager.h"
#include "world/Track.h"
#include "world/TrackObject.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/SpringJump.h"

namespace {
// Runs one flight as a routine: it takes hold of the runner, plans lengths and times, climbs,
// cruises and hands back to running. PlanFlight turns time and speed into distances, and both
// loops of Begin measure the clock against its results, so it has to run before them. The
// headStart flag chooses the planning branch and the landing speed and lets the pickup rows
// appear; EndFlight clears it after its last use. Field-of-view tweens run beside the flight under
// one routine name. A flight left for the menu is closed by HandleOnStageMenuSequence instead of
// EndFlight.
SceneInstance<Flypack> instance;
constexpr const char* kFovRoutine = "ResetFOV";
// Counts the rows, the lanes they stand in and the range of the variant draw, so a change here
// also needs the starting list in PlacePickups changed.
constexpr int kPickupRows = 3;
// The headstart rows hang a little below the flight, this far before the last jet-pack piece.
constexpr float kRowBelowFlight = 5;
constexpr float kRowBeforePiece = 75;
// The camera follows this share of the runner's sideways position.
constexpr float kFollowShare = 0.9f;
// Shares of the cruise after which the heads-up display and the speed stripes are told.
constexpr float kHideOffersAt = 0.8f;
constexpr float kSpeedStripesAt = 0.9f;
// The running state's field of view when the scene has no running state.
constexpr float kRunningFOV = 60;

float Now() { return static_cast<float>(engine::Time::time()); }

void SetCapsule(const Character& runner, bool enabled) {
  if (engine::CapsuleCollider* capsule = runner.characterCollider.get()) capsule->setEnabled(enabled);
}

// The runner `height` above the track where its lane and distance put it.
void PlaceRunner(const AirborneState::Parts& parts, float height) {
  Character& runner = *parts.runner;
  runner.transform().setPosition(parts.track->GetPosition(runner.x, runner.z) + engine::Vector3::Up() * height);
}
}  // namespace

Flypack* Flypack::Instance() { return instance.Get(); }

// ---- Creation ---------------------------------------------------------------------------------

void Flypack::OnCreated() {
  instance.Set(this);
  AirborneState::OnCreated();
  if (Game* controller = game.get()) controller->OnStageMenuSequence.Add(this, &Flypack::HandleOnStageMenuSequence);
  coinsManager.reset(Utils::FindObject<InAirCoinsManager>(*this));
  // Without a template the flight still works; the coins manager is found before this exit because
  // pickup flights need it for their trail.
  if (TurboHeadstartPickupTemplate.empty()) return;
  turboHeadstartPickups.reserve(kPickupRows);
  pickupLists.reserve(kPickupRows);
  std::vector<TrackObject*> found;
  for (int i = 0; i < kPickupRows; ++i) {
    engine::SceneObject* row = engine::Resources::Instantiate(TurboHeadstartPickupTemplate, &object());
    // Leaves both lists equally long, as a row enters neither before it exists; PlacePickups uses
    // one index for the two.
    if (!row) return;
    found.clear();
    row->GetComponentsInChildren(found, true);
    pickupLists.emplace_back(found.begin(), found.end());
    row->SetActive(false);
    turboHeadstartPickups.emplace_back(row);
  }
}

void Flypack::OnDestroyed() {
  if (Game* controller = game.get()) controller->OnStageMenuSequence.Remove(this, &Flypack::HandleOnStageMenuSequence);
}

// ---- The flight -------------------------------------------------------------------------------

engine::Routine Flypack::Begin() {
  Parts parts;
  if (!Get(parts)) {
    HandBack();
    co_return;
  }

  // Set-up.
  isActive = true;
  parts.runner->IsGrounded.SetValue(false);
  parts.runner->ResetOneway();
  GameStats& stats = GameStats::Instance();
  // A headstart is registered like the others but does not count as a power-up picked up on the
  // track.
  if (powerType != PropType::headsprint) stats.pickedUpPowerups = stats.pickedUpPowerups + 1;
  Powerup = stats.RegisterPowerup(powerType);
  if (CharacterAttachmentCollection* attachments = parts.game->Attachment()) attachments->PauseInFlypackMode();
  if (parts.runner->IsStumbling()) parts.runner->StopStumble();
  if (SpringJump* shoes = parts.game->SpringJump(); shoes && shoes->isActive) shoes->Stop();
  OnStart.Raise(headStart);
  if (LineManager* lines = LineManager::Instance()) lines->ClearTopLevelLines();

  // The start pose is read before anything moves, so that the take-off blends out of exactly what
  // the player sees now.
  const engine::Vector3 runnerStart = parts.runner->transform().position();
  const engine::Vector3 cameraStartOffset = parts.chase->transform().position() - runnerStart;
  const Running* running = parts.game->Running();
  const float aimStartOffset = running ? running->cameraAimOffset : cameraAimOffset;
  const float startHeight = runnerStart.y;
  // The two switches have different spans: detection stays off until EndFlight, the capsule only
  // until the take-off is over. Each way out of the flight has to restore both.
  DetectCollisions(false);
  SetCapsule(*parts.runner, false);
  // Starting the damping at the camera's own x keeps the view from jumping sideways in the first
  // frame.
  smoothCameraX = SmoothDampFloat(parts.chase->transform().position().x, smoothCameraXDuration);
  PlanFlight(parts);
  // A section no longer than the take-off and the stop distance (no jet-pack pieces, or a
  // power-up of no time) leaves no cruise: such a flight ends at once rather than never.
  if (!(extendedFlyDuration > 0) || !std::isfinite(extendedFlyDuration)) {
    SetCapsule(*parts.runner, true);
    EndFlight(parts);
    co_return;
  }
  startTime = Now();
  // Uses the speed PlanFlight has just worked out, so this cannot move above that call.
  parts.game->setCurrentSpeed(flypackSpeed);
  const engine::Vector3 cameraStart = parts.chase->position;
  const engine::Vector3 aimStart = parts.chase->target;
  ceilingBroken = false;

  // Take-off: up to the flight height while the camera swings into its flight pose.
  for (;;) {
    // Fetched again after each yield, since the scene may have changed between two frames.
    if (!Get(parts)) co_return;
    const float a = flyAheadDuration > 0 ? (Now() - startTime) / flyAheadDuration : 1.0f;
    // Written as a negated test so that a fraction that is not a number ends the loop too. A
    // take-off of zero length gets 1 above and goes straight on to the cruise.
    if (!(a < 1)) break;
    const float s = engine::math::SmoothStep(0, 1, a);
    MoveRunner(parts, flypackSpeed);
    parts.runner->CalcOnTrackPiece();
    // Climbing from height 0 to 105, the runner is at 52.5 halfway through, as the smooth step of
    // 0.5 is 0.5.
    PlaceRunner(parts, startHeight + (flyHeight - startHeight) * s);
    const engine::Vector3 offset = engine::Vector3::Lerp(cameraStartOffset, cameraOffset, s);
    const float aim = engine::math::Lerp(aimStartOffset, cameraAimOffset, s);
    FollowSideways(parts, kFollowShare);
    const engine::Vector3 p = parts.runner->transform().position();
    const engine::Vector3 followed(smoothCameraX.Value(), p.y, p.z);
    const float b = flyAhead.Evaluate(a);
    // Two blends work together: s turns the start offset into the flight offset, while b moves the
    // camera from its fixed start point to the point that follows the runner.
    engine::Vector3 position = engine::Vector3::Lerp(cameraStart, followed + offset, b);
    engine::Vector3 aimPoint = engine::Vector3::Lerp(aimStart, followed + engine::Vector3::Up() * aim, b);
    // Camera and aim share the damped x, which overrides the blended one, so the view never turns
    // sideways.
    position.x = aimPoint.x = smoothCameraX.Value();
    parts.chase->position = position;
    parts.chase->target = aimPoint;
    if (!ceilingBroken && p.y > hitCeilingZPosition && parts.runner->IsInsideOmbrel()) BreakCeiling();
    CountAndLay(parts);
    co_yield nullptr;
  }
  SetCapsule(*parts.runner, true);
  // The cruise gets its own clock, because extendedFlyDuration already has the take-off time
  // subtracted.
  startTime = Now();

  // Cruise at the flight height.
  for (;;) {
    if (!Get(parts)) co_return;
    const float c = (Now() - startTime) / extendedFlyDuration;
    if (!(c < 1)) break;
    // In a cruise of 10 seconds this starts after 8 seconds and the next one after 9. Both repeat
    // each frame, so listeners must bear being told again.
    if (c > kHideOffersAt) OnHidTurboHeadstartButtons.Raise();
    if (c > kSpeedStripesAt) OnDeactivateTurboHeadstart.Raise();
    MoveRunner(parts, flypackSpeed);
    parts.runner->CalcOnTrackPiece();
    PlaceRunner(parts, flyHeight);
    FollowSideways(parts, kFollowShare);
    const engine::Vector3 p = parts.runner->transform().position();
    engine::Vector3 position = p + cameraOffset;
    position.x = smoothCameraX.Value();
    parts.chase->position = position;
    parts.chase->target = engine::Vector3(smoothCameraX.Value(), p.y, p.z) + engine::Vector3::Up() * cameraAimOffset;
    CountAndLay(parts);
    co_yield nullptr;
  }
  EndFlight(parts);
}

// For a pickup flight with 8 seconds left, speed 200 and a take-off of 1.5 seconds, the take-off
// covers 300 and the requested length is 1900. If just that is laid, at normalized speed 1, the
// flight stops after 1850 and the cruise lasts 9.25 - 1.5 = 7.75 seconds. The coins then start 500
// ahead and run for 1350, ending where the cruise does.
void Flypack::PlanFlight(const Parts& parts) {
  float flightTime = 0;
  float speed = 0;
  if (headStart) {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const float duration = profile.GetPowerupDuration(powerType);
    speed = profile.GetPowerupSpeed(powerType);
    // The take-off is part of a headstart's duration: 10 seconds at speed 300 give 2550 here, and
    // the 450 added below bring the length to 3000.
    headStartDistance = (duration - flyAheadDuration) * speed;
    headStartSpeed = speed;
    OnActivateTurboHeadstart.Raise();
    SetFOV();
    // A table row without a speed flies no distance rather than dividing by it.
    flightTime = headStartSpeed > 0 ? headStartDistance / headStartSpeed : 0.0f;
  } else {
    flightTime = Powerup ? Powerup->timeLeft : 0.0f;
    speed = parts.game->CurrentLevelSpeed() * speedup;
  }
  flypackSpeed = speed;
  flyAheadDistance = speed * flyAheadDuration;
  const float length = flightTime * speed + flyAheadDistance;
  const float z = parts.runner->z;
  const float laid = parts.track->LayJetpackPieces(z, length);
  flypackDistance = laid - stopBeforeLandingChunkDistance * parts.game->NormalizedGameSpeed();
  extendedFlyDuration = flypackSpeed > 0 ? flypackDistance / flypackSpeed - flyAheadDuration : 0.0f;
  if (!headStart && extendedFlyDuration > 0)
    if (InAirCoinsManager* coins = coinsManager.get())
      coins->Spawn(z + flyAheadDistance + coinOffset, flypackSpeed * extendedFlyDuration - coinOffset, flyHeight);
}

void Flypack::BreakCeiling() {
  // Set first and reset only by the next flight's set-up, so the effect plays at most once per
  // flight.
  ceilingBroken = true;
  if (engine::ParticleSystem* effect = ceilingBrickExpolsion.get()) {
    effect->object().SetActive(true);
    effect->Play();
  }
  if (Character* runner = character.get()) runner->ForceLeaveOmbrel();
  if (InitAssets* theme = InitAssets::Instance()) theme->ApplySkyColours(1);
}

// Reached after a full cruise and also from a flight too short to have one, so nothing here may
// rely on the loops having run.
void Flypack::EndFlight(const Parts& parts) {
  if (SlideinPowerupHelper* offers = SlideinPowerupHelper::Instance()) offers->HidePowerups();
  isActive = false;
  OnStop.Raise();
  parts.chase->ResetShake();
  DetectCollisions(true);
  parts.runner->verticalSpeed = parts.runner->CalculateJumpVerticalSpeed(0);
  // Called while the flight is still the game's state, so the view glides back instead of
  // snapping.
  RevertFOV();
  if (InAirCoinsManager* coins = coinsManager.get()) coins->ReleaseCoins();
  // The run goes on faster after a headstart.
  if (headStart)
    if (Speed* runSpeed = parts.runner->speed.get())
      runSpeed->ChangeCurrentSpeed(runSpeed->speed().rampUpDuration *
                                   GameDataInfo::Instance().GetPowerupLandSpeed(PropType::headsprint));
  // Cleared only after the landing speed above has read it; otherwise the next pickup flight would
  // be planned as a headstart.
  headStart = false;
  parts.game->ChangeState(parts.game->Running());
  if (CharacterAttachmentCollection* attachments = parts.game->Attachment()) attachments->Continue();
}

void Flypack::HandleOnStageMenuSequence() {
  ResetPickups();
  // The menu stage sets its own field of view; a headstart tween must not carry on over it.
  StopRoutine(kFovRoutine);
  if (!isActive) return;
  // A flight left for the menu never reaches its end: the runner is let go here instead, or the
  // next run would start with a runner that nothing detects.
  isActive = false;
  headStart = false;
  DetectCollisions(true);
  if (Character* runner = character.get()) SetCapsule(*runner, true);
  OnStop.Raise();
}

// ---- Headstart pickup rows --------------------------------------------------------------------

void Flypack::PlacePickups(float z) {
  const Track* layer = track.get();
  // A pickup's flight lays jet-pack pieces as well, but gets no rows.
  if (!headStart || !layer) return;
  std::array<int, kPickupRows> taken{-1, -1, -1};
  for (std::size_t i = 0; i < turboHeadstartPickups.size(); ++i) {
    engine::SceneObject* row = turboHeadstartPickups[i].get();
    if (!row) continue;
    row->SetActive(true);
    row->transform().setPosition(layer->GetPosition(layer->GetTrackX(static_cast<int>(i)), z - kRowBeforePiece) +
                                 engine::Vector3::Up() * (flyHeight - kRowBelowFlight));
    // Three lanes, three different variants.
    int d = 0;
    // Draws again until the number differs from those of earlier rows: with 1 and 0 taken, the
    // third row has to get 2. Only the first i entries are compared, so the -1 fillers are never
    // looked at.
    do d = engine::Random::Range(0, kPickupRows);
    while (std::find(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(i), d) !=
           taken.begin() + static_cast<std::ptrdiff_t>(i));
    taken[i] = d;
    const auto& list = pickupLists[i];
    for (std::size_t k = 0; k < list.size(); ++k) {
      TrackObject* piece = list[k].get();
      if (!piece) continue;
      // Each row holds the variants side by side, and switching the others off also undoes the
      // choice of an earlier headstart.
      const bool chosen = static_cast<int>(k) == d;
      piece->object().SetActive(chosen);
      if (chosen) piece->Activate();
    }
  }
}

void Flypack::ResetPickups() {
  for (const auto& row : turboHeadstartPickups)
    if (engine::SceneObject* r = row.get()) r->SetActive(false);
}

// ---- Field of view ----------------------------------------------------------------------------

float Flypack::CameraAspect() const {
  const CharacterCamera* chase = characterCamera.get();
  const engine::Camera* camera = chase ? chase->Camera() : engine::Camera::main();
  const float aspect = camera ? camera->aspect() : 1.0f;
  // Callers divide by this value, so a missing camera or a zero aspect gives 1.
  return aspect > 0 ? aspect : 1.0f;
}

float Flypack::RunningFOV() const {
  const Game* controller = game.get();
  const Running* running = controller ? controller->Running() : nullptr;
  return running ? running->cameraFOV : kRunningFOV;
}

void Flypack::SetFieldOfView(float value) const {
  const CharacterCamera* chase = characterCamera.get();
  if (engine::Camera* camera = chase ? chase->Camera() : engine::Camera::main()) camera->setFieldOfView(value);
}

void Flypack::SetFOV() {
  const CharacterCamera* chase = characterCamera.get();
  const engine::Camera* camera = chase ? chase->Camera() : engine::Camera::main();
  if (!camera) return;
  StopRoutine(kFovRoutine);
  // With a running view of 60, an extra 10 and an aspect of 1.25 the tween ends at 56. It starts
  // from the present view, so one that replaces an unfinished tween does not jump.
  StartRoutine(ResetFOV(camera->fieldOfView(), (RunningFOV() + megaHeadstartFOV) / CameraAspect()), kFovRoutine);
}

void Flypack::RevertFOV() {
  const CharacterCamera* chase = characterCamera.get();
  const engine::Camera* camera = chase ? chase->Camera() : engine::Camera::main();
  if (!camera) return;
  const float running = RunningFOV() / CameraAspect();
  StopRoutine(kFovRoutine);
  const Game* controller = game.get();
  // Outside running and flying the view is set at once, with no tween left to write over it later.
  if (controller && (controller->IsInRunningMode() || controller->IsInFlypackMode()))
    StartRoutine(ResetFOV(camera->fieldOfView(), running), kFovRoutine);
  else
    SetFieldOfView(running);
}

engine::Routine Flypack::ResetFOV(float fov_start, float fov_end) {
  float factor = 0;
  // A transition time of zero or less skips the loop, and with it the division, and goes directly
  // to the end value.
  while (factor < 1 && trasitionTime > 0) {
    SetFieldOfView(engine::math::Lerp(fov_start, fov_end, factor));
    factor += engine::Time::deltaTime() / trasitionTime;
    co_yield nullptr;
  }
  // The tween lands on its end value rather than on the last step short of it.
  SetFieldOfView(fov_end);
}
