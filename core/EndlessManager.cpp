// Run core: the endless mode's start, menu phase, intro, crash decision, dying, revive and
// game-over hand-off.
#include "core/EndlessManager.h"

#include <algorithm>
#include <cmath>

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/CharacterState.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/Revive.h"
#include "core/Running.h"
#include "core/SaveMeManager.h"
#include "core/SceneInstance.h"
#include "core/Speed.h"
#include "core/util/myTween.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/SoundManager.h"
#include "presentation/TopMenuAnimations.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIScreenController.h"
#include "world/MovingTrain.h"
#include "world/SpawnUpgradeManager.h"
#include "world/Track.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"

namespace {
// Carries an endless run from its first sound back to the menu through coroutines that replace one
// another by way of Game::ChangeState. StartNewGame hooks the runner's events and Intro lays the
// track and enters Running. HandleCriticalHit decides what a crash costs; a lost run passes
// through the fall phase to the die phase, which revives, offers the popup or leaves for the menu.
// These steps share isDead, canRevive and hitType, and SkipRevive acts only while canRevive is
// set. Game steps the phases, while the stumble, checkpoint and game-over waits run on this
// component, where StopAllRoutines can end them.
SceneInstance<EndlessManager> _instance;
constexpr const char* kIntroTurnClip = "Drusk_IntroTurn_01";
constexpr const char* kStumbleDeathClip = "Drusk_Die_02";
constexpr const char* kDelayGameOverScreen = "DelayGameOverScreen";
constexpr float kStumbleDeathDelay = 0.2f;
// Bounds the wait for the ground, so a runner who finds none still reaches the die phase.
constexpr float kLongestFall = 2;
constexpr float kWaterWait = 0.5f;
constexpr float kLeaveForMenuDelay = 0.5f;
constexpr float kSkipToMenuDelay = 0.1f;
// Runs shorter than this since the last interstitial get none.
constexpr float kInterstitialRunTime = 1;

void SelectLoop(LoopType loop, bool stop) {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetLoopState(loop);
    sound->BackgroundSoundChange(stop);
  }
}
}  // namespace

EndlessManager* EndlessManager::Instance() { return _instance.Get(); }

void EndlessManager::OnCreated() {
  BaseGameManager::OnCreated();
  stats = &GameStats::Instance();
  runTime = 0;
}

// The runner can outlive this manager, so its events must not keep a subscriber that is gone.
void EndlessManager::OnDestroyed() { RemoveEvents(); }

// Looks the animation up through the runner's model and keeps it in a handle. The lookup runs
// again once that handle is empty; without a runner or model the result is null, so callers check
// it.
engine::Animation* EndlessManager::RunnerAnimation() {
  if (!characterAnimation)
    if (Character* runner = character.get())
      if (CharacterModel* model = runner->characterModel.get()) characterAnimation = model->characterAnimation;
  return characterAnimation.get();
}

void EndlessManager::PlayDieSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(DieSound);
}

// ---- Start, menu and intro ------------------------------------------------------------------

void EndlessManager::CombineEvents() {
  // Dropping the old subscription first keeps a second start from handling each stumble and hit
  // twice.
  RemoveEvents();
  Character* runner = character.get();
  if (!runner) return;
  runner->OnStumble.Add(this, &EndlessManager::OnStumble);
  runner->OnCriticalHit.Add(this, &EndlessManager::OnCriticalHit);
  subscribedRunner.reset(runner);
}

void EndlessManager::RemoveEvents() {
  // Unsubscribes from the runner that was actually subscribed, which need not be the one the
  // character handle holds by now. An empty handle makes a repeated call harmless.
  Character* runner = subscribedRunner.get();
  if (!runner) return;
  runner->OnStumble.Remove(this, &EndlessManager::OnStumble);
  runner->OnCriticalHit.Remove(this, &EndlessManager::OnCriticalHit);
  subscribedRunner.reset();
}

void EndlessManager::StartNewGame() {
  SelectLoop(LoopType::endlessStart, false);
  CombineEvents();
}

engine::Routine EndlessManager::TopMenu() {
  SelectLoop(LoopType::ingame, true);
  RemoveEvents();
  co_yield nullptr;
}

engine::Routine EndlessManager::Intro() {
  SelectLoop(LoopType::ingame, false);
  if (TopMenuAnimations* idle = MenuIdle()) idle->StopPlayIdleRummagesAnimation();
  isDead = false;
  Track* layer = track.get();
  if (layer) layer->Restart();
  // The track, the upgrade spawns and the counters all go back to their start before the first
  // pieces are laid at distance 0.
  SpawnUpgradeManager::Instance().Restart();
  if (stats) stats->Reset();
  if (layer) layer->LayTrackPieces(0);

  CharacterCamera* chase = characterCamera.get();
  engine::Camera* camera = chase ? chase->Camera() : nullptr;
  if (engine::Animation* rig = chase ? chase->Anim() : nullptr) {
    if (engine::AnimationState* pan = rig->GetState("startPan")) {
      pan->setSpeed(1.2f);
      rig->CrossFade("startPan", 0.2f);
    }
  }
  engine::Animation* runnerAnimation = RunnerAnimation();
  const engine::AnimationState* turn = runnerAnimation ? runnerAnimation->GetState(kIntroTurnClip) : nullptr;
  // Without the turn clip the pan gets a length of 0, and the run starts without waiting for an
  // animation that is not there.
  const float turnLength = turn ? turn->length() : 0.0f;

  const Running* run = Running::Instance();
  const float startTimeOfPan = engine::Time::time();
  const float startFov = camera ? camera->fieldOfView() : 0.0f;
  // Dividing by the aspect widens the view on narrow screens: 60 at an aspect of 0.5 gives 120, at
  // 1.5 it gives 40.
  const float endFov = camera ? (run ? run->cameraFOV : 60.0f) / camera->aspect() : 0.0f;
  engine::Routine pan = myTween::To(turnLength, {});
  // The camera is read through its handle in every step of the pan.
  auto panCamera = [this]() -> engine::Camera* {
    CharacterCamera* chaseCamera = characterCamera.get();
    return chaseCamera ? chaseCamera->Camera() : nullptr;
  };
  while (pan.MoveNext()) {
    if (engine::Camera* lens = panCamera())
      lens->setFieldOfView(engine::math::Lerp(startFov, endFov, (engine::Time::time() - startTimeOfPan) * 0.75f));
    co_yield nullptr;
  }
  // The pan covers 0.75 of the way per second, so a turn clip shorter than about 1.33 s ends
  // before the full change. Setting the end value here closes that gap.
  if (engine::Camera* lens = panCamera()) lens->setFieldOfView(endFov);
  isReadyForSlideinPowerups = !(layer && layer->IsRunningOnTutorialTrack());
  UIScreenController::isGetBtnPressed = false;
  // The running clock starts after the pan, so the intro does not count towards runTime.
  runStartTime = engine::Time::time();
  if (Game* g = game.get()) g->ChangeState(Running::Instance());
}

// ---- Stumbles and fatal hits ----------------------------------------------------------------

void EndlessManager::OnStumble(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                               BasePlayer::StumbleVerticalHit, const std::string&) {
  Character* runner = character.get();
  Game* g = game.get();
  // The runner raises the event before it marks the new stumble: still stumbling means twice.
  if (!runner || !g || !runner->IsStumbling() || !g->CharacterState()) return;
  // The speed drops at once, while the death itself follows after the delay in StumbleDeath.
  if (Speed* runSpeed = runner->speed.get()) runSpeed->currentSpeed = runSpeed->speed().min;
  StartRoutine(StumbleDeath());
}

engine::Routine EndlessManager::StumbleDeath() {
  co_yield engine::Wait::Seconds(kStumbleDeathDelay);
  Game* g = game.get();
  // The runner may have taken off or left the run during the delay; the second stumble then no
  // longer kills.
  if (!g || g->IsInFlypackMode() || g->IsInSpringJumpMode() || !g->IsInGame.Value()) co_return;
  hitType = BasePlayer::CriticalHitType::DoubleStumble;
  PlayDieSound();
  if (engine::Animation* animation = RunnerAnimation()) animation->CrossFade(kStumbleDeathClip, 0.2f);
  if (CharacterState* state = g->CharacterState()) state->HandleCriticalHit(true);
}

void EndlessManager::OnCriticalHit(BasePlayer::CriticalHitType type) {
  Game* g = game.get();
  CharacterState* state = g ? g->CharacterState() : nullptr;
  // The intro, the menu and the dying phases run with no character state, so hits that arrive
  // during them are dropped here.
  if (!state) return;
  // Stored before the state hears of the hit, because the fall phase reads hitType to choose
  // between the water wait and the fall.
  hitType = type;
  PlayDieSound();
  state->HandleCriticalHit(type != BasePlayer::CriticalHitType::FallIntoWater);
}

void EndlessManager::HandleCriticalHit() {
  Game* g = game.get();
  Character* runner = character.get();
  CharacterAttachmentCollection* attachments = g ? g->Attachment() : nullptr;
  // An active board is used up in place of the run: it is told to stop, the stumble is cleared,
  // and isDead and canRevive stay untouched.
  if (Helmet* board = attachments ? attachments->Helmet() : nullptr; board && attachments->IsActive(*board)) {
    board->setStop(CharacterAttachment::StopFlag::Stop);
    if (runner) runner->StopStumble();
    if (stats) stats->RemoveHoverHelmPowerup();
    return;
  }
  if (Track* layer = track.get(); layer && layer->IsRunningOnTutorialTrack()) {
    // Further hits during the wait must not start a second trip back, so the flag covers the whole
    // of BackToCheckpoint.
    if (!goingBackToCheckpoint) StartRoutine(BackToCheckpoint());
    return;
  }

  canRevive = true;
  // Stays on through the dying phases; ReviveNow or the staging of the next menu turns it off
  // again.
  if (stats) stats->setPAUSEPOWERUPS(true);
  isDead = true;
  MovingTrain::ActivateAutoPilot();
  // The death animation gets its time: the last enabled clip decides.
  waitTimeBeforePopup = 0.5f;
  if (const engine::Animation* animation = RunnerAnimation())
    for (const engine::AnimationState& state : animation->states())
      if (state.enabled()) waitTimeBeforePopup = std::max(waitTimeBeforeScreen, state.length());
  if (stats) {
    stats->duration = GetDuration();
    OnGameOver.Raise(*stats);
  }
  // Ends a stumble death that is still waiting, which would otherwise strike during the dying
  // phases. The phase started next is not affected, because Game steps it and not this component.
  StopAllRoutines();
  if (g) g->ChangeState(nullptr, SwitchToDieStateWhenGrounded());
}

engine::Routine EndlessManager::BackToCheckpoint() {
  goingBackToCheckpoint = true;
  // A null state clears the character state but leaves the current phase thread in place. Until a
  // state is entered again, OnStumble and OnCriticalHit ignore what the runner reports.
  if (Game* g = game.get()) g->ChangeState(nullptr);
  co_yield engine::Wait::Seconds(backToCheckpointDelayTime);
  Game* g = game.get();
  if (g && g->IsInGame.Value()) {
    if (Character* runner = character.get()) runner->SetBackToCheckPoint(backToCheckpointZoomTime);
    co_yield engine::Wait::Seconds(backToCheckpointZoomTime);
  }
  goingBackToCheckpoint = false;
}

// ---- Falling and dying ----------------------------------------------------------------------

engine::Routine EndlessManager::SwitchToDieStateWhenGrounded() {
  const float now = engine::Time::time();
  // Adds the stretch run since the last start or revive: started at 10 s and lost at 25 s, it adds
  // 15. Moving runStartTime up to now keeps those seconds from being added again.
  runTime += now - runStartTime;
  runStartTime = now;
  if (hitType == BasePlayer::CriticalHitType::FallIntoWater) {
    const float waterEnd = now + kWaterWait;
    while (engine::Time::time() < waterEnd) co_yield nullptr;
  } else {
    const float deadline = now + kLongestFall;
    for (;;) {
      // The runner and its body are read afresh in every step because frames pass between them; if
      // either is gone the fall counts as over.
      Character* runner = character.get();
      const engine::CharacterController* body = runner ? runner->characterController.get() : nullptr;
      if (!runner || engine::Time::time() >= deadline || !body || body->isGrounded()) break;
      // No run state moves the runner during this phase, so gravity has to be applied here for it
      // to land.
      runner->MoveWithGravity();
      co_yield nullptr;
    }
  }
  if (Game* g = game.get()) g->ChangeState(nullptr, DieSequence());
}

engine::Routine EndlessManager::DieSequence() {
  const float screenDeadline = engine::Time::time() + waitTimeBeforeScreen;
  // With waitTimeBeforeScreen at 2, a 1.2 s clip gives max(2, 1.2) = 2 and a decision after 1.5 s.
  // A 3 s clip gives 2.5 s, already past the screen deadline, so the tap wait below ends at once.
  // With no enabled clip the value is 0.5 and the decision is immediate.
  const float decisionTime = engine::Time::time() + waitTimeBeforePopup - 0.5f;
  while (engine::Time::time() < decisionTime) co_yield nullptr;
  ProfileLink::PlayerDidThis(TaskTarget::TimeDeath, static_cast<int>(std::floor(GetDuration())), -1);

  Character* runner = character.get();
  CharacterModel* model = runner ? runner->characterModel.get() : nullptr;
  if (model && model->CanAutoRevive()) {
    if (Revive* reviver = Revive::Instance()) {
      // Stepped by hand inside this phase, so the die phase stays current until the revive is
      // through and then enters Running itself.
      engine::Routine revive = reviver->AutoRevive();
      while (revive.MoveNext()) co_yield nullptr;
      if (Running* run = Running::Instance()) run->transitionFromRevive = true;
      if ((model = runner ? runner->characterModel.get() : nullptr)) model->setReviveCount(model->ReviveCount() - 1);
      runStartTime = engine::Time::time();
      if (Game* g = game.get()) g->ChangeState(Running::Instance());
      co_return;
    }
    engine::Log::Error("EndlessManager: the scene has no Revive; the automatic revive is skipped", &object());
  }

  // Without a screen stack the popup could never answer, so the run ends instead.
  UIScreenController* screens = UIScreenController::Instance();
  // Four keys still bring the offer, five do not.
  const bool offer = screens && SaveMeManager::GetNumberOfKeysToSaveMe() < kSaveMeOfferBelowKeys &&
                     SaveMeManager::IsSaveMePopupEnabled();
  if (offer) screens->QueuePopup("SaveMePopup");

  // A tap ends the wait early.
  while (engine::Time::time() < screenDeadline && !engine::Input::PointerReleasedThisFrame()) co_yield nullptr;
  // The phase stops here with canRevive still true, and the popup's answer goes on through
  // ReviveNow or SkipRevive.
  if (offer) co_return;

  StartDelayedGameOverScreen();
  const float leaveAt = engine::Time::time() + kLeaveForMenuDelay;
  while (engine::Time::time() < leaveAt) co_yield nullptr;
  if (Game* g = game.get()) g->StartTopMenu();
  // Still runs although StartTopMenu has just replaced this phase: Game keeps a replaced phase
  // alive until its step returns. A late SkipRevive then finds nothing to give up.
  canRevive = false;
}

// ---- Revive, skip and the game-over screen --------------------------------------------------

void EndlessManager::ReviveNow(bool autoRevive) {
  if (Character* runner = character.get()) runner->StopStumble();
  if (stats) stats->setPAUSEPOWERUPS(false);
  Game* g = game.get();
  if (g) g->IsInGame.SetValue(true);
  MovingTrain::DeactivateAutoPilot();
  // The automatic revive is being stepped by the die phase, which changes the state afterwards;
  // any other revive has to enter Running here.
  if (!autoRevive) {
    StopAllRoutines();
    if (g) g->ChangeState(Running::Instance());
  }
  // Restarts the clock, so the time spent dying and deciding is not counted as running.
  runStartTime = engine::Time::time();
  canRevive = false;
  isDead = false;
}

engine::Routine EndlessManager::SkipRevive() {
  // Runs on the revive component's scheduler: this manager is reached through a handle after the wait.
  engine::Handle<EndlessManager> self(this);
  // Only a run waiting for its decision is given up: a second or late skip would leave a new run.
  if (!canRevive) co_return;
  // Cleared before the wait, so a second skip within the 0.1 s returns at the check above.
  canRevive = false;
  StartDelayedGameOverScreen();
  co_yield engine::Wait::Seconds(kSkipToMenuDelay);
  if (!self) co_return;
  if (Game* g = self->game.get()) g->StartTopMenu();
}

void EndlessManager::StartDelayedGameOverScreen() { StartRoutine(DelayGameOverScreen(), kDelayGameOverScreen); }

engine::Routine EndlessManager::DelayGameOverScreen() {
  // runTime adds up over revives and short runs: 0.6 s and then 0.7 s make 1.3 s and pass, while a
  // lone 0.6 s is carried over. It goes back to 0 even when adverts have been removed.
  if (runTime > kInterstitialRunTime) {
    runTime = 0;
    if (!GameDataInfo::Instance().hasRemoveAds()) QueltSdk::Instance().ShowAd("");
  }
  co_yield engine::Wait::Frames(3);
  if (UIScreenController::isInstanced())
    if (UIScreenController* screens = UIScreenController::Instance()) screens->EndlessGameOverTriggered();
}

void EndlessManager::Megaheadstart() {
  if (isDead) return;
  Game* g = game.get();
  Flypack* jetpack = Flypack::Instance();
  if (!g || !jetpack) return;
  // Both fields are set before ChangeState, which calls the flight's Begin. Game::StartFlypack
  // sets the same two, since both flights share one Flypack.
  jetpack->headStart = true;
  jetpack->powerType = PropType::headsprint;
  g->ChangeState(jetpack);
  OnHeadstartInput.Raise();
}
