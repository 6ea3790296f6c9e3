// Track, obstacles and power-ups: the long-range coin magnet.
#include "world/powerups/LongMagnet.h"

#include "core/Character.h"
#include "core/Game.h"
#include "core/util/TriggerRelay.h"
#include "presentation/CharacterModel.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/Coin.h"

namespace {
// The pulled coin ends just below the right hand.
constexpr engine::Vector3 kBelowTheHand{0, -6, 0};
}  // namespace

void LongMagnet::OnEnabled() {
  // The flag is never cleared, so a later enabling neither adds the listeners again nor looks the
  // runner, its trigger and the game up afresh.
  if (subscribed) return;
  subscribed = true;
  character.reset(Character::Instance());
  if (const Character* runner = character.get()) {
    characterModel = runner->characterModel;
    coinMagnetCollider = runner->coinMagnetLongCollider;
    characterController = runner->characterController;
  }
  game.reset(Game::Instance());
  if (Game* controller = game.get()) controller->IsInGame.OnChange.Add(this, &LongMagnet::DelegteInGameOne);
  longMagnetSuction.OnChange.Add(this, &LongMagnet::DelegteInGameTwo);
}

void LongMagnet::OnDestroyed() {
  if (Game* controller = game.get()) controller->IsInGame.OnChange.Remove(this, &LongMagnet::DelegteInGameOne);
  // CoinHit may still be attached if the component goes while the suction is held, so it is taken
  // off the runner's relay here.
  if (TriggerRelay* relay = coinMagnetCollider.get()) relay->OnEnter.Remove(this, &LongMagnet::CoinHit);
}

void LongMagnet::DelegteInGameOne(bool value) {
  if (value) longMagnetSuction.Clear();
}

// The order mirrors itself. Opening attaches CoinHit before enabling the trigger, and closing
// disables the trigger before detaching it, so the trigger is not opened or left open by this
// method without its handler.
void LongMagnet::DelegteInGameTwo(bool value) {
  TriggerRelay* relay = coinMagnetCollider.get();
  if (!relay) return;
  if (value) {
    // The long magnet is the trigger's only listener while it pulls.
    relay->OnEnter.Clear();
    relay->OnEnter.Add(this, &LongMagnet::CoinHit);
    SetTriggerEnabled(true);
  } else {
    SetTriggerEnabled(false);
    relay->OnEnter.Remove(this, &LongMagnet::CoinHit);
  }
}

void LongMagnet::CoinHit(engine::Collider& collider) {
  const Game* controller = game.get();
  // During a flight the contact is dropped before anything is changed, so the coin keeps its
  // collider and can still be collected later.
  if (controller && controller->IsInFlypackMode()) return;
  if (Coin* coin = CoinMagnet::CoinOf(collider)) {
    // Switched off before the flight starts, so that the same coin cannot enter the trigger again
    // and begin a second pull.
    collider.setEnabled(false);
    StartRoutine(Pull(engine::Handle<Coin>(coin)));
    return;
  }
  // Anything that is not a coin is taken at once, without a flight. The pickup is looked for on
  // the collider's own object first, then among its children.
  engine::SceneObject& object = collider.object();
  IPickup* pickup = object.GetComponent<IPickup>();
  if (!pickup) pickup = object.GetComponentInChildren<IPickup>();
  if (pickup)
    if (Character* runner = character.get()) runner->NotifyPickup(pickup);
}

engine::Routine LongMagnet::Pull(engine::Handle<Coin> coin) {
  Coin* start = coin.get();
  if (!start) co_return;
  engine::SceneObject* moving = start->PivotTransform();
  engine::Handle<engine::SceneObject> pivot(moving ? moving : &start->object());
  const engine::CharacterController* controller = characterController.get();
  // The distance that sets the flight time is measured to the runner's controller, although the
  // flight itself aims at the hand. Without a controller the coin's own position stands in, which
  // gives distance 0 when the coin has no separate moving part.
  const engine::Vector3 to = controller ? controller->transform().position() : start->transform().position();
  const float duration = CoinMagnet::PullDuration(engine::Vector3::Distance(pivot->transform().position(), to),
                                                  pullSpeed, game.get());
  const CharacterModel* model = characterModel.get();
  engine::Handle<engine::SceneObject> hand(model ? model->BoneRightHand() : nullptr);
  // Built before the yield: handles copied inside a co_yield expression are not safe with g++ 12.
  engine::Routine flight = CoinMagnet::Fly(pivot, {}, hand, kBelowTheHand, duration);
  co_yield std::move(flight);
  // The handles are resolved again because the coin or the runner may have gone while the flight
  // was running; in that case nothing is collected.
  Coin* arrived = coin.get();
  if (Character* runner = character.get(); arrived && runner) runner->NotifyPickup(arrived);
}

void LongMagnet::SetTriggerEnabled(bool enabled) {
  if (TriggerRelay* relay = coinMagnetCollider.get())
    if (engine::Collider* trigger = relay->GetComponent<engine::Collider>()) trigger->setEnabled(enabled);
}
