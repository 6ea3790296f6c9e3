// Run core: the race mode's start, menu phase and intro.
#include "core/RaceManager.h"

#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Running.h"
#include "core/SceneInstance.h"
#include "engine/Time.h"
#include "presentation/SoundManager.h"
#include "ui/framework/UIScreenController.h"

namespace {
SceneInstance<RaceManager> _instance;

void SelectLoop(LoopType loop, bool stop) {
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetLoopState(loop);
    sound->BackgroundSoundChange(stop);
  }
}
}  // namespace

RaceManager* RaceManager::Instance() { return _instance.Get(); }

void RaceManager::StartNewGame() { SelectLoop(LoopType::raceStart, false); }

engine::Routine RaceManager::TopMenu() {
  SelectLoop(LoopType::race, true);
  co_yield nullptr;
}

engine::Routine RaceManager::Intro() {
  SelectLoop(LoopType::race, false);
  GameStats::Instance().Reset();
  co_yield nullptr;
  float timeLeft = 0;
  if (CharacterCamera* chase = characterCamera.get())
    if (engine::Animation* rig = chase->Anim()) {
      if (engine::AnimationState* begin = rig->GetState("BeginRun")) {
        begin->setSpeed(1);
        timeLeft = begin->length();
        rig->CrossFade("BeginRun", 0.2f);
      }
    }
  while (timeLeft > 0) {
    timeLeft -= engine::Time::deltaTime();
    co_yield nullptr;
  }
  UIScreenController::isGetBtnPressed = false;
  fixedStartTime = engine::Time::fixedTime();
  if (Game* g = game.get()) g->ChangeState(Running::Instance());
}
