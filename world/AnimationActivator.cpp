// Track, obstacles and power-ups: one animation player switched with its piece.
#include "world/AnimationActivator.h"

#include "engine/Animation.h"

// Switches one animation player on the notices that BaseO hooks up; AnimationsActivator uses the
// same Start and Halt.
void AnimationActivator::Start(engine::Animation& anim) {
  anim.setEnabled(true);
  if (anim.clip()) anim.Play();
}

void AnimationActivator::Halt(engine::Animation& anim) {
  anim.Stop();
  anim.setEnabled(false);
}

void AnimationActivator::OnCreated() {
  anim = GetComponent<engine::Animation>();
  BaseO::OnCreated();
  // Halted from the start, so nothing plays before the first OnActivate.
  OnDeactivate();
}

void AnimationActivator::OnActivate() {
  if (anim) Start(*anim);
}

void AnimationActivator::OnDeactivate() {
  if (anim) Halt(*anim);
}
