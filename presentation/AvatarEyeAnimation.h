// Presentation: the blink of a menu model: a closed-eyes mesh shown for a moment at random
// intervals on the game clock.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

class AvatarEyeAnimation : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void StartAnimatingEyes();
  void StopAnimatingEyes();
  bool IsAnimating() const { return animating; }
  // A blink now.
  void ForceBlink();
  // The outfit's material, on the closed-eyes mesh too.
  void ChangeMat(std::shared_ptr<engine::Material> material);

  void OnFrame() override;

  bool animating = false;
  engine::Handle<engine::Renderer> closedEyes;
  float blinkTime = 0.1f;
  float blinkWaitTimeMax = 5.7f;
  float blinkWaitTimeMin = 0.6f;
  float waitForBlinkEndTime = 0;
  float blinkEndTime = 0;

 private:
  void ScheduleNextBlink();
  void ShowClosedEyes(bool shown);

  bool warnedWaits_ = false;
};
