// Run core: the run speed of one runner: its copy of the active preset, the ramp's start, the
// ramp's value (the level speed) and the speed it really moves with (the current speed).
#pragma once

#include <functional>

#include "core/SpeedManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Speed : public engine::Component {
 public:
  using OnSpeedChangedDelegate = std::function<void(float speed)>;
  using EndCallback = std::function<void()>;

  void OnCreated() override;

  const SpeedManager::SpeedInfo& speed() const { return _speed; }
  float SetSpeed(float t, bool direction) const;
  // A run's start: the preset of the mode, the ramp at its minimum, OnSpeedChanged.
  void Intro();
  void ResetSpeed();
  // The ramp step; the game controller calls it first thing every frame.
  void OnUpdate();
  void OnFixedUpdate();
  void SetCurrentSpeedToLevelSpeed();
  // Moves the ramp `timeOffset` seconds further.
  void ChangeCurrentSpeed(float timeOffset);
  void ResetCurrentLevelSpeed();
  void ActivateHalo();
  void DeactivateHalo() {}
  void ActivateHighSpeedInfo(bool ishaloing);
  void DeactivateHighSpeedInfo(EndCallback endCallback);
  void ActivateSprintSpeed();
  void DeactivateSprintSpeed(EndCallback endCallback);
  void ActivateLowSpeedInfo();
  void DeactivateLowSpeedInfo();

  float internalStartTime = 0;
  engine::Handle<SpeedManager> manager;
  float currentLevelSpeed = 0;
  float currentSpeed = 0;
  float highSpeedFOV = 0;
  float transition = 0;
  bool dirction = true;
  engine::Event<float> OnSpeedChanged;

 private:
  // Copies the preset and goes on from the current level speed at the preset's rate.
  void ContinueRampIn(const SpeedManager::SpeedInfo& preset);
  float RampTime() const;
  engine::Routine SprintWindDown(EndCallback endCallback);
  engine::Routine HighSpeedWindDown(EndCallback endCallback);
  engine::Routine resetFov(float start, float end, float transitionTime);
  void StartFovTween(float end);
  const SpeedManager::SpeedInfo& Preset(SpeedManager::SpeedInfo SpeedManager::*which) const;

  SpeedManager::SpeedInfo _speed;
};
