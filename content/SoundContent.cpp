// The scene contract: the sound manager with its eight loop and jingle players, the runner's own
// sounds and the run's death sound, by the clip names and lengths a window backend will play.
#include <memory>

#include "content/GameScene.h"
#include "core/Character.h"
#include "core/EndlessManager.h"
#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterAudio.h"
#include "presentation/SoundManager.h"

namespace {

using engine::AudioClip;
using engine::SceneObject;

std::shared_ptr<AudioClip> Clip(const char* name, float seconds) { return AudioClip::Create(name, seconds); }

// Wraps the clip in the record that the runner's sounds and the death sound use, leaving its other
// settings at their defaults. The loop and jingle players take the bare clip instead.
AudioClipInfo Sound(const char* name, float seconds) {
  AudioClipInfo info;
  info.Clip = Clip(name, seconds);
  return info;
}

// Puts each player on a child object of its own and returns the component, so the caller can set
// its clips straight away.
template <class Player>
Player& AddPlayer(SceneObject& holder, const char* name) {
  return SceneObject::Create(name, &holder).AddComponent<Player>();
}

// Adds the component without looking for an existing one, so it should run once for each runner.
void AddRunnerAudio(Character& runner) {
  CharacterAudio& audio = runner.object().AddComponent<CharacterAudio>();
  audio.DodgeLeft = Sound("DodgeLeft", 0.4f);
  audio.DodgeRight = Sound("DodgeRight", 0.4f);
  audio.StumbleSound = Sound("Stumble", 0.6f);
  audio.StumbleBushSound = Sound("StumbleBush", 0.6f);
  audio.StumbleSideSound = Sound("StumbleSide", 0.6f);
  audio.PowerupSound = Sound("Powerup", 1);
  audio.PowerdownSound = Sound("Powerdown", 1);
  audio.TurboHeadstartSound = Sound("TurboHeadstart", 1.5f);
}

}  // namespace

// The scene's runner and endless manager must be set before this call if they are to get their
// sounds; a null one is passed over.
void BuildSoundManager(GameScene& scene) {
  SceneObject& holder = SceneObject::Create("SoundManager");
  scene.sound = &holder.AddComponent<SoundManager>();
  // The object's name and the clip's name differ by one letter, so a lookup has to use the right
  // one of the two.
  AddPlayer<FlybackLoop>(holder, "FlybackLoop").flypackLoop = Clip("FlypackLoop", 4);
  AddPlayer<MagnetLoop>(holder, "MagnetLoop").magnetLoop = Clip("MagnetLoop", 4);
  AddPlayer<ReviveLoop>(holder, "ReviveLoop").reviveSound = Clip("Revive", 3);
  AddPlayer<UnlockSound>(holder, "UnlockSound").unlockSound = Clip("Unlock", 2.5f);
  AddPlayer<ChestOpenSound>(holder, "ChestOpenSound").chestOpenSound = Clip("ChestOpen", 2);
  AddPlayer<ChestShowSound>(holder, "ChestShowSound").chestRewardShowSound = Clip("ChestShow", 2);
  StartSound& start = AddPlayer<StartSound>(holder, "StartSound");
  start.endlessSound = Clip("StartEndless", 2);
  start.raceSound = Clip("StartRace", 2);
  IngameLoop& music = AddPlayer<IngameLoop>(holder, "IngameLoop");
  music.endlessBgClip = Clip("MusicEndless", 96);
  music.raceBgClip = Clip("MusicRace", 84);
  if (scene.runner) AddRunnerAudio(*scene.runner);
  // A death sound that already has a clip is kept. The null test comes first because the second
  // test reads through the pointer.
  if (scene.endless && !scene.endless->DieSound.Clip) scene.endless->DieSound = Sound("Die", 1.2f);
}
