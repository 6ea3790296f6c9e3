// Presentation: the loop and jingle players under the sound manager. Each adds its own source
// when created; every jingle ducks the music while it sounds, the jet-pack loop halves it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Random.h"

class IngameLoop;

class SoundLoop {
 public:
  virtual ~SoundLoop() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// What the jingles share: a one-shot source, started from its beginning, and a duck of the music.
namespace jingle {
// The player's source, not looping and not started: `blend` 0.5 for the jingles.
engine::AudioSource& AddSource(engine::Component& player, const std::shared_ptr<engine::AudioClip>& clip,
                               float volume, bool loop, float blend);
// Starts the source from its beginning and ducks the music, the duck run on the player itself.
void Play(engine::Component& player, engine::AudioSource* source, float fadeUpTime, float pauseTime);
void Stop(engine::AudioSource* source);
// The scene's music, for the ducks; none without a sound manager or a music player.
IngameLoop* Music();
}  // namespace jingle

// The run-start jingle, with an endless and a race version.
class StartSound : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;
  // The endless clip (true) or the race clip (false).
  void SwitchClip(bool endless);

  std::shared_ptr<engine::AudioClip> endlessSound;
  std::shared_ptr<engine::AudioClip> raceSound;
  float startVolume = 1;
  engine::Handle<engine::AudioSource> startSource;
  float startFadeUpTime = 2;
  float startPuseTime = 1;
};

class ReviveLoop : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;

  std::shared_ptr<engine::AudioClip> reviveSound;
  float reviveVolume = 1;
  engine::Handle<engine::AudioSource> reviveSource;
  float reviveFadeUpTime = 2;
  float revivePauseTime = 1;
};

class UnlockSound : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;

  std::shared_ptr<engine::AudioClip> unlockSound;
  float unlockSoundVolume = 1;
  engine::Handle<engine::AudioSource> unlockSource;
  float fadeUpTime = 4;
  float pauseTime = 3;
};

class ChestOpenSound : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;

  std::shared_ptr<engine::AudioClip> chestOpenSound;
  float chestVolume = 1;
  engine::Handle<engine::AudioSource> chestSource;
  float fadeUpTime = 4;
  float pauseTime = 3;
};

class ChestShowSound : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;

  std::shared_ptr<engine::AudioClip> chestRewardShowSound;
  float chestRewardVolume = 1;
  engine::Handle<engine::AudioSource> chestRewardSource;
  float fadeUpTime = 4;
  float pauseTime = 3;
};

// The jet pack's loop. While it plays the run's music stands at half its level; the halving is
// kept as a flag, so a second flight started mid-flight does not halve it again.
class FlybackLoop : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;
  // The run is left mid-flight (no stop from the jet pack comes): the loop falls silent and the
  // music gets its level back at once, for the menu to set its own volume.
  void StopForMenu();
  bool musicHalved() const { return musicHalved_; }

  std::shared_ptr<engine::AudioClip> flypackLoop;
  float flypackVolume = 0.4f;
  engine::Handle<engine::AudioSource> flypackSource;
  float fadeUpTime = 3;
  float pauseTime = 2;

 private:
  void RestoreMusic();
  bool musicHalved_ = false;
};

// The coin magnet's loop, at a pitch drawn anew at each start.
class MagnetLoop : public engine::Component, public SoundLoop {
 public:
  void OnCreated() override;
  void Play() override;
  void Stop() override;

  std::shared_ptr<engine::AudioClip> magnetLoop;
  float magnetVolume = 0.4f;
  engine::Handle<engine::AudioSource> magnetSource;
  float magnetMinPitch = 0.8f;
  float magnetMaxPitch = 1.1f;

 private:
  engine::Prng random_{0x4D41474E};
};
