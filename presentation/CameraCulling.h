// Presentation: the main camera's per-layer cull distances. The white flash it also draws comes
// with the theme issue.
#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"

class CameraCulling : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The cull distance of the layer named "TransparentFX" (the glows), applied to the camera.
  void TransparentFXCullingDistance(float distance);

  // Per layer; 0 culls at the camera's far plane.
  std::array<float, 32> distances{};
};
