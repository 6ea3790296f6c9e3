// Presentation: the camera's cull distances.
#include "presentation/CameraCulling.h"

#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Log.h"

void CameraCulling::TransparentFXCullingDistance(float distance) {
  const int layer = engine::Layer::NameToLayer("TransparentFX");
  if (layer < 0) {
    engine::Log::Warning("No layer is named TransparentFX; the glow cull distance is not set.", &object());
    return;
  }
  distances[static_cast<std::size_t>(layer)] = distance;
  if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->setLayerCullDistances(distances);
}
