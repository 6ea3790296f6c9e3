// Track, obstacles and power-ups: the jet-pack state; the flight itself comes with the jet-pack
// issue, until then it hands straight back to running.
#pragma once

#include "core/CharacterState.h"
#include "engine/Event.h"
#include "profile/PropType.h"

class Flypack : public CharacterState {
 public:
  static Flypack* Instance();

  engine::Routine Begin() override;
  bool PauseActiveModifiers() const override { return true; }

  bool isActive = false;
  // A headstart flight rather than a pickup.
  bool headStart = false;
  PropType powerType = PropType::flypack;

  engine::Event<bool> OnStart;
  engine::Event<> OnStop;
  engine::Event<> OnHidTurboHeadstartButtons;
  engine::Event<> OnDeactivateTurboHeadstart;
};
