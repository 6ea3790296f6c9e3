// Track, obstacles and power-ups: double score. While it runs the profile's double-score flag is
// set, which doubles the score multiplier.
#pragma once

#include <memory>

#include "core/ActiveProp.h"
#include "presentation/AudioClipInfo.h"
#include "world/powerups/CharacterAttachment.h"

class DoubleScore : public CharacterAttachment {
 public:
  engine::Routine Begain() override;
  // A restart clears the flag; the fresh effect sets it again, so the multiplier is heard to change.
  void Reset() override;
  void Before();
  void After();

  // The time left over the time at the start; for the display.
  float ratio = 0;
  std::shared_ptr<ActiveProp> Powerup;
  AudioClipInfo powerDownSound;
};
