// Track, obstacles and power-ups: the animation players of a subtree switched with their piece.
#include "world/AnimationsActivator.h"

#include "engine/Animation.h"
#include "world/AnimationActivator.h"

void AnimationsActivator::OnCreated() {
  std::vector<engine::Animation*> found;
  object().GetComponentsInChildren(found);
  animations.assign(found.begin(), found.end());
  BaseO::OnCreated();
  OnDeactivate();
}

void AnimationsActivator::OnActivate() {
  for (auto& a : animations)
    if (a) AnimationActivator::Start(*a);
}

void AnimationsActivator::OnDeactivate() {
  for (auto& a : animations)
    if (a) AnimationActivator::Halt(*a);
}
