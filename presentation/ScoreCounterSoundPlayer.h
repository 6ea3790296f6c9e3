// Presentation: the rising tick of the game-over screen's score and coin count-up, on the
// screen's own object. It plays nothing yet: the tick and its audio source come with the sounds.
#pragma once

#include "engine/Component.h"

class ScoreCounterSoundPlayer : public engine::Component {
 public:
  // Called every frame of the count-up with its progress from 0 to 1 (the tick's pitch rises with
  // it); the ticker starts with the first call.
  void PlayCoinSound(float countFactor) {
    count = countFactor;
    playScore = true;
  }
  // The count-up is over or skipped: the ticker stops.
  void StopScoreSound() { playScore = false; }

  // The tick's pitch exponent, and whether the ticker runs.
  float count = 0;
  bool playScore = false;
};
