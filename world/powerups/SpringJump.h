// Track, obstacles and power-ups: the spring-shoe state. The spring jump itself comes with the
// spring-shoe issue; until then it hands straight back to running.
#pragma once

#include "core/CharacterState.h"
#include "engine/Event.h"

class SpringJump : public CharacterState {
 public:
  static SpringJump* Instance();

  engine::Routine Begin() override;
  bool PauseActiveModifiers() const override { return true; }
  void setWillShowPickup(bool show) { willShowPickup = show; }

  bool isActive = false;
  bool willShowPickup = true;

  engine::Event<> OnStart;
  engine::Event<> OnHangtime;
  engine::Event<> OnStop;
};
