// Run core: what every runner state shares.
#include "core/CharacterState.h"

#include "core/CharacterCamera.h"
#include "engine/Camera.h"

// Scales the authored z by aspect × 16 / 9: a 9:16 screen keeps it, a 3:4 one turns -27 into -36.
void CharacterState::FitCameraOffsetToScreen(engine::Vector3& cameraOffset, const CharacterCamera* chase) {
  if (cameraOffsetFitted) return;
  cameraOffsetFitted = true;
  const engine::Camera* camera = chase ? chase->Camera() : engine::Camera::main();
  if (camera) cameraOffset.z = cameraOffset.z / 9 * 16 * camera->aspect();
}
