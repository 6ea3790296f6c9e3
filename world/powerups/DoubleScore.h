// Track, obstacles and power-ups: double score. Its timer comes with the power-up issue; until
// then it runs the base attachment's effect.
#pragma once

#include "world/powerups/CharacterAttachment.h"

class DoubleScore : public CharacterAttachment {};
