// Run core: the one-number damped follower's step.
#include "core/util/SmoothDampFloat.h"

#include "engine/Math.h"
#include "engine/Time.h"

void SmoothDampFloat::Step() {
  const float dt = engine::Time::deltaTime();
  const float out = engine::math::SmoothDamp(value, target, valueSpeed, smoothTime, engine::math::Infinity, dt);
  if (std::isnan(valueSpeed)) valueSpeed = 0;
  // Without frame time the step would only re-add the distance to the target, which can round.
  if (dt > 0 && !std::isnan(out)) value = out;
}
