// Run core: the game-mode base: its caches and its one-step phases.
#include "core/BaseGameManager.h"

#include "core/Character.h"
#include "core/CharacterCamera.h"
#include "core/Game.h"
#include "engine/Time.h"
#include "presentation/CharacterModel.h"
#include "presentation/TopMenuAnimations.h"
#include "world/Track.h"

// Gives game modes shared handles to the run's objects, taken at creation, and default phases that
// each take one step. The two clocks subtract start marks which this code only reads.
void BaseGameManager::OnCreated() {
  character.reset(Character::Instance());
  characterCamera.reset(CharacterCamera::Instance());
  if (Character* runner = character.get())
    if (CharacterModel* model = runner->characterModel.get()) characterAnimation = model->characterAnimation;
  game.reset(Game::Instance());
  track.reset(Track::Instance());
}

engine::Routine BaseGameManager::YieldOnce() { co_yield nullptr; }

// The search runs again on each call until it finds something, so a menu idle that joins the track
// later is still picked up.
TopMenuAnimations* BaseGameManager::MenuIdle() {
  if (!menuIdle)
    if (Track* layer = track.get()) menuIdle.reset(layer->GetComponentInChildren<TopMenuAnimations>(true));
  return menuIdle.get();
}

// A mode that does not override a phase still returns a real routine to wait on.
engine::Routine BaseGameManager::TopMenu() { return YieldOnce(); }
engine::Routine BaseGameManager::DelayGameOverScreen() { return YieldOnce(); }
engine::Routine BaseGameManager::Intro() { return YieldOnce(); }

float BaseGameManager::GetDuration() const { return engine::Time::time() - startTime; }
float BaseGameManager::GetFixedDuration() const { return engine::Time::fixedTime() - fixedStartTime; }
