// Presentation: the background music. One looping track sounds from the scene's start to its end:
// plain at the run volume in runs, muffled by a low-pass filter at the menu volume after a run.
#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "presentation/SoundLoop.h"

class IngameLoop : public engine::Component, public SoundLoop {
 public:
  // Adds the source and the filter and starts the music; nothing starts it again.
  void OnCreated() override;
  // A run's intro: the track from its start (except the first time), unfiltered, run volume.
  void Play() override;
  // The top menu after a run: filtered, menu volume. Before the first run it does nothing.
  void Stop() override;
  // The endless track (true) or the race track (false); the music goes on sounding.
  void SwitchClip(bool endless);

  // The duck under a jingle: down to silence over fadeDownTime, `pauseTime` of silence, then up
  // to the run volume over `fadeupTime`.
  engine::Routine MusicFader(float fadeupTime, float pauseTime);
  // Back from wherever the volume stands to the run volume over `fadeupTime`.
  engine::Routine MusicFader(float fadeupTime);
  // Applies musicVolume to the source (silence while the music option is off).
  void UpdateBackgroundMusic();
  // The listener's volume from the sound option.
  static void SetGameSoundVolume();

  // a + (b - a)(3t² - 2t³), t clamped to 0..1.
  static float SmoothStep(float a, float b, float t);

  engine::Handle<engine::AudioSource> backgroundMusic;
  engine::Handle<engine::AudioLowPassFilter> lowPassFilter;
  std::shared_ptr<engine::AudioClip> endlessBgClip;
  std::shared_ptr<engine::AudioClip> raceBgClip;
  float menuMusicVolume = 0.3f;
  // The run volume and the level every duck returns to; the jet pack halves it while it flies.
  float ingameMusicVolume = 0.3f;
  float fadeDownTime = 0.5f;
  bool hasPlayedIntro = false;
  float musicVolume = 0;

  // Whether the filter muffles the music now (the menus after a run).
  bool filtered() const;
};
