// Presentation: the game-over count-up's ticker.
#include "presentation/ScoreCounterSoundPlayer.h"

#include <cmath>

void ScoreCounterSoundPlayer::OnCreated() {
  engine::AudioSource& source = object().AddComponent<engine::AudioSource>();
  source.setPlayOnCreation(false);
  source.setVolume(volume);
  source.setClip(scoreSound);
  source.setSpatialBlend(0);
  scoreSource.reset(&source);
}

void ScoreCounterSoundPlayer::PlayCoinSound(float countFactor) {
  count = countFactor;
  if (playScore) return;
  playScore = true;
  // Started again before its last tick, the running ticker simply goes on: never two at once.
  if (!ticker_.IsRunning()) ticker_ = StartRoutine(Tick());
}

void ScoreCounterSoundPlayer::StopScoreSound() { playScore = false; }

void ScoreCounterSoundPlayer::PlayTick(float pitch) {
  engine::AudioSource* source = scoreSource.get();
  if (!source || !scoreSound) return;
  if (source->clip() != scoreSound) source->setClip(scoreSound);
  source->setPitch(pitch);
  source->Play();
}

engine::Routine ScoreCounterSoundPlayer::Tick() {
  while (playScore) {
    PlayTick(std::pow(2.0f, count));
    co_yield engine::Wait::Seconds(stepDelay);
  }
  PlayTick(2);
}
