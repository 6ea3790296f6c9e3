// Run core: the ramp step, the presets of the run modes and the race's speed changes.
#include "core/Speed.h"

#include <cmath>

#include "core/BaseGameManager.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/Running.h"
#include "core/SaveMeManager.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "world/Track.h"

namespace {
// Works out the run's speed from a ramp: a preset copied into _speed and internalStartTime, the
// moment the ramp began. Both update methods turn the time since then into currentLevelSpeed. The
// other methods steer it by swapping the preset or shifting the start time, so a change shows at
// the next update. The wind-downs are routines that wait for the level to fall and then call back.
const SpeedManager::SpeedInfo kDefaultPreset;
}  // namespace

const SpeedManager::SpeedInfo& Speed::Preset(SpeedManager::SpeedInfo SpeedManager::*which) const {
  const SpeedManager* presets = manager.get();
  // Both arms are lvalues of the same const type, so the reference leads to the manager's own
  // field or the static default, not to a temporary.
  return presets ? presets->*which : kDefaultPreset;
}

void Speed::OnCreated() {
  manager.reset(SpeedManager::Instance());
  _speed.Reset(Preset(&SpeedManager::normalSpeed));
  dirction = true;
  currentLevelSpeed = currentSpeed = SetSpeed(0, true);
}

float Speed::SetSpeed(float t, bool direction) const { return SpeedManager::SetSpeed(t, _speed, direction); }

float Speed::RampTime() const { return engine::Time::time() - internalStartTime; }

// The preset has to be chosen before SetSpeed reads it, and the event comes last so that listeners
// find both speeds set.
void Speed::Intro() {
  ResetSpeed();
  dirction = true;
  const float s = SetSpeed(0, true);
  currentLevelSpeed = currentSpeed = s;
  OnSpeedChanged.Raise(s);
}

void Speed::ResetSpeed() {
  Game* game = Game::Instance();
  if (game && game->IsInRaceGame()) {
    _speed.Reset(Preset(&SpeedManager::raceSpeed));
    // Dates the start back by a whole ramp, so a race begins at the ramp's end: at time 50 with a
    // ramp of 10 the start is 40.
    internalStartTime = engine::Time::fixedTime() - _speed.rampUpDuration;
  } else {
    _speed.Reset(Preset(&SpeedManager::normalSpeed));
    internalStartTime = engine::Time::time();
  }
}

void Speed::OnUpdate() {
  Track* track = Track::Instance();
  if (SaveMeManager::IS_PURCHASE_RUNNING_INGAME || (track && track->IsRunningOnTutorialTrack())) {
    // Neither the ramp nor the run clock moves while the run stands still for the player.
    const float dt = engine::Time::deltaTime();
    // Moving the start along with the clock keeps the elapsed time: 20 - 5 is 15, and 0.1 seconds
    // later 20.1 - 5.1 is still 15.
    internalStartTime += dt;
    if (Game* game = Game::Instance())
      if (BaseGameManager* mode = game->GameManager()) mode->startTime += dt;
    return;
  }
  currentLevelSpeed = SetSpeed(RampTime(), dirction);
}

void Speed::OnFixedUpdate() {
  currentLevelSpeed = SetSpeed(engine::Time::fixedTime() - internalStartTime, dirction);
}

// Outside a race this changes nothing.
void Speed::SetCurrentSpeedToLevelSpeed() {
  Game* game = Game::Instance();
  if (game && game->IsInRaceGame()) currentSpeed = currentLevelSpeed;
}

// A positive offset moves the ramp forward: 3 gives the level that was due 3 seconds later.
void Speed::ChangeCurrentSpeed(float timeOffset) { internalStartTime -= timeOffset; }

void Speed::ResetCurrentLevelSpeed() { internalStartTime = engine::Time::time(); }

// Starts the race ramp from its beginning, whatever the current level; ContinueRampIn would keep
// the level.
void Speed::ActivateHalo() {
  _speed.Reset(Preset(&SpeedManager::raceSpeed));
  internalStartTime = engine::Time::fixedTime();
}

// A preset whose minimum equals its maximum has no ramp to place the level on: it stands at
// that speed, so the ramp simply starts now.
void Speed::ContinueRampIn(const SpeedManager::SpeedInfo& preset) {
  _speed.Reset(preset);
  const float span = _speed.max - _speed.min;
  const float fixedNow = engine::Time::fixedTime();
  if (span == 0) {
    internalStartTime = fixedNow;
    return;
  }
  // Picks the start at which the new ramp already stands at the current level. From 100 to 200 in
  // 10 seconds, a level of 150 puts the start 5 seconds back. A level below the minimum would put
  // it in the future.
  internalStartTime = fixedNow - _speed.rampUpDuration * (currentLevelSpeed - _speed.min) / span;
}

void Speed::ActivateHighSpeedInfo(bool ishaloing) { ContinueRampIn(Preset(&SpeedManager::highSpeed)); }

void Speed::ActivateLowSpeedInfo() { ContinueRampIn(Preset(&SpeedManager::lowSpeed)); }

void Speed::DeactivateLowSpeedInfo() { ContinueRampIn(Preset(&SpeedManager::raceSpeed)); }

void Speed::ActivateSprintSpeed() {
  const SpeedManager::SpeedInfo& sprint = Preset(&SpeedManager::sprintSpeed);
  // Too slow for the sprint ramp, so the level is lifted to its minimum and the ramp starts now.
  if (currentLevelSpeed < sprint.min) {
    _speed.Reset(sprint);
    currentLevelSpeed = sprint.min;
    internalStartTime = engine::Time::fixedTime();
  } else {
    ContinueRampIn(sprint);
  }
  Running* running = Running::Instance();
  StartFovTween(((running ? running->cameraFOV : 60.0f) + highSpeedFOV));
}

void Speed::DeactivateSprintSpeed(EndCallback endCallback) { StartRoutine(SprintWindDown(std::move(endCallback))); }

void Speed::DeactivateHighSpeedInfo(EndCallback endCallback) {
  StartRoutine(HighSpeedWindDown(std::move(endCallback)));
}

// The callback is taken by value, so it lives in the routine until the wind-down ends. If the
// level is already at or below the race maximum, it is called without a wait.
engine::Routine Speed::SprintWindDown(EndCallback endCallback) {
  const SpeedManager::SpeedInfo& race = Preset(&SpeedManager::raceSpeed);
  _speed.max = race.max;
  // The minimum is now normally above the maximum, which makes the ramp run downwards.
  _speed.min = Preset(&SpeedManager::sprintSpeed).max;
  // A race preset without acceleration would need no time at all to wind down.
  const float acc = SpeedManager::GetAcc(race);
  // From 200 to 150 with an acceleration of 5 this is 50 / 5 * 0.1, or 1 second.
  _speed.rampUpDuration = acc > 0 ? std::fabs(_speed.max - _speed.min) / acc * 0.1f : 0.0f;
  internalStartTime = engine::Time::fixedTime();
  Running* running = Running::Instance();
  StartFovTween(running ? running->cameraFOV : 60.0f);
  while (currentLevelSpeed > _speed.max) co_yield nullptr;
  if (endCallback) endCallback();
}

engine::Routine Speed::HighSpeedWindDown(EndCallback endCallback) {
  const SpeedManager::SpeedInfo& race = Preset(&SpeedManager::raceSpeed);
  // Starts from the level reached, not from a preset's maximum as the sprint does.
  _speed.min = currentLevelSpeed;
  _speed.max = race.max;
  const float acc = SpeedManager::GetAcc(race);
  // The faster the run, the shorter the time per unit of speed lost: from 300 to 150 with an
  // acceleration of 5 it is 30 * 0.5 * 150 / 300, or 7.5 seconds. A zero divisor gives no ramp
  // time.
  _speed.rampUpDuration =
      (acc > 0 && _speed.min > 0) ? std::fabs(_speed.max - _speed.min) / acc * 0.5f * 150.0f / _speed.min : 0.0f;
  internalStartTime = engine::Time::fixedTime();
  while (currentLevelSpeed > _speed.max) co_yield nullptr;
  if (endCallback) endCallback();
}

void Speed::StartFovTween(float end) {
  CharacterCamera* chase = CharacterCamera::Instance();
  engine::Camera* camera = chase ? chase->Camera() : nullptr;
  if (!camera) return;
  // Only the end is divided by the aspect, as the start is the camera's own angle: 60 at an aspect
  // of 0.5 becomes 120.
  StartRoutine(resetFov(camera->fieldOfView(), end / camera->aspect(), 1.0f));
}

engine::Routine Speed::resetFov(float start, float end, float transitionTime) {
  float factor = 0;
  for (;;) {
    // Looked up again every frame, since the camera may go away during the tween.
    CharacterCamera* chase = CharacterCamera::Instance();
    engine::Camera* camera = chase ? chase->Camera() : nullptr;
    if (!camera) co_return;
    if (factor >= 1) {
      camera->setFieldOfView(end);
      co_return;
    }
    factor += engine::Time::deltaTime();
    // The clamp stops a long frame from overshooting: a factor of 1.03 counts as 1.
    camera->setFieldOfView(start + (end - start) * std::fmin(std::fmax(factor, 0.0f), 1.0f));
    co_yield nullptr;
  }
}
