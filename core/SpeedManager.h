// Run core: the scene's table of speed presets and the ramp formula that takes a run from a
// preset's minimum to its maximum over its ramp duration.
#pragma once

#include "engine/Component.h"

class SpeedManager : public engine::Component {
 public:
  class SpeedInfo {
   public:
    SpeedInfo() = default;
    SpeedInfo(float minSpeed, float maxSpeed, float duration) : min(minSpeed), max(maxSpeed), rampUpDuration(duration) {}
    void Reset(const SpeedInfo& info) {
      min = info.min;
      max = info.max;
      rampUpDuration = info.rampUpDuration;
    }

    float min = 110;
    float max = 220;
    float rampUpDuration = 200;
  };

  static SpeedManager* Instance();

  // The ramp's value `t` seconds after its start; a ramp of no duration stands at its end.
  static float SetSpeed(float t, const SpeedInfo& speedInfo, bool dirction);
  // Units per second per second; 0 for a ramp of no duration.
  static float GetAcc(const SpeedInfo& speedInfo);

  SpeedInfo normalSpeed;
  SpeedInfo raceSpeed;
  SpeedInfo sprintSpeed;
  SpeedInfo highSpeed;
  SpeedInfo lowSpeed;
};
