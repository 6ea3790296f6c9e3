// Platform layer: frame time bookkeeping and the static time door.
#include "engine/Time.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

void TimeState::Advance(double unscaledDt) {
  unscaledDt = std::max(0.0, unscaledDt);
  ++frameCount;
  unscaledDeltaTime = unscaledDt;
  unscaledTime += unscaledDt;
  realtimeSinceStartup += unscaledDt;
  deltaTime = std::min(unscaledDt, maximumDeltaTime) * timeScale;
  time += deltaTime;
}

namespace {
TimeState& T() { return Runtime::Current().time; }
}  // namespace

float Time::time() { return static_cast<float>(T().time); }
double Time::timeExact() { return T().time; }
float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
void Time::setTimeScale(float s) { T().timeScale = std::max(0.0f, s); }
std::int64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace engine
