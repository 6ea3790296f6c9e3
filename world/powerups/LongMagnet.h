// Track, obstacles and power-ups: the long-range coin magnet on the hover board's object. It is
// complete but dormant: nothing holds its suction, so its trigger never opens.
#pragma once

#include "core/util/VariableBool.h"
#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

class Character;
class CharacterModel;
class Coin;
class Game;
class TriggerRelay;

class LongMagnet : public engine::Component {
 public:
  void Activate() { longMagnetSuction.Add(this); }
  void Deactivate() { longMagnetSuction.Remove(this); }
  // The long trigger's entry handler while the suction is held.
  void CoinHit(engine::Collider& collider);
  // Flies the coin's moving part to just below the runner's right hand, then the runner takes it.
  engine::Routine Pull(engine::Handle<Coin> coin);
  // A run begins: every holder lets go.
  void DelegteInGameOne(bool value);
  // The suction opens or closes the long trigger.
  void DelegteInGameTwo(bool value);

  void OnEnabled() override;
  void OnDestroyed() override;

  engine::Handle<Character> character;
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<CharacterModel> characterModel;
  engine::Handle<TriggerRelay> coinMagnetCollider;
  engine::Handle<Game> game;
  VariableBool longMagnetSuction;
  float pullSpeed = 200;

 private:
  void SetTriggerEnabled(bool enabled);

  bool subscribed = false;
};
