// Track, obstacles and power-ups: the coin magnet's effect, its coin handler and the coin pulls
// that the board's and the long-range magnets share.
#include "world/powerups/CoinMagnet.h"

#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/SceneInstance.h"
#include "core/util/TriggerRelay.h"
#include "core/util/myTween.h"
#include "engine/Renderer.h"
#include "presentation/CharacterModel.h"
#include "presentation/Glow.h"
#include "world/powerups/Coin.h"
#include "world/powerups/PickupParticles.h"

namespace {
SceneInstance<CoinMagnet> instance;
}  // namespace

CoinMagnet* CoinMagnet::Instance() { return instance.Get(); }

void CoinMagnet::OnCreated() { CacheRunner(); }

void CoinMagnet::CacheRunner() {
  if (!character) character.reset(Character::Instance());
  Character* runner = character.get();
  if (!runner) return;
  // The runner's model may be replaced between runs; the runner always knows the current one.
  characterModel = runner->characterModel;
  if (!coinMagnetCollider) coinMagnetCollider = runner->coinMagnetCollider;
  if (!coinEFX)
    if (const PickupParticles* feedback = runner->CharacterPickupParticleSystem.get()) coinEFX = feedback->CoinEFX;
  if (!magnetTriggerCollider)
    if (TriggerRelay* relay = coinMagnetCollider.get()) magnetTriggerCollider.reset(relay->GetComponent<engine::Collider>());
}

engine::Routine CoinMagnet::Begain() {
  Before();
  // Carried by the board, the magnet ignores its timer and the stop requests.
  while (withHelmet || (Powerup->timeLeft > 0 && stop == StopFlag::None)) {
    if (engine::SceneObject* effect = coinEFX.get())
      if (engine::SceneObject* mesh = MagnetMesh()) effect->transform().setPosition(mesh->transform().position());
    co_yield nullptr;
  }
  After();
}

void CoinMagnet::Before() {
  CacheRunner();
  GameStats& stats = GameStats::Instance();
  if (withHelmet) {
    // The board's magnet is not a pickup: its record is never counted down or shown.
    Powerup = std::make_shared<ActiveProp>();
    Powerup->type = PropType::coinmagnet;
  } else {
    stats.pickedUpPowerups = stats.pickedUpPowerups + 1;
    Powerup = stats.RegisterPowerup(PropType::coinmagnet);
  }
  isPause = false;
  if (Character* runner = character.get(); runner && runner->IsStumbling()) runner->StopStumble();
  ShowMagnetMesh(true);
  if (TriggerRelay* relay = coinMagnetCollider.get()) {
    // A restart keeps exactly one handler on the trigger.
    relay->OnEnter.Remove(this, &CoinMagnet::CoinTriggerHit);
    relay->OnEnter.Add(this, &CoinMagnet::CoinTriggerHit);
  }
  SetTriggerEnabled(true);
  isActive = true;
  setEnabled(true);
  stop = StopFlag::None;
}

void CoinMagnet::After() {
  SetTriggerEnabled(false);
  isActive = false;
  setEnabled(false);
  ShowMagnetMesh(false);
  if (engine::SceneObject* effect = coinEFX.get()) effect->transform().setLocalPosition(PickupParticles::coinEfxOffset);
  // Stopped with time left, the magnet ends silently.
  if (!withHelmet && Powerup && Powerup->timeLeft <= 0) PlaySound(powerDownSound);
  if (TriggerRelay* relay = coinMagnetCollider.get()) relay->OnEnter.Remove(this, &CoinMagnet::CoinTriggerHit);
}

void CoinMagnet::CoinTriggerHit(engine::Collider& collider) {
  if (Coin* coin = CatchCoin(collider)) StartRoutine(Pull(engine::Handle<Coin>(coin), coin->glow));
}

engine::Routine CoinMagnet::Pull(engine::Handle<Coin> coin, engine::Handle<Glow> glow) {
  return PullIntoMagnetMesh(std::move(coin), std::move(glow), pullSpeed, true);
}

// ---- Shared by the magnets ---------------------------------------------------------------------

Coin* CoinMagnet::CoinOf(engine::Collider& collider) { return collider.object().GetComponent<Coin>(); }

bool CoinMagnet::InSameHeightBand(float runnerY, float coinY) {
  return Character::HeightBand(runnerY) == Character::HeightBand(coinY);
}

Coin* CoinMagnet::CatchCoin(engine::Collider& collider) {
  Coin* coin = CoinOf(collider);
  const Character* runner = Character::Instance();
  if (!coin || !runner) return nullptr;
  if (!InSameHeightBand(runner->transform().position().y, coin->transform().position().y)) return nullptr;
  engine::Collider* own = coin->pickupCollider.get();
  (own ? *own : collider).setEnabled(false);
  return coin;
}

float CoinMagnet::PullDuration(float distance, float pullSpeed, const Game* game) {
  // A run standing still pulls at the start speed rather than never.
  float speedFactor = game ? game->NormalizedGameSpeed() : 1.0f;
  if (!(speedFactor > 0)) speedFactor = 1;
  const float rate = pullSpeed * speedFactor;
  return rate > 0 ? distance / rate : 0.0f;
}

engine::Routine CoinMagnet::Fly(engine::Handle<engine::SceneObject> moved, engine::Handle<engine::SceneObject> glow,
                                engine::Handle<engine::SceneObject> target, engine::Vector3 targetOffset,
                                float duration) {
  const engine::SceneObject* glowObject = glow.get();
  const engine::Vector3 glowStart = glowObject ? glowObject->transform().position() : engine::Vector3{};
  engine::Vector3 aim = target ? target->transform().position() + targetOffset : engine::Vector3{};
  return myTween::To(duration, [moved, glow, target, targetOffset, glowStart, aim](float t) mutable {
    if (const engine::SceneObject* to = target.get()) aim = to->transform().position() + targetOffset;
    const float eased = t * t;
    if (engine::SceneObject* coin = moved.get())
      coin->transform().setPosition(engine::Vector3::Lerp(coin->transform().position(), aim, eased));
    if (engine::SceneObject* halo = glow.get())
      halo->transform().setPosition(engine::Vector3::Lerp(glowStart, aim, eased));
  });
}

engine::Routine CoinMagnet::PullIntoMagnetMesh(engine::Handle<Coin> coin, engine::Handle<Glow> glow, float pullSpeed,
                                               bool countsForMagnet) {
  const Coin* start = coin.get();
  Character* runner = Character::Instance();
  if (!start || !runner) co_return;
  // A coin given back to its pool during the flight (its piece cleared, a flight taking the high
  // lines) is no longer this pull's, even once the pool has handed it out again elsewhere.
  const unsigned caught = start->Departures();
  const engine::CharacterController* controller = runner->characterController.get();
  const engine::Vector3 to = controller ? controller->transform().position() : runner->transform().position();
  const float duration =
      PullDuration(engine::Vector3::Distance(start->transform().position(), to), pullSpeed, Game::Instance());
  const CharacterModel* model = runner->characterModel.get();
  engine::Renderer* mesh = model ? model->meshCoinMagnet.get() : nullptr;
  const Glow* halo = glow.get();
  engine::Routine flight = Fly(engine::Handle<engine::SceneObject>(&start->object()),
                               engine::Handle<engine::SceneObject>(halo ? &halo->object() : nullptr),
                               engine::Handle<engine::SceneObject>(mesh ? &mesh->object() : nullptr), {}, duration);
  // Stepped here rather than yielded, so that the flight ends in the first frame the coin has gone.
  while (flight.MoveNext()) {
    co_yield nullptr;
    const Coin* flying = coin.get();
    if (!flying || flying->Departures() != caught) co_return;
  }
  Coin* arrived = coin.get();
  Character* taker = Character::Instance();
  if (!arrived || !taker || arrived->Departures() != caught) co_return;
  taker->NotifyPickup(arrived);
  // Taking a coin sends it out of play; only a coin taken counts as the magnet's.
  if (!countsForMagnet || arrived->Departures() == caught) co_return;
  GameStats& stats = GameStats::Instance();
  stats.coinsCoinMagnet = stats.coinsCoinMagnet + 1;
}

engine::SceneObject* CoinMagnet::MagnetMesh() const {
  const CharacterModel* model = characterModel.get();
  engine::Renderer* mesh = model ? model->meshCoinMagnet.get() : nullptr;
  return mesh ? &mesh->object() : nullptr;
}

void CoinMagnet::ShowMagnetMesh(bool visible) {
  if (const CharacterModel* model = characterModel.get())
    if (engine::Renderer* mesh = model->meshCoinMagnet.get()) mesh->setEnabled(visible);
}

void CoinMagnet::SetTriggerEnabled(bool enabled) {
  if (engine::Collider* trigger = magnetTriggerCollider.get()) trigger->setEnabled(enabled);
}
