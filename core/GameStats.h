// Run core: the current run's distance by lane and surface and its power-up timers; the score,
// the counters and their task reports come with the statistics issue.
#pragma once

#include <vector>

#include "core/ActiveProp.h"
#include "engine/Event.h"

class GameStats {
 public:
  // One per runtime, made on first use.
  static GameStats& Instance();

  // Zeroes the run; the power-up timers are left to ClearPowerups.
  void Reset();
  void UpdatePowerupTimes(float deltaTime);
  void ClearPowerups();
  std::vector<ActiveProp>& GetActivePowerups() { return listOfActivePowerups; }
  bool PAUSEPOWERUPS() const { return pausePowerups; }
  void setPAUSEPOWERUPS(bool paused) { pausePowerups = paused; }

  int score = 0;
  int coins = 0;
  // Whole metres, written by the game controller.
  float meters = 0;
  float meterScore = 0;
  float metersLastUsedForScore = 0;
  float duration = 0;
  bool scoreBoosterActivated = false;
  float metersRunLeftTrack = 0;
  float metersRunCenterTrack = 0;
  float metersRunRightTrack = 0;
  float metersFly = 0;
  float metersRunGround = 0;
  float metersRunTrain = 0;
  float metersRunStation = 0;
  int trackChanges = 0;

  engine::Event<> OnCoinsChanged;
  engine::Event<> OnScoreChanged;

 private:
  GameStats();

  std::vector<ActiveProp> listOfActivePowerups;
  bool pausePowerups = false;
};
