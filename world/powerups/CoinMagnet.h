// Track, obstacles and power-ups: the coin magnet. Its pull on the coins comes with the power-up
// issue; until then it runs the base attachment's effect.
#pragma once

#include "world/powerups/CharacterAttachment.h"

class CoinMagnet : public CharacterAttachment {
 public:
  // The hover board carries the magnet.
  bool withHelmet = false;
};
