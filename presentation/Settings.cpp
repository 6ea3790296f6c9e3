// Presentation: loading and applying the sound option.
#include "presentation/Settings.h"

#include "core/RuntimeReset.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"

bool Settings::_optionsLoaded = false;
bool Settings::_optionSound = true;

namespace {
constexpr const char* kOptionSound = "Option_Sound";
bool settingsReset = false;
}  // namespace

void Settings::LoadOptionsIfNeeded() {
  if (_optionsLoaded) return;
  RuntimeReset::Once(settingsReset, [] {
    _optionsLoaded = false;
    _optionSound = true;
  });
  _optionSound = engine::Preferences::GetInt(kOptionSound, 1) != 0;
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
  engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
  engine::Preferences::SetInt(kOptionSound, on ? 1 : 0);
}
