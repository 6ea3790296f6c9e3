// Run core: the come-back of a lost endless run: the track ahead is cleared, the runner placed
// back and the endless manager resumes the run, automatically or paid for.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"

class Character;
class Track;

class Revive : public engine::Component {
 public:
  static Revive* Instance();

  // The revive routine; a paid one (autoRevive false) shows the effect and ends with a jump.
  engine::Routine ReviveNow(bool autoRevive);
  // For the die phase, which steps it by hand.
  engine::Routine AutoRevive() { return ReviveNow(true); }
  void SendRevive();
  // Gives the run up: the endless manager's skip runs on this component.
  void SendSkipRevive();

  void OnCreated() override;

  float WaitForParticlesDelay = 0.144f;
  // Cleared ahead of the runner, times the normalised game speed.
  float RemoveObstaclesDistance = 250;
  engine::Handle<engine::ParticleSystem> reviveParticle;
  engine::Handle<Character> character;
  engine::Handle<Track> track;
  // The runner has been placed back; running has not resumed yet.
  engine::Event<> OnRevive;
  // The endless manager has resumed running.
  engine::Event<> OnSwitchToRunning;

  static constexpr float kPaidReviveJumpHeight = 15;

 private:
  Character* Runner();
  Track* Layer();
  void SetReviveEffect(bool on);
};
