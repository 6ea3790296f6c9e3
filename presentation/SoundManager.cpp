// Presentation: the voice pool and the loop selection.
#include "presentation/SoundManager.h"

#include "core/SceneInstance.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
SceneInstance<SoundManager> instance;
}  // namespace

SoundInfo::SoundInfo(SoundManager& manager, engine::SceneObject& object, engine::AudioSource& source)
    : _manager(&manager), audioSource(&source), gameObject(&object) {}

engine::Routine SoundInfo::Play(std::shared_ptr<engine::AudioClip> clip, engine::AudioRolloffMode rolloff,
                                float minVolume, float maxVolume, float minPitch, float maxPitch,
                                engine::Vector3 position) {
  if (clip) {
    _name = clip->name();
    if (engine::SceneObject* object = gameObject.get()) object->setName(_name);
    if (engine::AudioSource* source = audioSource.get()) source->setClip(clip);
  }
  return Play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position);
}

engine::Routine SoundInfo::Play(engine::AudioRolloffMode rolloff, float minVolume, float maxVolume, float minPitch,
                                float maxPitch, engine::Vector3 position) {
  available = false;
  engine::AudioSource* source = audioSource.get();
  if (source) {
    source->transform().setPosition(position);
    source->setRolloffMode(rolloff);
    source->setVolume(_manager->RandomRange(minVolume, maxVolume));
    source->setPitch(_manager->RandomRange(minPitch, maxPitch));
    source->Play();
  }
  const float length = source && source->clip() ? source->clip()->length() : 0.0f;
  co_yield engine::Wait::Seconds(length + 0.1);
  if (engine::AudioSource* playing = audioSource.get()) playing->Stop();
  if (destroyAfterPlay) {
    if (engine::SceneObject* object = gameObject.get()) engine::Destroy(*object);
    _manager->removeSound(this);
    co_return;
  }
  available = true;
}

float SoundManager::RandomRange(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  return minInclusive + static_cast<float>(_random.NextDouble()) * (maxInclusive - minInclusive);
}

SoundManager* SoundManager::Instance() { return instance.GetOrReport("Could not find a SoundManager in the scene."); }

void SoundManager::OnCreated() {
  if (SoundManager* live = instance.Get(); live && live != this) {
    engine::Destroy(*this);
    return;
  }
  instance.Set(this);
  for (int i = 0; i < initialCapacity; ++i) {
    engine::SceneObject& voice = engine::SceneObject::Create("empty", &object());
    engine::AudioSource& source = voice.AddComponent<engine::AudioSource>();
    source.setPlayOnCreation(false);
    _soundList.push_back(std::make_unique<SoundInfo>(*this, voice, source));
  }
  flyback.reset(GetComponentInChildren<FlybackLoop>(true));
  magnet.reset(GetComponentInChildren<MagnetLoop>(true));
  revive.reset(GetComponentInChildren<ReviveLoop>(true));
  unlock.reset(GetComponentInChildren<UnlockSound>(true));
  chestOpen.reset(GetComponentInChildren<ChestOpenSound>(true));
  chestShow.reset(GetComponentInChildren<ChestShowSound>(true));
  start.reset(GetComponentInChildren<StartSound>(true));
  ingame.reset(GetComponentInChildren<IngameLoop>(true));
  currentSound = nullptr;
}

SoundInfo* SoundManager::PlayAudioClip(const AudioClipInfo& audioClip) {
  if (!audioClip.Clip) return nullptr;
  return PlayAudioClip(audioClip.Clip, audioClip.Rollof, audioClip.minVolume, audioClip.maxVolume,
                       audioClip.minPitch, audioClip.maxPitch, transform().position());
}

SoundInfo* SoundManager::PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip,
                                       engine::AudioRolloffMode rolloff, float minVolume, float maxVolume,
                                       float minPitch, float maxPitch, const engine::Vector3& position) {
  if (!clip || _soundList.empty()) return nullptr;
  SoundInfo* chosen = nullptr;
  bool sameClip = false;
  bool metEmpty = false;
  for (const auto& voice : _soundList) {
    if (!voice->available) continue;
    if (voice->name() == clip->name()) {
      chosen = voice.get();
      sameClip = true;
      break;
    }
    if (metEmpty) continue;
    chosen = voice.get();
    metEmpty = voice->name() == "empty";
  }
  // Every voice busy: the first is taken over and starts again.
  if (!chosen) chosen = _soundList.front().get();
  StartRoutine(sameClip ? chosen->Play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position)
                        : chosen->Play(clip, rolloff, minVolume, maxVolume, minPitch, maxPitch, position));
  return chosen;
}

void SoundManager::removeSound(SoundInfo* sound) {
  std::erase_if(_soundList, [sound](const std::unique_ptr<SoundInfo>& v) { return v.get() == sound; });
}

void SoundManager::SetLoopState(LoopType type) {
  auto select = [this](auto& handle) { currentSound = handle.get(); };
  switch (type) {
    case LoopType::flypack: select(flyback); break;
    case LoopType::magnet: select(magnet); break;
    case LoopType::revive: select(revive); break;
    case LoopType::unlock: select(unlock); break;
    case LoopType::endlessStart:
    case LoopType::raceStart:
      if (StartSound* jingle = start.get()) jingle->SwitchClip(type == LoopType::endlessStart);
      select(start);
      break;
    case LoopType::chestopen: select(chestOpen); break;
    case LoopType::chestshow: select(chestShow); break;
    case LoopType::ingame:
    case LoopType::race:
      if (IngameLoop* music = ingame.get()) music->SwitchClip(type == LoopType::ingame);
      select(ingame);
      break;
    case LoopType::none: break;
  }
}

void SoundManager::BackgroundSoundChange(bool stop) {
  if (!currentSound) return;
  if (stop)
    currentSound->Stop();
  else
    currentSound->Play();
}
