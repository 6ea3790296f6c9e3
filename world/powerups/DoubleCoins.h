// Track, obstacles and power-ups: double coins. While it runs the profile's double-coins flag is
// set: every coin counts twice and shows its double look.
#pragma once

#include "presentation/AudioClipInfo.h"
#include "world/powerups/CharacterAttachment.h"

class DoubleCoins : public CharacterAttachment {
 public:
  engine::Routine Begain() override;

  // Played at every end, run out or stopped.
  AudioClipInfo powerdown;
};
