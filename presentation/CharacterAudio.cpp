// Presentation: the runner's events turned into sounds.
#include "presentation/CharacterAudio.h"

#include "core/EndlessManager.h"
#include "core/Game.h"
#include "presentation/SoundManager.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "world/powerups/Flypack.h"

// Subscribes once, at creation, to the runner, the headstart and score boost events, the jet pack
// and the in-game flag, and answers them with clips played through the sound manager. The jet pack
// handlers also set its loop state and the background sound. A source that is absent when
// OnCreated runs is skipped and not looked up again, so it has to exist by then.
void CharacterAudio::OnCreated() {
  character.reset(GetComponent<BasePlayer>());
  if (BasePlayer* runner = character.get()) {
    runner->OnChangeTrack.Add(this, &CharacterAudio::HandleOnChangeTrack);
    runner->OnStumble.Add(this, &CharacterAudio::HandleOnStumble);
  }
  // Points at this object's own clips, in the order of the stumble type's numbers, because
  // HandleOnStumble uses the number as index: 1 picks StumbleBushSound.
  stumbleClips = {&StumbleSound, &StumbleBushSound, &StumbleSideSound};
  if (EndlessManager* endless = EndlessManager::Instance())
    endless->OnHeadstartInput.Add(this, &CharacterAudio::HandleOnHeadstartInput);
  SlideinPowerupHelper::OnScoreBoostActivated().Add(this, &CharacterAudio::HandleOnScoreBoostActivated);
  if (Flypack* flypack = Flypack::Instance()) {
    flypack->OnStart.Add(this, &CharacterAudio::FlypackOnStart);
    flypack->OnStop.Add(this, &CharacterAudio::FlypackOnStop);
  }
  if (Game* game = Game::Instance()) game->IsInGame.OnChange.Add(this, &CharacterAudio::HandleIsInGameChange);
}

void CharacterAudio::Play(const AudioClipInfo& sound) {
  // An unset clip means silence, which is what lets TurboHeadstartSound stay empty.
  if (!sound.Clip) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(sound);
}

void CharacterAudio::HandleOnChangeTrack(BasePlayer::OnChangeTrackDirection direction) {
  Play(direction == BasePlayer::OnChangeTrackDirection::Right ? DodgeRight : DodgeLeft);
}

void CharacterAudio::HandleOnStumble(BasePlayer::StumbleType type, BasePlayer::StumbleHorizontalHit,
                                     BasePlayer::StumbleVerticalHit, const std::string&) {
  const auto kind = static_cast<std::size_t>(type);
  // The unsigned cast turns a negative type into a huge number, so this one comparison covers both
  // ends of the table.
  if (kind < stumbleClips.size() && stumbleClips[kind]) Play(*stumbleClips[kind]);
}

void CharacterAudio::HandleOnHeadstartInput() { Play(TurboHeadstartSound); }

void CharacterAudio::HandleOnScoreBoostActivated() { Play(PowerupSound); }

void CharacterAudio::FlypackOnStart(bool isHeadStart) {
  // A headstart flight leaves this sound out; the headstart input plays its own clip.
  if (!isHeadStart) Play(PowerupSound);
  if (SoundManager* sounds = SoundManager::Instance()) {
    sounds->SetLoopState(LoopType::flypack);
    sounds->BackgroundSoundChange(false);
  }
}

void CharacterAudio::FlypackOnStop() {
  if (SoundManager* sounds = SoundManager::Instance()) {
    sounds->SetLoopState(LoopType::flypack);
    sounds->BackgroundSoundChange(true);
  }
  Play(PowerdownSound);
}

void CharacterAudio::HandleIsInGameChange(bool inGame) {
  // Entering a run needs no change here; only leaving one stops the loop.
  if (inGame) return;
  SoundManager* sounds = SoundManager::Find();
  if (FlybackLoop* loop = sounds ? sounds->flyback.get() : nullptr) loop->StopForMenu();
}
