// Track, obstacles and power-ups: double coins. Its timer comes with the power-up issue; until
// then it runs the base attachment's effect.
#pragma once

#include "world/powerups/CharacterAttachment.h"

class DoubleCoins : public CharacterAttachment {};
