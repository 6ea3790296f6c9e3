// Presentation: loading and applying the sound and music options.
#include "presentation/Settings.h"

#include "core/RuntimeReset.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "presentation/IngameLoop.h"
#include "presentation/SoundManager.h"

// Keeps the sound and music switches in static fields, filled from the preferences on first use.
// Getters and setters load first, so a later load cannot overwrite a value just set. Both setters
// save their value; sound acts through the listener's volume, music through the ingame loop.
bool Settings::_optionsLoaded = false;
bool Settings::_optionSound = true;
bool Settings::_optionMusic = true;

namespace {
constexpr const char* kOptionSound = "Option_Sound";
constexpr const char* kOptionMusic = "Option_Music";
bool settingsReset = false;

// Written at once: a switch the player flipped survives a game that is killed, not quit.
void StoreOption(const char* key, bool on) {
  engine::Preferences::SetInt(key, on ? 1 : 0);
  engine::Preferences::Save();
}
}  // namespace

void Settings::LoadOptionsIfNeeded() {
  if (_optionsLoaded) return;
  RuntimeReset::Once(settingsReset, [] {
    _optionsLoaded = false;
    _optionSound = true;
    _optionMusic = true;
  });
  // An option that was never stored reads as 1, so both start switched on.
  _optionSound = engine::Preferences::GetInt(kOptionSound, 1) != 0;
  _optionMusic = engine::Preferences::GetInt(kOptionMusic, 1) != 0;
  engine::AudioListener::setVolume(_optionSound ? 1.0f : 0.0f);
  _optionsLoaded = true;
}

bool Settings::optionSound() {
  LoadOptionsIfNeeded();
  return _optionSound;
}

void Settings::setOptionSound(bool on) {
  LoadOptionsIfNeeded();
  _optionSound = on;
  engine::AudioListener::setVolume(ListenerVolume());
  StoreOption(kOptionSound, on);
}

bool Settings::optionMusic() {
  LoadOptionsIfNeeded();
  return _optionMusic;
}

void Settings::setOptionMusic(bool on) {
  LoadOptionsIfNeeded();
  // Set before UpdateBackgroundMusic, so optionMusic() already gives the new value there. Without
  // a sound manager the choice is still stored.
  _optionMusic = on;
  StoreOption(kOptionMusic, on);
  if (SoundManager* sounds = SoundManager::Find())
    if (IngameLoop* music = sounds->ingame.get()) music->UpdateBackgroundMusic();
}
