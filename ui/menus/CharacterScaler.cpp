// Menus: the menu model anchors' placing by anchor kind.
#include "ui/menus/CharacterScaler.h"

#include "core/RuntimeReset.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ui/Root.h"
#include "ui/framework/UIScreenController.h"

// Sets an anchor's local position from its kind and the UI root's manual height, then tilts it
// about x. Starting runs the placing, which ends in a first tilt; with lookAtCamera set, a later
// frame tilts once more. The depth offset and the tilt divisor are static: a placing writes them
// and the later tilt reads the divisor again.
float CharacterScaler::_scaleDelta = 263;
float CharacterScaler::_scaleMultiplierForRotation = 56;

namespace {
bool sharedReset = false;
}  // namespace

// Height 760 with multiplier 56 gives -(280 / 56 + 5) = -10 degrees. A multiplier of 0 means no
// tilt and must return before the division.
float CharacterScaler::TiltFor(int manualHeight, float multiplier) {
  if (multiplier == 0) return 0;
  return -((static_cast<float>(manualHeight) - 480.0f) / multiplier + 5.0f);
}

void CharacterScaler::OnStarted() {
  Place();
  startedThisFrame_ = true;
}

// The second tilt comes a frame after the first, once the camera above has been placed too.
void CharacterScaler::OnFrame() {
  if (!lookAtCamera) return;
  if (startedThisFrame_) {
    startedThisFrame_ = false;
    return;
  }
  // Cleared before the tilt, so the repeat happens once per request.
  lookAtCamera = false;
  Tilt();
}

void CharacterScaler::Place() {
  RuntimeReset::Once(sharedReset, [] {
    _scaleDelta = 263;
    _scaleMultiplierForRotation = 56;
  });
  if (!_camera) _camera.reset(object().GetComponentInParent<engine::Camera>());
  // A root already set is kept; the screen controller is asked only while the handle is empty.
  if (!_root)
    if (UIScreenController* screens = UIScreenController::Instance())
      _root = screens->root;
  const engine::ui::Root* root = _root.get();
  if (!root) {
    engine::Log::Warning("The UI root is not set on the screen controller's template; the model is not placed",
                         &object());
    return;
  }
  const int height = root->manualHeight();
  switch (_anchorType) {
    case ScaleAnchorType::CharacterAnchor:
      _posX = 0, _posY = -25, _scaleMultiplierForRotation = 56, _scaleDelta = 263;
      break;
    case ScaleAnchorType::GameOverAnchor:
      _posX = -70, _posY = -120, _scaleMultiplierForRotation = 32, _scaleDelta = 450;
      break;
    case ScaleAnchorType::TutorialPupupAnchor:
      _posX = 240, _posY = 40, _scaleMultiplierForRotation = 0, _scaleDelta = 200;
      break;
    case ScaleAnchorType::CelebrationPopupAnchor:
      _posX = 0, _posY = 0, _scaleMultiplierForRotation = 0, _scaleDelta = static_cast<float>(height);
      break;
  }
  engine::Vector3 position = transform().localPosition();
  // At height 760 an offset of 263 gives depth 497; CelebrationPopupAnchor uses the height itself
  // as offset, so its depth is 0.
  position.z = _scaleDelta == 0 ? 0.0f : static_cast<float>(height) - _scaleDelta;
  position.x = _posX;
  position.y = _posY;
  transform().setLocalPosition(position);
  Tilt();
}

void CharacterScaler::Tilt() {
  if (!_camera) {
    engine::Log::Warning("The camera is not set on the character model's template; the model is not tilted",
                         &object());
    return;
  }
  const engine::ui::Root* root = _root.get();
  if (!root) return;
  transform().setLocalEulerAngles(engine::Vector3(TiltFor(root->manualHeight(), _scaleMultiplierForRotation), 0, 0));
}
