// Presentation: a one-shot sound as the scene objects describe it; the sound manager plays it
// with a volume and a pitch drawn from its ranges.
#pragma once

#include <memory>

#include "engine/Audio.h"

class AudioClipInfo {
 public:
  // None means no sound.
  std::shared_ptr<engine::AudioClip> Clip;
  float minPitch = 0.8f;
  float maxPitch = 1.1f;
  float minVolume = 0.5f;
  float maxVolume = 0.7f;
  engine::AudioRolloffMode Rollof = engine::AudioRolloffMode::Linear;
};
