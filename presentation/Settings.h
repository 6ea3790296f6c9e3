// Presentation: the player's sound and music options, kept in the preferences "Option_Sound"
// (applied as the listener's volume) and "Option_Music" (the background music's level).
#pragma once

#include "engine/Component.h"

class Settings : public engine::Component {
 public:
  // Reading loads the preference once per runtime; writing stores, applies and saves it.
  static bool optionSound();
  static void setOptionSound(bool on);
  static void LoadOptionsIfNeeded();
  // 1 with sound on, 0 with it off.
  static float ListenerVolume() { return optionSound() ? 1.0f : 0.0f; }
  // Off silences only the background music; a missing preference counts as on.
  static bool optionMusic();
  static void setOptionMusic(bool on);

  void OnCreated() override { LoadOptionsIfNeeded(); }

 private:
  static bool _optionsLoaded;
  static bool _optionSound;
  static bool _optionMusic;
};
