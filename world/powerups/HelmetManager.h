// Track, obstacles and power-ups: the hover-board catalogue queries of the menus: whether a board
// is owned and whether it is listed.
#pragma once

#include "profile/Helmets.h"

class HelmetManager {
 public:
  static HelmetManager& Instance();

  // Always-unlocked and free boards are owned by everyone; the others by the profile's record.
  bool isHelmetUnlocked(Helmets::HelmType type) const;
  // Listed in the menus: every board but the hidden ones.
  bool isHelmActive(Helmets::HelmType type) const;
  Helmets::HelmType CurrentlyEquippedHelmet() const;
};
