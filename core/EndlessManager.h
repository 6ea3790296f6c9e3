// Run core: the endless mode's start sound, menu phase and intro into running; the crash, die,
// revive and game-over flow come with the crash issue.
#pragma once

#include "core/BaseGameManager.h"
#include "core/BasePlayer.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "presentation/AudioClipInfo.h"

class GameStats;
class TopMenuAnimations;

class EndlessManager : public BaseGameManager {
 public:
  static EndlessManager* Instance();

  void OnCreated() override;
  void StartNewGame() override;
  engine::Routine TopMenu() override;
  engine::Routine Intro() override;
  bool IsDead() const override { return isDead; }
  // The headstart: a jet-pack flight of kind headsprint, unless the run is lost.
  void Megaheadstart();
  void UM_OnRunDuration() { GetDuration(); }

  bool isDead = false;
  AudioClipInfo DieSound;
  bool canRevive = false;
  float reviveWaitTime = 3;
  float backToCheckpointDelayTime = 0.7f;
  float backToCheckpointZoomTime = 1;
  bool goingBackToCheckpoint = false;
  GameStats* stats = nullptr;
  float waitTimeBeforeScreen = 2;
  float waitTimeBeforePopup = 2;
  BasePlayer::CriticalHitType hitType = BasePlayer::CriticalHitType::None;
  bool isReadyForSlideinPowerups = false;
  float runTime = 0;
  float runStartTime = 0;
  engine::Event<GameStats&> OnGameOver;
  engine::Event<> OnHeadstartInput;

 private:
  TopMenuAnimations* MenuIdle();

  engine::Handle<TopMenuAnimations> menuIdle;
};
