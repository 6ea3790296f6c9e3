// Track, obstacles and power-ups: the drifting scenery object.
#include "world/MoveSceneObject.h"

#include "core/CharacterCamera.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

// Translates the object along its own direction by camera speed times frame time, then derives the
// model's scale from the resulting local x.
void MoveSceneObject::OnFrame() {
  if (!searchedCamera) {
    followCamera = CharacterCamera::Instance();
    // The flag ends the search even when no camera was found, so the lookup is not repeated every
    // frame.
    searchedCamera = true;
  }
  if (!followCamera || followCamera->speed <= 0) return;
  const float dt = static_cast<float>(engine::Runtime::Current().time.deltaTime);
  transform().Translate(transform().TransformDirection(vector * (followCamera->speed * dt)));
  if (model) {
    const float s = startScale + transform().localPosition().x * scaleFactor;
    model->transform().setLocalScale({s, s, s});
  }
}
