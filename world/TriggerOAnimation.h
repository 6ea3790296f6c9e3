// Track, obstacles and power-ups: a trigger ahead of an object that plays the object's clip and a
// sound when the runner enters it (a barrier that swings shut, a signal that lights up).
#pragma once

#include <memory>
#include <string>

#include "presentation/AudioClipInfo.h"
#include "world/TriggerO.h"

class TriggerOAnimation : public TriggerO {
 public:
  void TriggerOnEnter(engine::Collider& collider) override;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  std::string triggerClip;
  AudioClipInfo triggerAudio;
};
