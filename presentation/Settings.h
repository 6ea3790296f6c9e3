// Presentation: the player's sound option, kept in the preference "Option_Sound" and applied as
// the listener's volume.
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

  void OnCreated() override { LoadOptionsIfNeeded(); }

 private:
  static bool _optionsLoaded;
  static bool _optionSound;
};
