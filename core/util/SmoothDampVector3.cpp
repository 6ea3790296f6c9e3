// Run core: the point follower's step.
#include "core/util/SmoothDampVector3.h"

#include <cmath>

#include "engine/Time.h"

void SmoothDampVector3::Step() {
  const float dt = engine::Time::deltaTime();
  // A zero-length frame would divide by the frame time on an axis that sits on its target.
  if (!(dt > 0)) return;
  value = engine::Vector3::SmoothDamp(value, target, velocity, smoothTime, dt);
  for (int axis = 0; axis < 3; ++axis)
    if (!std::isfinite(velocity[axis])) velocity[axis] = 0;
}
