// Presentation: the loop and jingle players under the sound manager. Each plays the audio source
// on its own object; the ducking of the music and the menu filter come with the music issue.
#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"

class SoundLoop {
 public:
  virtual ~SoundLoop() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// A player of the source on its object.
class SourceLoop : public engine::Component, public SoundLoop {
 public:
  void Play() override {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) source->Play();
  }
  void Stop() override {
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) source->Stop();
  }
  bool IsPlaying() const {
    const engine::AudioSource* source = GetComponent<engine::AudioSource>();
    return source && source->isPlaying();
  }
};

// A player with an endless and a race version of its clip.
class SwitchingLoop : public SourceLoop {
 public:
  std::shared_ptr<engine::AudioClip> endlessClip;
  std::shared_ptr<engine::AudioClip> raceClip;

  void SwitchClip(bool endless) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    const std::shared_ptr<engine::AudioClip>& wanted = endless ? endlessClip : raceClip;
    if (source && wanted && source->clip() != wanted) source->setClip(wanted);
  }
};

class FlybackLoop : public SourceLoop {};
class MagnetLoop : public SourceLoop {};
class ReviveLoop : public SourceLoop {};
class UnlockSound : public SourceLoop {};
class ChestOpenSound : public SourceLoop {};
class ChestShowSound : public SourceLoop {};
class StartSound : public SwitchingLoop {};
class IngameLoop : public SwitchingLoop {};
