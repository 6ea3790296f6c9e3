// Presentation: the music's states, its ducks under the jingles and its fade back.
#include "presentation/IngameLoop.h"

#include <algorithm>

#include "engine/Time.h"
#include "presentation/Settings.h"

// Drives one music source whose loudness comes from musicVolume: methods and faders write that
// field, then call UpdateBackgroundMusic to pass it on. Creation starts the track, Play and Stop
// change between run and menu sound by switching the filter bypass, and the faders move the volume
// one step per frame. They share the one field, so a fader still being run overwrites the level
// that Play or Stop has just set.
void IngameLoop::OnCreated() {
  engine::AudioSource& source = object().AddComponent<engine::AudioSource>();
  lowPassFilter.reset(&object().AddComponent<engine::AudioLowPassFilter>());
  backgroundMusic.reset(&source);
  source.setClip(endlessBgClip);
  musicVolume = ingameMusicVolume;
  UpdateBackgroundMusic();
  source.setLoop(true);
  // Started here by hand rather than on the source's own first enable, so it starts exactly once.
  source.setPlayOnCreation(false);
  source.setSpatialBlend(0);
  SetGameSoundVolume();
  // Unfiltered until the first menu after a run.
  source.setBypassEffects(true);
  if (source.clip()) source.Play();
}

void IngameLoop::Play() {
  if (engine::AudioSource* source = backgroundMusic.get()) {
    if (hasPlayedIntro)
      source->setTimeSamples(0);
    source->setBypassEffects(true);
  }
  hasPlayedIntro = true;
  musicVolume = ingameMusicVolume;
  UpdateBackgroundMusic();
}

void IngameLoop::Stop() {
  if (!hasPlayedIntro) return;
  if (engine::AudioSource* source = backgroundMusic.get()) source->setBypassEffects(false);
  musicVolume = menuMusicVolume;
  UpdateBackgroundMusic();
}

void IngameLoop::SwitchClip(bool endless) {
  engine::AudioSource* source = backgroundMusic.get();
  const std::shared_ptr<engine::AudioClip>& wanted = endless ? endlessBgClip : raceBgClip;
  // Asking for the clip already in place changes nothing, so the track is not restarted.
  if (!source || !wanted || source->clip() == wanted) return;
  // A new clip stops a source: the music must go on sounding through the change.
  const bool sounding = source->isPlaying();
  source->setClip(wanted);
  if (sounding) source->Play();
}

float IngameLoop::SmoothStep(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Eases in and out: from 0.3 to 0 at t = 0.25 the weight is 0.0625 * 2.5 = 0.156, which gives
  // about 0.253.
  return a + (b - a) * (t * t * (3 - 2 * t));
}

engine::Routine IngameLoop::MusicFader(float fadeupTime, float pauseTime) {
  float t = 0;
  const float s = musicVolume;
  while (t < 1) {
    musicVolume = SmoothStep(s, 0, t);
    UpdateBackgroundMusic();
    // With fadeDownTime 0.5 a frame of 0.02 s adds 0.04, so the fade takes about 25 frames. A time
    // of zero or less adds 1, which ends the loop after one pass and avoids the division.
    t += fadeDownTime > 0 ? engine::Time::deltaTime() / fadeDownTime : 1;
    co_yield nullptr;
  }
  musicVolume = 0;
  UpdateBackgroundMusic();
  co_yield engine::Wait::Seconds(pauseTime);
  t = 0;
  do {
    t += fadeupTime > 0 ? engine::Time::deltaTime() / fadeupTime : 1;
    // The target is read anew each frame, so a change of ingameMusicVolume during the fade is
    // followed.
    musicVolume = SmoothStep(0, ingameMusicVolume, t);
    UpdateBackgroundMusic();
    co_yield nullptr;
  } while (t < 1);
  musicVolume = ingameMusicVolume;
  UpdateBackgroundMusic();
}

engine::Routine IngameLoop::MusicFader(float fadeupTime) {
  float t = 0;
  do {
    t += fadeupTime > 0 ? engine::Time::deltaTime() / fadeupTime : 1;
    // Each step starts from the volume reached so far, so the rise is quicker than a straight
    // line: from 0 to 0.3 with t at 0.1 and then 0.2 it gives 0.03 and then 0.084, not 0.06.
    musicVolume = musicVolume + (ingameMusicVolume - musicVolume) * std::clamp(t, 0.0f, 1.0f);
    UpdateBackgroundMusic();
    co_yield nullptr;
  } while (t < 1);
  musicVolume = ingameMusicVolume;
  UpdateBackgroundMusic();
}

void IngameLoop::UpdateBackgroundMusic() {
  // Muting leaves musicVolume untouched, so the right level returns on the first call after the
  // option is switched on.
  if (engine::AudioSource* source = backgroundMusic.get()) source->setVolume(Settings::optionMusic() ? musicVolume : 0.0f);
}

void IngameLoop::SetGameSoundVolume() { engine::AudioListener::setVolume(Settings::ListenerVolume()); }

bool IngameLoop::filtered() const {
  const engine::AudioSource* source = backgroundMusic.get();
  const engine::AudioLowPassFilter* filter = lowPassFilter.get();
  return source && filter && filter->enabled() && !source->bypassEffects();
}
