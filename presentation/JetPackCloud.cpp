// Presentation: the cloud texture's scroll.
#include "presentation/JetPackCloud.h"

#include <cmath>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// Scrolls the material's texture along x from startOffset; without a material, each frame does
// nothing.
void JetPackCloud::OnCreated() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  material = renderer ? renderer->material() : nullptr;
  if (material) material->setMainTextureOffset({startOffset, 0});
}

void JetPackCloud::OnFrame() {
  if (!material) return;
  const float x = material->mainTextureOffset().x + engine::Time::deltaTime() * scrollSpeed;
  // The offset stays within one texture width: 0.75 plus 0.5 goes on at 0.25.
  material->setMainTextureOffset({std::fmod(x, 1.0f), 0});
}
