// Track, obstacles and power-ups: the hover board's start, ride, endings and abilities.
#include "world/powerups/Helmet.h"

#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/SceneInstance.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "profile/GameDataInfo.h"
#include "world/Track.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/Coin.h"
#include "world/powerups/LongMagnet.h"
#include "world/powerups/PickupParticles.h"

namespace {
SceneInstance<Helmet> instance;

// The height of the jump that lifts the runner back into its lane after a crash.
constexpr float kCrashLiftHeight = 10;
}  // namespace

Helmet* Helmet::Instance() { return instance.Get(); }

void Helmet::OnCreated() {
  character.reset(Character::Instance());
  CacheRunner();
  longMagnet.reset(GetComponent<LongMagnet>());
  track.reset(Track::Instance());
  game.reset(Game::Instance());
  BuildSelection();
}

void Helmet::BuildSelection() {
  helmetThatMatchHelmType.clear();
  HelmtypeCustomSets.clear();
  for (const HelmetSelection& selection : HelmetSelector) {
    if (helmetThatMatchHelmType.contains(selection.helmType)) {
      // A set-up error of the scene: the boards before it stay usable.
      engine::Log::Error("There are more helmets assigned to the helmet selection");
      return;
    }
    helmetThatMatchHelmType[selection.helmType] = selection.helmetTemplate;
    HelmtypeCustomSets[selection.helmType] = selection.customSet;
  }
}

void Helmet::CacheRunner() {
  if (!character) character.reset(Character::Instance());
  const Character* runner = character.get();
  if (!runner) return;
  characterModel = runner->characterModel;
  const CharacterModel* model = characterModel.get();
  helmetRoot.reset(model ? model->BoneHelmet() : nullptr);
}

// ---- The effect --------------------------------------------------------------------------------

engine::Routine Helmet::Begain() {
  // In the cool-down, in a tutorial zone, or without a use to spend: nothing is spent or shown.
  if (!isAllowed || isInCooldown || !GameDataInfo::Instance().UseUpgrade(PropType::helmet)) co_return;
  Prepare();
  while (Powerup->timeLeft > 0 && stop == StopFlag::None) co_yield nullptr;
  End();
  if (stop == StopFlag::None) DontStopUntil();
  if (stop == StopFlag::Stop) {
    // The board stays in the collection until the ending is over, so a crash meanwhile is absorbed
    // too; the cool-down is left to the run statistics.
    engine::Routine ending = CrashEnding();
    while (ending.MoveNext()) co_yield nullptr;
    co_return;
  }
  // Run out, or left for the menu: a new board may start at once.
  ResetHelmetFlags();
}

// The use is spent by the effect's first step, which may refuse the board before this.
void Helmet::Prepare() {
  CacheRunner();
  ProfileLink::PlayerDidThis(TaskTarget::Helmet, 1, -1);
  Powerup = GameStats::Instance().RegisterPowerup(PropType::helmet);
  isPause = false;
  if (Character* runner = character.get(); runner && runner->IsStumbling()) runner->StopStumble();
  isActive = true;
  ShowHelmetRoot(true);
  // A board left behind by the way back to the menu goes before the new one is put on.
  DestroyHelm();
  CharacterModel* model = characterModel.get();
  helm.reset(model ? model->AddHelmetModel() : nullptr);
  const HelmAbility ability = SetupAbility(helm.get());
  OnSwitchToHelmet.Raise(helm.get(), ability);
  OnStartHelmet.Raise();
  PlaySound(StartSound);
  if (Character* runner = character.get())
    if (PickupParticles* feedback = runner->CharacterPickupParticleSystem.get()) feedback->PickedupDefaultPowerUp();
  stop = StopFlag::None;
}

void Helmet::End() {
  isActive = false;
  isInCooldown = true;
  ResetAbility();
  OnEndHelmet.Raise();
}

void Helmet::DontStopUntil() {
  PlaySound(powerDownSound);
  const Character* runner = character.get();
  if (runner && !runner->IsFalling() && !runner->IsJumping())
    OnRun.Raise();
  else
    RaiseJump();
  DestroyHelm();
}

void Helmet::IfExplose() {
  ShowCrashParticles(true);
  if (Character* runner = character.get())
    if (engine::ParticleSystem* crash = runner->helmetCrashParticleSystem.get()) crash->Play();
  PlayCrashSound();
  RaiseJump();
  DestroyHelm();
}

void Helmet::RaiseJump() {
  const Game* controller = game.get();
  if (controller && controller->HitType() == BasePlayer::CriticalHitType::FallIntoWater)
    OnJumpFromWater.Raise();
  else
    OnJump.Raise();
}

void Helmet::PlayCrashSound() { PlaySound(CrashSound); }

engine::Routine Helmet::CrashEnding() {
  IfExplose();
  for (float waited = 0; waited < WaitForParticlesDelay;) {
    co_yield nullptr;
    waited += engine::Time::deltaTime();
  }
  Character* runner = character.get();
  const Game* controller = game.get();
  const float speedFactor = controller ? controller->NormalizedGameSpeed() : 1.0f;
  if (Track* layer = track.get(); layer && runner) layer->LayEmptyPieces(runner->z, RemoveObstaclesDistance * speedFactor);
  if (runner) {
    runner->MoveCharacterToRevivePosition();
    runner->setIsJumping(true);
    runner->setIsFalling(false);
    runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(kCrashLiftHeight);
  }
  // The level speed comes from the game controller; without one the travel would never end.
  for (float distance = controller ? slowMotionDistance * speedFactor : 0; distance > 0;) {
    co_yield nullptr;
    const Game* now = game.get();
    if (!now) break;
    distance -= now->CurrentLevelSpeed() * engine::Time::deltaTime();
  }
  ShowCrashParticles(false);
}

void Helmet::Pause() { ShowHelmetRoot(false); }

void Helmet::Continue() { ShowHelmetRoot(true); }

void Helmet::Reset() {
  if (Character* runner = character.get()) {
    if (engine::CharacterController* controller = runner->characterController.get()) controller->setEnabled(true);
    if (engine::CapsuleCollider* capsule = runner->characterCollider.get()) capsule->setEnabled(true);
  }
  ShowHelmetRoot(true);
  engine::Time::setTimeScale(1);
  ShowCrashParticles(false);
}

// ---- Abilities and the board selection -----------------------------------------------------------

Helmet::HelmAbility Helmet::SetupAbility(engine::SceneObject* /*helm*/) {
  const HelmetSelection::CustomSet* set = GetCustomSet(GetCurrentEquippedHelmet());
  if (!set) return HelmAbility::None;
  if (set->ability != HelmAbility::Magent) return set->ability;
  isMagent = true;
  if (!set->useMagent) return HelmAbility::Magent;
  CharacterAttachmentCollection* attachments = game ? game->Attachment() : nullptr;
  if (::CoinMagnet* magnet = attachments ? attachments->CoinMagnet() : nullptr) {
    magnet->withHelmet = true;
    if (!magnet->IsActive()) attachments->Add(*magnet);
  }
  return HelmAbility::Magent;
}

void Helmet::ResetAbility() {
  if (!isMagent) return;
  CharacterAttachmentCollection* attachments = game ? game->Attachment() : nullptr;
  if (::CoinMagnet* magnet = attachments ? attachments->CoinMagnet() : nullptr) magnet->withHelmet = false;
  isMagent = false;
}

const Helmet::HelmetSelection::CustomSet* Helmet::GetCustomSet(Helmets::HelmType type) const {
  const auto found = HelmtypeCustomSets.find(type);
  return found != HelmtypeCustomSets.end() ? &found->second : nullptr;
}

const std::string& Helmet::GetHelmet() const {
  static const std::string none;
  const auto found = helmetThatMatchHelmType.find(GetCurrentEquippedHelmet());
  return found != helmetThatMatchHelmType.end() ? found->second : none;
}

Helmets::HelmType Helmet::GetCurrentEquippedHelmet() const { return GameDataInfo::Instance().currentHelmet(); }

// ---- The board's own coin handler ------------------------------------------------------------

void Helmet::CoinTriggerHit(engine::Collider& collider) {
  if (Coin* coin = CoinMagnet::CatchCoin(collider)) StartRoutine(Pull(engine::Handle<Coin>(coin), coin->glow));
}

engine::Routine Helmet::Pull(engine::Handle<Coin> coin, engine::Handle<Glow> glow) {
  return CoinMagnet::PullIntoMagnetMesh(std::move(coin), std::move(glow), pullSpeed, false);
}

// ---- Looks ---------------------------------------------------------------------------------------

void Helmet::ShowHelmetRoot(bool visible) {
  if (engine::SceneObject* root = helmetRoot.get()) root->SetActive(visible);
}

void Helmet::ShowCrashParticles(bool visible) {
  const Character* runner = character.get();
  if (engine::ParticleSystem* crash = runner ? runner->helmetCrashParticleSystem.get() : nullptr)
    crash->object().SetActive(visible);
}

void Helmet::DestroyHelm() {
  // Put away, not destroyed: the next board of the same kind shows it again instead of making it.
  if (engine::SceneObject* model = helm.get()) {
    if (CharacterModel* owner = characterModel.get())
      owner->PutAwayHelmetModel(*model);
    else
      engine::Destroy(*model);
  }
  helm.reset();
}
