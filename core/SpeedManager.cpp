// Run core: the speed presets' look-up and ramp.
#include "core/SpeedManager.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<SpeedManager> _instance;
}  // namespace

SpeedManager* SpeedManager::Instance() { return _instance.Get(); }

float SpeedManager::SetSpeed(float t, const SpeedInfo& speedInfo, bool dirction) {
  const float from = dirction ? speedInfo.min : speedInfo.max;
  const float to = dirction ? speedInfo.max : speedInfo.min;
  // The negated test also sends a NaN time to the end value, and returning here keeps a zero
  // duration out of the division.
  if (!(t < speedInfo.rampUpDuration) || speedInfo.rampUpDuration <= 0) return to;
  // With the default preset, t = 50 gives 137.5 rising and 192.5 falling.
  return from + (to - from) * t / speedInfo.rampUpDuration;
}

float SpeedManager::GetAcc(const SpeedInfo& speedInfo) {
  if (speedInfo.rampUpDuration <= 0) return 0;
  return (speedInfo.max - speedInfo.min) / speedInfo.rampUpDuration;
}
