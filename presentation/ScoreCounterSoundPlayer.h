// Presentation: the rising tick of the game-over screen's score and coin count-up, on the
// screen's own object: one octave up from the count-up's start to its end.
#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class ScoreCounterSoundPlayer : public engine::Component {
 public:
  // Adds the tick's own source.
  void OnCreated() override;
  // Called every frame of the count-up with its progress from 0 to 1 (the tick's pitch is 2 to
  // that power); the ticker starts with the first call, its first tick in that frame.
  void PlayCoinSound(float countFactor);
  // The count-up is over or skipped: one last tick, at pitch 2, and the ticker ends.
  void StopScoreSound();

  std::shared_ptr<engine::AudioClip> scoreSound;
  float volume = 0.3f;
  float stepDelay = 0.0625f;
  float count = 0;
  bool playScore = false;
  engine::Handle<engine::AudioSource> scoreSource;

 private:
  engine::Routine Tick();
  void PlayTick(float pitch);
  engine::RoutineHandle ticker_;
};
