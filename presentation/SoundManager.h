// Presentation: the scene's sound service: one-shot sounds on a small pool of reusable voices,
// and the loop or jingle that is current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "presentation/AudioClipInfo.h"
#include "presentation/IngameLoop.h"
#include "presentation/LoopType.h"
#include "presentation/SoundLoop.h"

class SoundManager;

// One voice of the pool: a child object with its own source.
class SoundInfo {
 public:
  SoundInfo(SoundManager& manager, engine::SceneObject& object, engine::AudioSource& source);

  // The clip the voice holds; "empty" until it first plays.
  const std::string& name() const { return _name; }
  // With a clip the voice takes it first; without one it replays the clip it holds. The routine
  // is the play's timer: it frees the voice after the clip, unless a newer play took it over.
  engine::Routine Play(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                       float minVolume, float maxVolume, float minPitch, float maxPitch, engine::Vector3 position);
  engine::Routine Play(engine::AudioRolloffMode rolloff, float minVolume, float maxVolume, float minPitch,
                       float maxPitch, engine::Vector3 position);

  // How long a play at `pitch` sounds: a slow play lasts longer than the clip's nominal length.
  static double PlayTime(float clipLength, float pitch);

  SoundManager* _manager;
  std::string _name = "empty";
  engine::Handle<engine::AudioSource> audioSource;
  bool available = true;
  bool destroyAfterPlay = false;
  engine::Handle<engine::SceneObject> gameObject;
  // Which play holds the voice, numbered by the manager in start order; 0 before the first.
  std::uint64_t playNumber = 0;
};

class SoundManager : public engine::Component {
 public:
  // The scene's manager; a missing one is reported once and callers skip the sound.
  static SoundManager* Instance();
  // The same without the report, for parts that do without a manager.
  static SoundManager* Find();

  // Plays nothing and returns none when the description has no clip.
  SoundInfo* PlayAudioClip(const AudioClipInfo& audioClip);
  SoundInfo* PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                           float minVolume, float maxVolume, float minPitch, float maxPitch,
                           const engine::Vector3& position);
  void SetLoopState(LoopType type);
  // Stops the current loop when `stop`, else plays it.
  void BackgroundSoundChange(bool stop);
  void removeSound(SoundInfo* sound);

  // The sounds' own random numbers (volumes, pitches), apart from the game's stream, so that a
  // sound never shifts what the track lays.
  float RandomRange(float minInclusive, float maxInclusive);
  engine::Prng& random() { return random_; }

  void OnCreated() override;

  int initialCapacity = 5;
  engine::Handle<FlybackLoop> flyback;
  engine::Handle<MagnetLoop> magnet;
  engine::Handle<ReviveLoop> revive;
  engine::Handle<ChestOpenSound> chestOpen;
  engine::Handle<UnlockSound> unlock;
  engine::Handle<StartSound> start;
  engine::Handle<ChestShowSound> chestShow;
  engine::Handle<IngameLoop> ingame;
  // The current loop or jingle; none until the first selection. The players live on the
  // manager's children, so they go with it.
  SoundLoop* currentSound = nullptr;

  const std::vector<std::unique_ptr<SoundInfo>>& soundList() const { return _soundList; }

  // A fixed seed: the same session makes the same sounds.
  static constexpr std::uint64_t kRandomSeed = 0x50554E44;
  // The longest clip name a voice holds without growing its name's room.
  static constexpr std::size_t kVoiceNameRoom = 64;

 private:
  friend class SoundInfo;
  std::vector<std::unique_ptr<SoundInfo>> _soundList;
  engine::Prng random_{kRandomSeed};
  std::uint64_t playsStarted_ = 0;
};
