// Track, obstacles and power-ups: one renderer switched with its piece.
#include "world/RendererActivator.h"

#include "engine/Renderer.h"

void RendererActivator::OnCreated() {
  render = GetComponent<engine::Renderer>();
  BaseO::OnCreated();
  OnDeactivate();
}

void RendererActivator::OnActivate() {
  if (render) render->setEnabled(true);
}

void RendererActivator::OnDeactivate() {
  if (render) render->setEnabled(false);
}
