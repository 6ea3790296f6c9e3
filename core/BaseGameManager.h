// Run core: a game mode: how a run begins, what a fatal hit does, how it dies and when the
// game-over screen comes. The endless and the race mode derive from it.
#pragma once

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class Character;
class CharacterCamera;
class Game;
class TopMenuAnimations;
class Track;

class BaseGameManager : public engine::Component {
 public:
  // The creation step: caches the runner, the camera, the runner's animation, the game and the track.
  void OnCreated() override;

  virtual engine::Routine TopMenu();
  virtual void StartNewGame() {}
  virtual engine::Routine DelayGameOverScreen();
  virtual engine::Routine Intro();
  virtual void HandleCriticalHit() {}
  virtual bool IsDead() const { return false; }

  // Game seconds since the run's intro began.
  float GetDuration() const;
  // Fixed-step seconds since a race began.
  float GetFixedDuration() const;

  engine::Handle<engine::Animation> characterAnimation;
  engine::Handle<Character> character;
  engine::Handle<CharacterCamera> characterCamera;
  engine::Handle<Game> game;
  engine::Handle<Track> track;
  float startTime = 0;
  float fixedStartTime = 0;

 protected:
  static engine::Routine YieldOnce();
  // The menu idle among the track's children, found once.
  TopMenuAnimations* MenuIdle();

 private:
  engine::Handle<TopMenuAnimations> menuIdle;
};
