// Presentation: the voice pool and the loop selection.
#include "presentation/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "core/SceneInstance.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
SceneInstance<SoundManager> instance;
// A voice is freed this long after its clip has sounded.
constexpr double kReleaseDelay = 0.1;
// A pitch near 0 would hold a voice for ever; below this the play counts as this slow.
constexpr float kSlowestPitch = 0.1f;
}  // namespace

SoundInfo::SoundInfo(SoundManager& manager, engine::SceneObject& object, engine::AudioSource& source)
    : _manager(&manager), audioSource(&source), gameObject(&object) {
  _name.reserve(SoundManager::kVoiceNameRoom);
}

double SoundInfo::PlayTime(float clipLength, float pitch) {
  const float speed = std::max(std::abs(pitch), kSlowestPitch);
  return static_cast<double>(clipLength) / speed + kReleaseDelay;
}

engine::Routine SoundInfo::Play(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                                float minVolume, float maxVolume, float minPitch, float maxPitch,
                                engine::Vector3 position) {
  if (clip) {
    _name.assign(clip->name());
    if (engine::SceneObject* object = gameObject.get()) object->assignName(_name);
    if (engine::AudioSource* source = audioSource.get()) source->setClip(clip);
  }
  return Play(rolloff, minVolume, maxVolume, minPitch, maxPitch, position);
}

engine::Routine SoundInfo::Play(engine::AudioRolloffMode rolloff, float minVolume, float maxVolume, float minPitch,
                                float maxPitch, engine::Vector3 position) {
  // Numbered before the first step, so a take-over in this same frame already outranks it.
  const std::uint64_t mine = playNumber = ++_manager->playsStarted_;
  available = false;
  engine::AudioSource* source = audioSource.get();
  float length = 0;
  float pitch = 1;
  if (source) {
    source->transform().setPosition(position);
    source->setRolloffMode(rolloff);
    source->setVolume(_manager->RandomRange(minVolume, maxVolume));
    source->setPitch(_manager->RandomRange(minPitch, maxPitch));
    source->Play();
    pitch = source->pitch();
    if (source->clip()) length = source->clip()->length();
  }
  co_yield engine::Wait::Seconds(PlayTime(length, pitch));
  // A newer play has the voice now: its own timer frees it.
  if (playNumber != mine) co_return;
  if (engine::AudioSource* playing = audioSource.get()) playing->Stop();
  if (destroyAfterPlay) {
    if (engine::SceneObject* object = gameObject.get()) engine::Destroy(*object);
    // This removes the voice itself: nothing of it may be touched afterwards.
    _manager->removeSound(this);
    co_return;
  }
  available = true;
}

SoundManager* SoundManager::Instance() { return instance.GetOrReport("Could not find a SoundManager in the scene."); }

SoundManager* SoundManager::Find() { return instance.Get(); }

void SoundManager::OnCreated() {
  if (SoundManager* live = instance.Get(); live && live != this) {
    engine::Destroy(*this);
    return;
  }
  instance.Set(this);
  _soundList.reserve(static_cast<std::size_t>(std::max(initialCapacity, 0)));
  for (int i = 0; i < initialCapacity; ++i) {
    // The name's room is made now, so that taking a clip's name later allocates nothing.
    std::string name;
    name.reserve(kVoiceNameRoom);
    name = "empty";
    engine::SceneObject& voice = engine::SceneObject::Create(std::move(name), &object());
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

float SoundManager::RandomRange(float minInclusive, float maxInclusive) {
  const double unit = random_.NextU32() / 4294967295.0;
  return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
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
  // An idle voice that holds the clip; else the first idle one that never played; else the last
  // idle one.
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
  // Every voice busy: the one whose play began longest ago is taken over, being nearest its end.
  if (!chosen)
    chosen = std::min_element(_soundList.begin(), _soundList.end(), [](const auto& a, const auto& b) {
               return a->playNumber < b->playNumber;
             })->get();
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
