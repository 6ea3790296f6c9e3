// Run core: the game controller: it caches the scene's main parts, owns the power-ups, drives
// every phase through one hand-stepped iterator, reads the touches and pays rewarded videos.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BasePlayer.h"
#include "core/Swipe.h"
#include "core/SwipeDir.h"
#include "core/util/Variable.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "services/QueltSdk.h"

class BaseGameManager;
class CarSpawner;
class Character;
class CharacterAttachmentCollection;
class CharacterCamera;
class CharacterRendering;
class CharacterState;
class EndlessManager;
class Flypack;
class FreeViewBox;
class GameStats;
class InAirCoinsManager;
class RaceManager;
class Running;
class SpringJump;
class TopMenuAnimations;
class Track;

// The phases, as the one phase iterator holds them:
//   game intro   - the first step after the scene starts; hands over to the top menu at once
//   top menu     - the menu stage behind the main menu; left by StartNewRun
//   intro        - the run's camera pan; the game manager's intro enters the running state
//   running      - characterState is the running state
//   flying, spring jumping - characterState is the jet pack or the spring shoes; back to running
//   falling, dying - no state; the endless manager decides revive or game over
class Game : public engine::Component {
 public:
  struct SwipeInfo {
    // Least world distance, at depth 2 in front of the main camera, of a swipe.
    float distanceMin = 0.1f;
    // Longest seconds between the two taps of a double tap.
    float doubleTapDuration = 0.3f;
  };

  Game();
  ~Game() override;

  static Game* Instance();
  // The first character controller of the scene, searched once found.
  static engine::CharacterController* Charactercontroller();

  // Phases.
  // Stores the state; a state's Begin becomes the phase, no state leaves the phase running.
  void ChangeState(CharacterState* state);
  void ChangeState(CharacterState* state, engine::Routine thread);
  void StartNewRun(bool duel = false);
  void StartTopMenu();
  void SetGameManager(bool isInEndless);
  // An advert's pause (ad) writes ingameTouchDetection, the player's writes _paused.
  void TriggerPause(bool pauseGame, bool ad);
  void Pause(bool active);
  bool isPaused() const { return _paused; }

  // Mode queries.
  bool IsDead() const;
  bool IsInEndlessGame() const;
  bool IsInRaceGame() const;
  bool IsInRunningMode() const;
  bool IsInFlypackMode() const;
  bool IsInSpringJumpMode() const;
  BasePlayer::CriticalHitType HitType() const;
  bool isReadyForSlideinPowerups() const;
  void setIsReadyForSlideinPowerups(bool ready);
  float CurrentSpeed() const;
  void setCurrentSpeed(float value);
  float CurrentLevelSpeed() const;
  // 1 at a run's start speed.
  float NormalizedGameSpeed() const;
  void UpdateMeters();
  void LayTrackChunks();
  void StartFlypack();
  void StartSpringJump(bool willShowPickup);
  void ResetEnemy() {}
  void PayResult(int result, const std::string& billId) {}

  ::Character* Character() const;
  ::CharacterState* CharacterState() const;
  ::Running* Running() const;
  ::Flypack* Flypack() const;
  ::SpringJump* SpringJump() const;
  ::EndlessManager* EndlessManager() const;
  ::RaceManager* RaceManager() const;
  BaseGameManager* GameManager() const;
  CharacterAttachmentCollection* Attachment() const { return attachment.get(); }
  GameStats* Stats() const { return stats; }

  // Touch input.
  // Reads the first touch once; the running, jet-pack and spring-jump states call it every frame.
  void HandleControls();
  SwipeDir AnalyzeSwipe(const Swipe& swipe);
  // True when the tap completes a double tap.
  bool HandleTap();
  // The menu swipe sequence: up, down, left, right switches the developer panel.
  void HandleSwipe(SwipeDir swipeDir);
  float SinceLastControllerTime() const;
  void HandleDoubleTap() {}
  void HandleDebugControls();

  // Adverts.
  void OnFreeReward(QueltSdk::AdEventType type, int rewardId, const std::string& text);
  // Pays one finished rewarded video; each finish pays its own id once.
  void DelayInvoke(int rewardId);

  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDisabled() override;

  // Scene settings and state.
  float distancePerMeter = 8;
  SwipeInfo swipe;
  std::unique_ptr<CharacterAttachmentCollection> attachment;
  // The menu street's roads, which release cars while the top menu is up.
  std::vector<engine::Handle<CarSpawner>> carSpawners;
  engine::Handle<FreeViewBox> box;
  engine::Event<bool> OnPauseChange;
  engine::Event<> OnStageMenuSequence;
  engine::Event<> OnTopMenu;
  engine::Event<> OnIntroRun;
  Variable<bool> IsInGame{false};
  Variable<bool> IsInTopMenu{false};
  bool awakeDone = false;
  bool _paused = false;
  float _lastControllerTime = 0;
  bool ingameTouchDetection = true;
  engine::Handle<engine::Animation> characterAnimation;
  std::optional<Swipe> currentSwipe;
  int id = -1;
  bool wasButtonClicked = false;
  float lastTapTime = 0.5f;
  SwipeDir lastDir = SwipeDir::None;

  static engine::Event<>& OnGameStarted();
  static engine::Event<>& OnMenuScreenShown();
  static engine::Event<>& OnFreeViewShowForCharacter();

  // A trial character to restore after the run; nothing sets it.
  static bool IsTestChar;
  static int preCharacter;
  static int preCharacterSkin;

 private:
  engine::Routine GameIntro();
  engine::Routine TopMenu();
  engine::Routine Intro();
  void StageMenuSequence();
  // Steps the phase once; a phase replaced while it runs is kept alive until its step returns.
  void StepPhase();
  void ReplacePhase(engine::Routine thread);
  engine::Camera* MainCamera();
  void PayFreeView(int rewardId);

  engine::Handle<::Character> character;
  engine::Handle<Track> track;
  engine::Handle<::Running> running;
  engine::Handle<CharacterCamera> characterCamera;
  engine::Handle<CharacterRendering> characterRendering;
  engine::Handle<::CharacterState> characterState;
  engine::Handle<::Flypack> flypack;
  engine::Handle<::SpringJump> springJump;
  engine::Handle<TopMenuAnimations> topMenu;
  engine::Handle<InAirCoinsManager> inAirCoins;
  engine::Handle<::EndlessManager> endlessManager;
  engine::Handle<::RaceManager> raceManager;
  engine::Handle<BaseGameManager> gameManager;
  engine::Handle<engine::Camera> mainCamera;
  GameStats* stats = nullptr;
  engine::Routine currentThread;
  std::vector<engine::Routine> retiredThreads;
  bool steppingPhase = false;
  // StartNewRun's intro waits for the next frame's step.
  std::int64_t holdPhaseInFrame = -1;
};
