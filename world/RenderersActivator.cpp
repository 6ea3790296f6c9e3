// Track, obstacles and power-ups: the renderers of a subtree switched with their piece.
#include "world/RenderersActivator.h"

#include "engine/Renderer.h"

void RenderersActivator::OnCreated() {
  BaseO::OnCreated();
  std::vector<engine::Renderer*> found;
  object().GetComponentsInChildren(found);
  renderers.assign(found.begin(), found.end());
  OnDeactivate();
}

void RenderersActivator::SetEnabled(bool enabled) {
  for (auto& r : renderers)
    if (r) r->setEnabled(enabled);
}

void RenderersActivator::OnActivate() { SetEnabled(true); }
void RenderersActivator::OnDeactivate() { SetEnabled(false); }
