// Run core: the revive routine and the skip.
#include "core/Revive.h"

#include "core/Character.h"
#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "presentation/SoundManager.h"
#include "profile/GameDataInfo.h"
#include "world/Track.h"

namespace {
SceneInstance<Revive> instance;
}  // namespace

Revive* Revive::Instance() { return instance.Get(); }

void Revive::OnCreated() {
  Runner();
  Layer();
}

// Made before the runner and the track, the revive finds them when it first needs them.
Character* Revive::Runner() {
  if (!character) character.reset(Character::Instance());
  return character.get();
}

Track* Revive::Layer() {
  if (!track) track.reset(Track::Instance());
  return track.get();
}

void Revive::SetReviveEffect(bool on) {
  engine::ParticleSystem* effect = reviveParticle.get();
  if (!effect) return;
  effect->object().SetActive(on);
  if (on) effect->Play();
}

engine::Routine Revive::ReviveNow(bool autoRevive) {
  if (!autoRevive) {
    SetReviveEffect(true);
    if (SoundManager* sound = SoundManager::Instance()) {
      sound->SetLoopState(LoopType::revive);
      sound->BackgroundSoundChange(false);
    }
  }
  // Counted on the frame time so that it lasts the same whether a scheduler or the die phase steps it.
  float timeLeft = WaitForParticlesDelay;
  while (timeLeft > 0) {
    timeLeft -= engine::Time::deltaTime();
    co_yield nullptr;
  }

  Game* game = Game::Instance();
  Character* runner = Runner();
  if (Track* layer = Layer(); layer && runner)
    layer->LayEmptyPieces(runner->z, RemoveObstaclesDistance * (game ? game->NormalizedGameSpeed() : 1.0f));
  if (runner) {
    if (game && game->HitType() == BasePlayer::CriticalHitType::FallIntoWater) {
      runner->MoveCharacterToRevivePosition();
      // Out of the water the run resumes paused, behind the countdown.
      if (Running* run = Running::Instance()) run->transitionFromRevive = true;
    } else if (autoRevive) {
      runner->SetCharacterToEndX();
    }
  }
  OnRevive.Raise();
  if (EndlessManager* endless = EndlessManager::Instance())
    endless->ReviveNow(autoRevive);
  else
    engine::Log::Error("Revive: the scene has no EndlessManager", &object());
  OnSwitchToRunning.Raise();
  co_yield nullptr;

  runner = Runner();
  if (autoRevive) {
    if (runner) {
      runner->setIsJumping(false);
      runner->setIsFalling(false);
      runner->verticalSpeed = 0;
    }
    co_return;
  }
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.ReviveCount(profile.ReviveCount() + 1);
  if (runner) {
    runner->setIsJumping(true);
    runner->setIsFalling(false);
    runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(kPaidReviveJumpHeight);
  }
  SetReviveEffect(false);
}

void Revive::SendRevive() { StartRoutine(ReviveNow(false)); }

void Revive::SendSkipRevive() {
  if (EndlessManager* endless = EndlessManager::Instance())
    StartRoutine(endless->SkipRevive());
  else
    engine::Log::Error("Revive: the scene has no EndlessManager", &object());
}
