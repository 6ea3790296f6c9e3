// Run core: the race display's resume countdown: 3 counted seconds at 1.75 times real time, so it
// runs while the game is paused; at 0 it lifts the pause and switches itself off.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Label.h"

class CountDownIngame : public engine::Component {
 public:
  // Counts from `time` afresh; the first frame hands out no time.
  void BegainCountDown(float time);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  engine::Handle<engine::ui::Label> numLbl;
  engine::Handle<engine::ui::Label> startLbl;
  float countTime = 0;
  float startTime = 0;
  bool countingdown = false;
  bool startCount = false;

  static constexpr float kCountRate = 1.75f;

 private:
  // Real seconds since the last call in whole milliseconds (the rest waits for the next call).
  float UpdateRealTimeDelta();
  void ShowLabels(bool shown);

  engine::Vector3 _cachedCountdownLabelScale;
  float m_actualTime = 0;
  float m_deltaTime = 0;
};
