// Presentation: the jingles, the jet-pack loop and the magnet loop.
#include "presentation/SoundLoop.h"

#include "presentation/IngameLoop.h"
#include "presentation/SoundManager.h"

namespace jingle {

// Puts a new source on the player's own object; callers keep it through a handle, not as owner. It
// stays silent until a Play method starts it.
engine::AudioSource& AddSource(engine::Component& player, const std::shared_ptr<engine::AudioClip>& clip,
                               float volume, bool loop, float blend) {
  engine::AudioSource& source = player.object().AddComponent<engine::AudioSource>();
  source.setPlayOnCreation(false);
  source.setClip(clip);
  source.setVolume(volume);
  source.setLoop(loop);
  source.setSpatialBlend(blend);
  return source;
}

IngameLoop* Music() {
  SoundManager* manager = SoundManager::Find();
  return manager ? manager->ingame.get() : nullptr;
}

// The two halves are independent: a missing source or clip skips only the sound, and the music is
// still ducked; missing music skips only the duck.
void Play(engine::Component& player, engine::AudioSource* source, float fadeUpTime, float pauseTime) {
  if (source && source->clip()) {
    // From its beginning, also when it still sounds.
    source->Stop();
    source->Play();
  }
  if (IngameLoop* music = Music()) player.StartRoutine(music->MusicFader(fadeUpTime, pauseTime));
}

void Stop(engine::AudioSource* source) {
  if (source && source->isPlaying()) source->Stop();
}

}  // namespace jingle

namespace {
constexpr float kJingleBlend = 0.5f;
}  // namespace

void StartSound::OnCreated() {
  startSource.reset(&jingle::AddSource(*this, endlessSound, startVolume, false, kJingleBlend));
}
void StartSound::Play() { jingle::Play(*this, startSource.get(), startFadeUpTime, startPuseTime); }
void StartSound::Stop() { jingle::Stop(startSource.get()); }
// SoundManager::SetLoopState calls this before it makes the jingle current, so a following Play
// sounds the chosen version. If the wanted clip is missing, the source keeps the one it holds.
void StartSound::SwitchClip(bool endless) {
  const std::shared_ptr<engine::AudioClip>& wanted = endless ? endlessSound : raceSound;
  if (engine::AudioSource* source = startSource.get(); source && wanted) source->setClip(wanted);
}

void ReviveLoop::OnCreated() {
  reviveSource.reset(&jingle::AddSource(*this, reviveSound, reviveVolume, false, kJingleBlend));
}
void ReviveLoop::Play() { jingle::Play(*this, reviveSource.get(), reviveFadeUpTime, revivePauseTime); }
void ReviveLoop::Stop() { jingle::Stop(reviveSource.get()); }

void UnlockSound::OnCreated() {
  unlockSource.reset(&jingle::AddSource(*this, unlockSound, unlockSoundVolume, false, kJingleBlend));
}
void UnlockSound::Play() { jingle::Play(*this, unlockSource.get(), fadeUpTime, pauseTime); }
void UnlockSound::Stop() { jingle::Stop(unlockSource.get()); }

void ChestOpenSound::OnCreated() {
  chestSource.reset(&jingle::AddSource(*this, chestOpenSound, chestVolume, false, kJingleBlend));
}
void ChestOpenSound::Play() { jingle::Play(*this, chestSource.get(), fadeUpTime, pauseTime); }
void ChestOpenSound::Stop() { jingle::Stop(chestSource.get()); }

void ChestShowSound::OnCreated() {
  chestRewardSource.reset(&jingle::AddSource(*this, chestRewardShowSound, chestRewardVolume, false, kJingleBlend));
}
void ChestShowSound::Play() { jingle::Play(*this, chestRewardSource.get(), fadeUpTime, pauseTime); }
void ChestShowSound::Stop() { jingle::Stop(chestRewardSource.get()); }

// Unlike the jingles, this source loops and has a blend of 0, so it sounds until one of the stop
// methods is called.
void FlybackLoop::OnCreated() { flypackSource.reset(&jingle::AddSource(*this, flypackLoop, flypackVolume, true, 0)); }

void FlybackLoop::Play() {
  // A flight started during a flight keeps the loop going rather than cutting it.
  if (engine::AudioSource* source = flypackSource.get(); source && source->clip() && !source->isPlaying())
    source->Play();
  IngameLoop* music = jingle::Music();
  if (!music) return;
  // The flag ties one halving to one doubling. A level of 0.8 drops to 0.4 on the first Play,
  // stays 0.4 on a second, and returns to 0.8 in RestoreMusic.
  if (!musicHalved_) {
    music->ingameMusicVolume *= 0.5f;
    musicHalved_ = true;
  }
  StartRoutine(music->MusicFader(fadeUpTime, pauseTime));
}

// The level is restored before the fade starts, so the fade begins with the full level already in
// place. The fade is started even when no halving was pending.
void FlybackLoop::Stop() {
  jingle::Stop(flypackSource.get());
  RestoreMusic();
  if (IngameLoop* music = jingle::Music()) StartRoutine(music->MusicFader(fadeUpTime));
}

// Starts no fade, unlike Stop, so no routine from here competes with the menu over the volume.
void FlybackLoop::StopForMenu() {
  jingle::Stop(flypackSource.get());
  RestoreMusic();
}

// Does nothing without a pending halving, so repeated stops cannot raise the level beyond its
// original value.
void FlybackLoop::RestoreMusic() {
  if (!musicHalved_) return;
  musicHalved_ = false;
  if (IngameLoop* music = jingle::Music()) music->ingameMusicVolume *= 2;
}

void MagnetLoop::OnCreated() { magnetSource.reset(&jingle::AddSource(*this, magnetLoop, magnetVolume, true, 0.5f)); }

void MagnetLoop::Play() {
  engine::AudioSource* source = magnetSource.get();
  if (!source) return;
  // Dividing by the largest 32-bit value gives 0 to 1 with both ends included. With the default
  // pitches 0.8 and 1.1, a unit of 0.5 gives 0.95.
  const double unit = random_.NextU32() / 4294967295.0;
  source->setPitch(static_cast<float>(magnetMinPitch + (static_cast<double>(magnetMaxPitch) - magnetMinPitch) * unit));
  if (source->clip()) source->Play();
}

void MagnetLoop::Stop() { jingle::Stop(magnetSource.get()); }
