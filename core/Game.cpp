// Run core: the game controller's creation, per-frame step, phases, mode queries and adverts.
// The touch input lives in GameInput.cpp.
#include "core/Game.h"

#include <cmath>

#include "core/BaseGameManager.h"
#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/CharacterState.h"
#include "core/EndlessManager.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/RaceManager.h"
#include "core/Running.h"
#include "core/RuntimeReset.h"
#include "core/SaveMeManager.h"
#include "core/SceneInstance.h"
#include "core/Speed.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/CharacterRendering.h"
#include "presentation/InitAssets.h"
#include "presentation/Settings.h"
#include "presentation/TopMenuAnimations.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"
#include "world/CarSpawner.h"
#include "world/InAirCoinsManager.h"
#include "world/Track.h"
#include "world/TrafficSystem.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

// Drives the program through one phase coroutine, currentThread, which OnFrame steps, and through
// characterState, the run state in force if there is one. StartNewRun and StartTopMenu put in the
// intro and menu phases; each does the work common to both modes and then steps the matching
// routine of the chosen mode manager. A phase may replace itself, so the old one waits in
// retiredThreads until its step returns. Player pauses and advert pauses keep separate flags but
// share one time scale. Finished reward videos arrive in OnFreeReward and are paid shortly
// afterwards by DelayInvoke.
bool Game::IsTestChar = false;
int Game::preCharacter = 0;
int Game::preCharacterSkin = 0;

namespace {
SceneInstance<Game> instance;
engine::Handle<engine::CharacterController> firstController;
engine::Event<> gameStarted;
engine::Event<> menuScreenShown;
engine::Event<> freeViewShowForCharacter;
bool staticsReset = false;

// Each event accessor comes through here before handing out its event. The staticsReset flag
// guards the clearing, which would otherwise wipe the listeners added since the last call.
void ResetStatics() {
  RuntimeReset::Once(staticsReset, [] {
    gameStarted.Clear();
    menuScreenShown.Clear();
    freeViewShowForCharacter.Clear();
    Game::IsTestChar = false;
    Game::preCharacter = 0;
    Game::preCharacterSkin = 0;
  });
}

constexpr float kMenuFieldOfView = 43;
}  // namespace

// Room for four phases replaced within one step before the vector has to grow.
Game::Game() { retiredThreads.reserve(4); }
Game::~Game() = default;

Game* Game::Instance() { return instance.Get(); }

// Searches the world while the handle is empty and reuses the result afterwards. With no current
// runtime there is nothing to search and the result is null.
engine::CharacterController* Game::Charactercontroller() {
  if (!firstController)
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
      firstController.reset(runtime->world.FindFirst<engine::CharacterController>());
  return firstController.get();
}

engine::Event<>& Game::OnGameStarted() {
  ResetStatics();
  return gameStarted;
}
engine::Event<>& Game::OnMenuScreenShown() {
  ResetStatics();
  return menuScreenShown;
}
engine::Event<>& Game::OnFreeViewShowForCharacter() {
  ResetStatics();
  return freeViewShowForCharacter;
}

// ---- Creation and the frame -------------------------------------------------------------

void Game::OnCreated() {
  // Registered first, so that code reached by the lookups and the runner's Initialize below can
  // already find this game.
  instance.Set(this);
  ResetStatics();
  character.reset(::Character::Instance());
  if (::Character* runner = character.get()) runner->Initialize();
  characterRendering.reset(CharacterRendering::Instance());
  if (CharacterRendering* rendering = characterRendering.get()) characterAnimation = rendering->characterAnimation;
  track.reset(Track::Instance());
  if (Track* layer = track.get()) {
    topMenu.reset(layer->GetComponentInChildren<TopMenuAnimations>(true));
    // Kept off until the menu phase starts the idle animation.
    if (TopMenuAnimations* idle = topMenu.get()) idle->setEnabled(false);
  }
  characterCamera.reset(CharacterCamera::Instance());
  running.reset(::Running::Instance());
  flypack.reset(::Flypack::Instance());
  springJump.reset(::SpringJump::Instance());
  inAirCoins.reset(engine::Runtime::Current().world.FindFirst<InAirCoinsManager>());
  attachment = std::make_unique<CharacterAttachmentCollection>();
  endlessManager.reset(::EndlessManager::Instance());
  raceManager.reset(::RaceManager::Instance());
  stats = &GameStats::Instance();
  awakeDone = true;
}

void Game::OnEnabled() {
  auto& adEvent = QueltSdkListener::OnAdEvent();
  // Removing before adding keeps the handler registered once even if enabling happens twice; a
  // double registration would pay each video twice.
  adEvent.Remove(this, &Game::OnFreeReward);
  adEvent.Add(this, &Game::OnFreeReward);
}

void Game::OnDisabled() { QueltSdkListener::OnAdEvent().Remove(this, &Game::OnFreeReward); }

void Game::OnStarted() {
  if (Track* layer = track.get()) layer->Restart();
  ReplacePhase(GameIntro());
  // Runs GameIntro right away, so its replacement, the menu phase, is already waiting when the
  // first frame comes.
  StepPhase();
}

void Game::OnFrame() {
  if (::Character* runner = character.get())
    if (Speed* runSpeed = runner->speed.get()) runSpeed->OnUpdate();
  // A run begun earlier in this same frame is not stepped yet; StartNewRun notes the frame number
  // and the intro gets its first step in a later one.
  if (engine::Time::frameCount() != holdPhaseInFrame) StepPhase();
  // The run states read the fingers in a run; the menu reads them here, so that the menu swipe
  // sequence can reach the developer panel.
  if (IsInTopMenu.Value() && !characterState) HandleControls();
  // Attachments advance only while a run state is in force. Phases without one, such as the menu
  // and the intro, must call Step themselves after stopping them.
  if (characterState && attachment) attachment->Step();
  if (stats) stats->UpdatePowerupTimes(engine::Time::deltaTime());
  if (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Home))
    QueltSdk::Instance().OnExit();
}

void Game::StepPhase() {
  steppingPhase = true;
  currentThread.MoveNext();
  steppingPhase = false;
  // The step has returned, so phases replaced during it are suspended or finished and can be
  // destroyed. Destroying a coroutine while it is still executing is undefined behaviour.
  retiredThreads.clear();
}

void Game::ReplacePhase(engine::Routine thread) {
  // The phase that asks for its own replacement is still running: it goes when its step returns.
  if (steppingPhase) retiredThreads.push_back(std::move(currentThread));
  currentThread = std::move(thread);
}

// ---- Phases -------------------------------------------------------------------------------

void Game::ChangeState(::CharacterState* state) {
  characterState.reset(state);
  if (state) ReplacePhase(state->Begin());
}

// Used for phases with their own routine, such as the intro, the menu and dying. With a null state
// the mode queries answer false and the menu can read the touches in OnFrame.
void Game::ChangeState(::CharacterState* state, engine::Routine thread) {
  characterState.reset(state);
  ReplacePhase(std::move(thread));
}

void Game::StartNewRun(bool duel) {
  SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
  // A pause left standing by the run before would hold this one still and refuse its touches.
  if (_paused) TriggerPause(false, false);
  IsInTopMenu.SetValue(false);
  IsInGame.SetValue(true);
  // The mode starts before its intro phase is installed; in endless mode this is where the
  // runner's events get hooked.
  if (BaseGameManager* mode = gameManager.get()) mode->StartNewGame();
  ChangeState(nullptr, Intro());
  holdPhaseInFrame = engine::Time::frameCount();
  // Raised last, so listeners find the flags set, the mode started and the intro phase in place.
  OnGameStarted().Raise();
}

void Game::StartTopMenu() { ChangeState(nullptr, TopMenu()); }

// A manager the scene lacks leaves gameManager empty. The phases then do their common work without
// a mode routine, and both mode queries answer false.
void Game::SetGameManager(bool isInEndless) {
  if (isInEndless)
    gameManager.reset(endlessManager.get());
  else
    gameManager.reset(raceManager.get());
}

engine::Routine Game::GameIntro() {
  if (UIScreenController::isInstanced())
    if (UIScreenController* screens = UIScreenController::Instance()) screens->ShowMainMenu();
  SetGameManager(true);
  // Replaces this very phase while it is being stepped. It goes on to its yield, and the next step
  // belongs to the menu.
  ChangeState(nullptr, TopMenu());
  co_yield nullptr;
}

engine::Routine Game::TopMenu() {
  IsInGame.SetValue(false);
  IsInTopMenu.SetValue(true);
  if (Track* layer = track.get()) layer->DeactivateTrackPieces();
  if (attachment) {
    attachment->SetAllToStopImmediately();
    // Carries the stop out now: characterState is null here, so OnFrame would not step the
    // attachments.
    attachment->Step();
  }
  if (stats) stats->ClearPowerups();
  // A flag left over from an automatic revive must not reach the next run.
  if (::Running* run = running.get()) run->transitionFromRevive = false;
  if (InAirCoinsManager* coins = inAirCoins.get()) coins->ReleaseCoins();
  if (::RaceManager* race = raceManager.get()) race->ClearOtherCharacter();
  StageMenuSequence();
  if (TopMenuAnimations* idle = topMenu.get()) idle->StartPlayIdleRummagesAnimation();
  BaseGameManager* mode = gameManager.get();
  engine::Routine menu = mode ? mode->TopMenu() : engine::Routine();
  while (menu.MoveNext()) co_yield nullptr;
  // Raised after the mode's own menu routine has finished, so in endless mode the runner's events
  // are already unhooked.
  OnMenuScreenShown().Raise();
  co_yield nullptr;
}

void Game::StageMenuSequence() {
  for (const auto& road : carSpawners)
    if (CarSpawner* spawner = road.get()) spawner->StartSpawn();
  if (TrafficSystem* lights = TrafficSystem::Instance()) lights->SetActive();
  ::Character* runner = character.get();
  if (runner) {
    // Stopped before the restart, so that no routine from the last run goes on changing the runner
    // afterwards.
    runner->StopAllRoutines();
    runner->Restart();
    if (CharacterModel* model = runner->characterModel.get()) {
      if (engine::Renderer* blob = model->meshBlobShadow.get()) blob->setEnabled(true);
      characterAnimation = model->characterAnimation;
    }
    // Placed after Restart so that this spot is the one that stands; the camera position below is
    // worked out from it.
    runner->transform().setPosition({0, 0.68f, 0});
  }
  if (CharacterCamera* chase = characterCamera.get()) {
    if (engine::Animation* rig = chase->Anim()) {
      // A speed of 0 holds the clip on its pose instead of letting it play.
      if (engine::AnimationState* idle = rig->GetState("menuIdle")) idle->setSpeed(0);
      rig->Play("menuIdle");
    }
    // The follow camera is switched off because its place and tilt are set by hand below.
    chase->setEnabled(false);
    // As in the intro, the field is divided by the aspect: 43 at an aspect of 0.5 gives 86.
    if (engine::Camera* camera = chase->Camera()) camera->setFieldOfView(kMenuFieldOfView / camera->aspect());
    const ::Running* run = running.get();
    const engine::Vector3 offset = run ? run->cameraOffset : engine::Vector3(0, 33, -33);
    const float aim = run ? run->cameraAimOffset : 20.0f;
    const engine::Vector3 runnerAt = runner ? runner->transform().position() : engine::Vector3();
    chase->transform().setLocalPosition(runnerAt + offset);
    // The tilt comes from the height above the aim point and the distance behind the runner. With
    // the fallback offset (0, 33, -33) and an aim of 20 it is atan2(13, 33), about 21.5 degrees
    // downwards.
    const float pitch = std::atan2(offset.y - aim, -offset.z) * engine::math::Rad2Deg;
    chase->transform().setLocalRotation(engine::Quaternion::AngleAxis(pitch, engine::Vector3::Right()));
  }
  OnStageMenuSequence.Raise();
  if (Helmet* board = Helmet::Instance()) board->ResetHelmetFlags();
  if (stats) {
    stats->ClearPowerups();
    // Lifts the hold that a lost run put on the power-ups; a run given up without a revive has no
    // other place here that does so.
    stats->setPAUSEPOWERUPS(false);
  }
}

engine::Routine Game::Intro() {
  if (attachment) {
    attachment->SetAllStop();
    // No run state is in force yet, so this Step is what makes the attachments act on the stop
    // request.
    attachment->Step();
  }
  for (const auto& road : carSpawners)
    if (CarSpawner* spawner = road.get()) spawner->EndSpawn();
  if (TrafficSystem* lights = TrafficSystem::Instance()) lights->SetDisactive();
  BaseGameManager* mode = gameManager.get();
  // One reading serves both clocks, so the mode's start time and the last controller time begin
  // equal.
  const float now = engine::Time::time();
  if (mode) mode->startTime = now;
  _lastControllerTime = now;
  if (InitAssets* theme = InitAssets::Instance()) theme->ApplySkyColours(1);
  OnIntroRun.Raise();
  // The runner is reset before the mode's intro, which lays the track from distance 0 and ends by
  // entering Running.
  if (::Character* runner = character.get()) runner->Restart();
  engine::Routine intro = mode ? mode->Intro() : engine::Routine();
  while (intro.MoveNext()) co_yield nullptr;
}

// An advert sets ingameTouchDetection and a player's pause sets _paused, but the time scale is
// shared and the latest call wins. A caller that ends an advert pause must therefore check whether
// the player's pause still stands.
void Game::TriggerPause(bool pauseGame, bool ad) {
  if (ad)
    ingameTouchDetection = pauseGame;
  else
    _paused = pauseGame;
  engine::Time::setTimeScale(pauseGame ? 0.0f : 1.0f);
  OnPauseChange.Raise(pauseGame);
}

// Unlike TriggerPause this also mutes the sound and raises no OnPauseChange. Resuming goes back to
// the volume from the settings, not to full volume.
void Game::Pause(bool active) {
  _paused = active;
  engine::Time::setTimeScale(active ? 0.0f : 1.0f);
  engine::AudioListener::setVolume(active ? 0.0f : Settings::ListenerVolume());
}

// ---- Mode queries ------------------------------------------------------------------------

BaseGameManager* Game::GameManager() const { return gameManager.get(); }
::Character* Game::Character() const { return character.get(); }
::CharacterState* Game::CharacterState() const { return characterState.get(); }
::Running* Game::Running() const { return running.get(); }
::Flypack* Game::Flypack() const { return flypack.get(); }
::SpringJump* Game::SpringJump() const { return springJump.get(); }
::EndlessManager* Game::EndlessManager() const { return endlessManager.get(); }
::RaceManager* Game::RaceManager() const { return raceManager.get(); }

bool Game::IsDead() const {
  const BaseGameManager* mode = gameManager.get();
  return mode && mode->IsDead();
}

// The handle is tested first because two empty handles would compare equal and report a mode that
// is not set.
bool Game::IsInEndlessGame() const { return gameManager && gameManager.get() == endlessManager.get(); }
bool Game::IsInRaceGame() const { return gameManager && gameManager.get() == raceManager.get(); }

bool Game::IsInRunningMode() const {
  // Without the first test, no state and a missing Running would both be null and count as
  // running.
  return characterState && characterState.get() == static_cast<::CharacterState*>(running.get());
}
bool Game::IsInFlypackMode() const {
  return characterState && characterState.get() == static_cast<::CharacterState*>(flypack.get());
}
bool Game::IsInSpringJumpMode() const {
  return characterState && characterState.get() == static_cast<::CharacterState*>(springJump.get());
}

BasePlayer::CriticalHitType Game::HitType() const {
  // IsInEndlessGame has just shown that endlessManager is not empty, so it is used without a check
  // of its own.
  if (IsInEndlessGame()) return endlessManager->hitType;
  return BasePlayer::CriticalHitType::None;
}

bool Game::isReadyForSlideinPowerups() const {
  return IsInEndlessGame() && endlessManager->isReadyForSlideinPowerups;
}

void Game::setIsReadyForSlideinPowerups(bool ready) {
  if (IsInEndlessGame()) endlessManager->isReadyForSlideinPowerups = ready;
}

namespace {
// Gives null when the runner or its speed is missing; the readers then report a fallback and the
// setter does nothing.
Speed* RunnerSpeed(const engine::Handle<Character>& character) {
  Character* runner = character.get();
  return runner ? runner->speed.get() : nullptr;
}
}  // namespace

float Game::CurrentSpeed() const {
  const Speed* runSpeed = RunnerSpeed(character);
  return runSpeed ? runSpeed->currentSpeed : 0.0f;
}

void Game::setCurrentSpeed(float value) {
  if (Speed* runSpeed = RunnerSpeed(character)) runSpeed->currentSpeed = value;
}

float Game::CurrentLevelSpeed() const {
  const Speed* runSpeed = RunnerSpeed(character);
  return runSpeed ? runSpeed->currentLevelSpeed : 0.0f;
}

// A preset whose minimum is 0 has no start speed to compare with: the run counts as at it.
float Game::NormalizedGameSpeed() const {
  const Speed* runSpeed = RunnerSpeed(character);
  // Written as a negated comparison so that a NaN minimum falls back too. Otherwise a speed of 150
  // over a minimum of 100 gives 1.5, and a second stumble, which sets the speed to the minimum,
  // brings it back to 1.
  if (!runSpeed || !(runSpeed->speed().min > 0)) return 1.0f;
  return runSpeed->currentSpeed / runSpeed->speed().min;
}

void Game::UpdateMeters() {
  const ::Character* runner = character.get();
  if (!runner || !stats || distancePerMeter <= 0) return;
  // Halves go to the even neighbour: with 10 units per metre, 25 units give 2 and 35 give 4. The
  // check above keeps a zero or negative scale out of the division.
  stats->meters = engine::math::RoundHalfEven(runner->z / distancePerMeter);
}

void Game::LayTrackChunks() {
  const ::Character* runner = character.get();
  if (Track* layer = track.get(); layer && runner) layer->LayTrackPieces(runner->z);
}

void Game::StartFlypack() {
  ::Flypack* jetpack = flypack.get();
  if (!jetpack) return;
  // Megaheadstart leaves headStart set on this same object, so an ordinary flight has to clear it
  // before the state begins.
  jetpack->headStart = false;
  jetpack->powerType = PropType::flypack;
  ChangeState(jetpack);
}

void Game::StartSpringJump(bool willShowPickup) {
  ::SpringJump* shoes = springJump.get();
  if (!shoes) return;
  // Set before the change of state, which calls Begin.
  shoes->setWillShowPickup(willShowPickup);
  ChangeState(shoes);
}

// ---- Adverts -----------------------------------------------------------------------------

void Game::OnFreeReward(QueltSdk::AdEventType type, int rewardId, const std::string& text) {
  switch (type) {
    case QueltSdk::AdEventType::RewardAdShowFinished:
      id = rewardId;
      // Each finish keeps its own id, so two finishes close together both pay.
      Invoke("DelayInvoke", 0.1, [this, rewardId] { DelayInvoke(rewardId); });
      // Time runs again only if the advert was what stopped it; a pause the player set stays in
      // place.
      if (!_paused && ingameTouchDetection) TriggerPause(false, true);
      engine::AudioListener::setVolume(Settings::ListenerVolume());
      break;
    case QueltSdk::AdEventType::FullAdClosed:
    case QueltSdk::AdEventType::AdClosed: {
      UIScreenController* screens = UIScreenController::Instance();
      // With the pause screen on top the game stays stopped after the advert closes, and only the
      // sound comes back.
      const bool pauseOnTop = screens && screens->GetTopScreenName() == "PauseUI";
      if (!pauseOnTop) TriggerPause(false, true);
      engine::AudioListener::setVolume(Settings::ListenerVolume());
      break;
    }
    case QueltSdk::AdEventType::AdShown:
      TriggerPause(true, true);
      // Muted while the advert shows; both the closing and the finishing cases restore the volume
      // from the settings.
      engine::AudioListener::setVolume(0);
      break;
    default:
      break;
  }
}

// Pays for one finished video, chosen by the id its own timer carried and not by the id field,
// which a later finish may have overwritten. An id without a case here pays nothing.
void Game::DelayInvoke(int rewardId) {
  switch (static_cast<RewardAdId>(rewardId)) {
    case RewardAdId::FreeReward:
    case RewardAdId::FreeGemsTimed:
    case RewardAdId::FreeCoinsTimed:
      PayFreeView(rewardId);
      break;
    case RewardAdId::SaveMe:
      // Only the offer still waiting for this video revives; the revive closes the save-me popup.
      if (SaveMePopup::IsWaitingForVideo())
        SaveMeButton::ReviveGameSuc();
      else
        engine::Log::Warning("The save-me video finished after its offer ended; nothing is paid.", &object());
      break;
    case RewardAdId::FreeHelmet: {
      // The order comes from the board table: one without a second board has nothing to unlock.
      if (Helmets::helmOrder.size() < 2) {
        engine::Log::Error("The board video has no second board in the board order to unlock; nothing is paid.",
                           &object());
        break;
      }
      // The second entry of the board order is the one the video unlocks, so reordering that table
      // changes the reward.
      const Helmets::HelmType board = Helmets::helmOrder[1];
      ProfileLink::UnlockHelmet(board);
      if (UIScreenController* screens = UIScreenController::Instance())
        screens->ShowUnlockAnimationForHelmet(board, Helmet::HelmAbility::None);
      break;
    }
    case RewardAdId::CharacterVideo: {
      const int views = ProfileLink::WatchvideoForCharacter() + 1;
      ProfileLink::SetWatchvideoForCharacter(views);
      // The first five views are only counted and announced. A stored 4 becomes 5 and raises the
      // event; a stored 5 becomes 6 and goes on to the payment. The count is not set back, so
      // later views come past here as well.
      if (views <= 5) {
        OnFreeViewShowForCharacter().Raise();
        break;
      }
      // The view is counted, so a mended table pays at the next view.
      if (Characters::characterOrder.size() < 2) {
        engine::Log::Error("The character video has no second character in the character order to pay towards; "
                           "nothing is paid.",
                           &object());
        break;
      }
      const Characters::CharacterType hero = Characters::characterOrder[1];
      // Once the videos have unlocked the character, later ones have nothing left to pay or celebrate.
      if (ProfileLink::IsCharacterTypeUnlock(hero)) {
        engine::Log::Warning("The character video's character is already unlocked; nothing is paid.", &object());
        break;
      }
      ProfileLink::CollectCharacterPrice(hero, 6);
      // Reported after the price is collected and behind the unlocked check above, so views after
      // the unlock do not count towards the task again.
      ProfileLink::PlayerDidThis(TaskTarget::HaveCharacters, 1, -1);
      if (UIScreenController* screens = UIScreenController::Instance())
        screens->ShowUnlockAnimationForCharacter(hero, 0);
      break;
    }
    default:
      break;
  }
  id = -1;
}

void Game::PayFreeView(int rewardId) {
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  // Without the scene's settings object the class constants stand in, so a finished video still
  // has an amount to pay.
  const int coins = constants ? constants->freeViewCoinReward : UIPosScalesAndAtlas::kFreeViewCoinReward;
  const int gems = constants ? constants->freeViewGemReward : UIPosScalesAndAtlas::kFreeViewGemReward;
  switch (static_cast<RewardAdId>(rewardId)) {
    case RewardAdId::FreeReward:
      // NextDouble lies from 0 up to but not including 1, so coins and gems are equally likely.
      if (engine::Random::Generator().NextDouble() < 0.5)
        ProfileLink::SetFreeRewardType(FreeRewardType::viewcoins, coins, false, false, nullptr, nullptr);
      else
        ProfileLink::SetFreeRewardType(FreeRewardType::viewkeys, gems, false, false, nullptr, nullptr);
      break;
    case RewardAdId::FreeGemsTimed:
      // SetFreeTime is handed over as a callback and not called here. Gems pass 1 and coins pass
      // 2, so the two cases must keep their own numbers; the untimed reward passes no callback.
      ProfileLink::SetFreeRewardType(FreeRewardType::viewkeys, gems, false, false,
                                     [] { ProfileLink::SetFreeTime(1); }, nullptr);
      break;
    case RewardAdId::FreeCoinsTimed:
      ProfileLink::SetFreeRewardType(FreeRewardType::viewcoins, coins, false, false,
                                     [] { ProfileLink::SetFreeTime(2); }, nullptr);
      break;
    default:
      break;
  }
}
