// Track, obstacles and power-ups: the lane swing.
#include "world/MoveRecycle.h"

#include <cmath>

#include "engine/Runtime.h"
#include "world/Track.h"

// Moves the object's x along a closed curve from begin to end and back, wrapping the time at
// duration. Activation starts the swing and takes the first step, OnFrame takes the later ones,
// and deactivation switches both the flag and the frame step off.
void MoveRecycle::OnCreated() {
  BaseO::OnCreated();
  OnDeactivate();
}

void MoveRecycle::OnActivate() {
  // The keys are made once, at the first activation, so later changes to begin, end or duration do
  // not reshape them.
  if (!curveBuilt) {
    const Track* track = Track::Instance();
    auto laneX = [track](int lane) { return track ? track->GetTrackPosX(lane) : 20.0f * static_cast<float>(lane - 1); };
    curve.AddKey(0, laneX(begin));
    curve.AddKey(duration / 2, laneX(end));
    curve.AddKey(duration, laneX(begin));
    curveBuilt = true;
  }
  moving = true;
  t = 0;
  // Only x follows the curve; y and z stay as they were at activation.
  start = transform().position();
  setEnabled(true);
  Move();
}

bool MoveRecycle::Move() {
  if (!moving) return false;
  const engine::TimeState& time = engine::Runtime::Current().time;
  lastStepFrame = time.frameCount;
  t += static_cast<float>(time.deltaTime);
  // With a duration of 1, a time of 1.25 wraps to 0.25, halfway to the end lane.
  if (duration > 0) t = std::fmod(t, duration);
  if (t < 0) t += duration;
  transform().setPosition({curve.Evaluate(t), start.y, start.z});
  return true;
}

void MoveRecycle::OnFrame() {
  // The first step ran in the frame of the activation.
  if (lastStepFrame == engine::Runtime::Current().time.frameCount) return;
  if (!Move()) setEnabled(false);
}

void MoveRecycle::OnDeactivate() {
  moving = false;
  setEnabled(false);
}
