// Run core: the real-time tracker's spawn and frame step.
#include "core/util/RealTimeTracker.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

engine::Handle<RealTimeTracker> RealTimeTracker::mInst;

namespace {
double RealNow() { return engine::Runtime::Current().time.realtimeSinceStartup; }
}  // namespace

void RealTimeTracker::Spawn() {
  engine::SceneObject& holder = engine::SceneObject::Create("_RealTimeTracker");
  holder.KeepAcrossLoads();
  RealTimeTracker& tracker = holder.AddComponent<RealTimeTracker>();
  tracker.mRealTime = RealNow();
  mInst.reset(&tracker);
}

RealTimeTracker& RealTimeTracker::Live() {
  if (!mInst) Spawn();
  return *mInst;
}

float RealTimeTracker::time() { return static_cast<float>(Live().mRealTime); }

float RealTimeTracker::deltaTime() { return Live().mRealDelta; }

// Clamped so a stall or a return from the background never reads as a long or negative frame.
void RealTimeTracker::OnFrame() {
  const double now = RealNow();
  mRealDelta = static_cast<float>(std::clamp(now - mRealTime, 0.0, 1.0));
  mRealTime = now;
}
