// Presentation: the jet-pack's cloud layer: a texture that scrolls across its mesh without end.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"

class JetPackCloud : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void OnCreated() override;
  void OnFrame() override;

  // The renderer's own material.
  std::shared_ptr<engine::Material> material;
  // Texture widths per second.
  float scrollSpeed = 0.5f;
  float startOffset = 0;
};
