// Run core: the race opponent's runner state: it settles its opponent on the ground when a race
// begins and otherwise leaves the opponent to whatever moves it.
#pragma once

#include "core/CharacterState.h"
#include "engine/CharacterController.h"
#include "engine/Handle.h"

class Game;

class RacePlayerRunning : public CharacterState {
 public:
  // The first state of the scene; every opponent carries its own.
  static RacePlayerRunning* Instance();

  void OnCreated() override;

  // First step yields; the second moves the controller 2 down; every later step only yields.
  engine::Routine Begin() override;
  // An opponent has no crash.
  void HandleCriticalHit(bool isShake) override {}

  // Scene setting: the opponent's controller.
  engine::Handle<engine::CharacterController> characterController;
  engine::Handle<Game> game;
};
