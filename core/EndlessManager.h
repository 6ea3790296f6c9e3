// Run core: the endless mode: start, intro, crash decision, the fall and die phases with the
// save-me offer, the revive, the skip and the delayed game-over screen.
#pragma once

#include <string>

#include "core/BaseGameManager.h"
#include "core/BasePlayer.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "presentation/AudioClipInfo.h"

class GameStats;

// The endless run's states, as the flags tell them:
//   menu         - as the last run left them (isDead stays true after a lost run)
//   running      - isDead false
//   falling      - isDead and canRevive; the fall phase waits for the ground (at most 2 s)
//   dying        - isDead and canRevive; the die phase revives, offers the save-me or hands over
//   offer shown  - isDead and canRevive; the save-me popup decides revive or skip
//   game over    - canRevive false; the top menu follows
class EndlessManager : public BaseGameManager {
 public:
  static EndlessManager* Instance();

  void OnCreated() override;
  void OnDestroyed() override;
  void StartNewGame() override;
  engine::Routine TopMenu() override;
  engine::Routine Intro() override;
  engine::Routine DelayGameOverScreen() override;
  // The crash decision: the board absorbs it, the tutorial goes back, or the run is lost.
  void HandleCriticalHit() override;
  bool IsDead() const override { return isDead; }

  // The runner's events, subscribed from StartNewGame until the next top menu.
  void OnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit horizontal,
                 BasePlayer::StumbleVerticalHit vertical, const std::string& colliderName);
  void OnCriticalHit(BasePlayer::CriticalHitType type);

  // Resumes a lost run; the automatic revive leaves entering the running state to the die phase.
  void ReviveNow(bool autoRevive);
  // Gives the run up: the game-over screen, then the top menu 0.1 s later.
  engine::Routine SkipRevive();
  // The headstart: a jet-pack flight of kind headsprint, unless the run is lost.
  void Megaheadstart();
  void OnCatchPlayer(const std::string& caughtName, float catchUpTime, float waitTime) {
    waitTimeBeforeScreen = reviveWaitTime;
  }
  void UM_OnRunDuration() { GetDuration(); }

  bool isDead = false;
  AudioClipInfo DieSound;
  bool canRevive = false;
  float reviveWaitTime = 3;
  float backToCheckpointDelayTime = 0.7f;
  float backToCheckpointZoomTime = 1;
  bool goingBackToCheckpoint = false;
  GameStats* stats = nullptr;
  // Longest wait before the game-over hand-off.
  float waitTimeBeforeScreen = 2;
  // Time given to the death animation before the die phase decides.
  float waitTimeBeforePopup = 2;
  BasePlayer::CriticalHitType hitType = BasePlayer::CriticalHitType::None;
  bool isReadyForSlideinPowerups = false;
  // Running time summed since the last interstitial.
  float runTime = 0;
  float runStartTime = 0;
  engine::Event<GameStats&> OnGameOver;
  engine::Event<> OnHeadstartInput;

  static constexpr int kSaveMeOfferBelowKeys = 5;

 private:
  void CombineEvents();
  void RemoveEvents();
  void PlayDieSound();
  engine::Animation* RunnerAnimation();
  // The phases Game steps by hand; they measure their waits on game time themselves.
  engine::Routine SwitchToDieStateWhenGrounded();
  engine::Routine DieSequence();
  // Routines on this component's scheduler.
  engine::Routine StumbleDeath();
  engine::Routine BackToCheckpoint();
  void StartDelayedGameOverScreen();

  engine::Handle<Character> subscribedRunner;
};
