// Presentation: the scene's sound service: one-shot sounds on a small pool of reusable voices,
// and the loop or jingle that is current.
#pragma once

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
#include "presentation/LoopType.h"
#include "presentation/SoundLoop.h"

class SoundManager;

// One voice of the pool: a child object with its own source.
class SoundInfo {
 public:
  SoundInfo(SoundManager& manager, engine::SceneObject& object, engine::AudioSource& source);

  const std::string& name() const { return _name; }
  // With a clip the voice takes it first; without one it replays the clip it holds.
  engine::Routine Play(std::shared_ptr<engine::AudioClip> clip, engine::AudioRolloffMode rolloff, float minVolume,
                       float maxVolume, float minPitch, float maxPitch, engine::Vector3 position);
  engine::Routine Play(engine::AudioRolloffMode rolloff, float minVolume, float maxVolume, float minPitch,
                       float maxPitch, engine::Vector3 position);

  SoundManager* _manager;
  std::string _name = "empty";
  engine::Handle<engine::AudioSource> audioSource;
  bool available = true;
  bool destroyAfterPlay = false;
  engine::Handle<engine::SceneObject> gameObject;
};

class SoundManager : public engine::Component {
 public:
  // The scene's manager; a missing one is reported once and callers skip the sound.
  static SoundManager* Instance();

  // Plays nothing and returns none when the description has no clip.
  SoundInfo* PlayAudioClip(const AudioClipInfo& audioClip);
  SoundInfo* PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                           float minVolume, float maxVolume, float minPitch, float maxPitch,
                           const engine::Vector3& position);
  void SetLoopState(LoopType type);
  // Stops the current loop when `stop`, else plays it.
  void BackgroundSoundChange(bool stop);
  void removeSound(SoundInfo* sound);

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
  // Volume and pitch variety comes from a generator of the sounds' own: drawing from the game's
  // shared stream would let a sound shift the track's layout.
  float RandomRange(float minInclusive, float maxInclusive);

 private:
  std::vector<std::unique_ptr<SoundInfo>> _soundList;
  engine::Prng _random{0x50554E44u};
};
