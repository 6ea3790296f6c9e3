// Menus: places a menu model anchor for the UI root's height: its depth, its place and a tilt
// towards the camera, by the kind of anchor it is.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Root;
}

class CharacterScaler : public engine::Component {
 public:
  enum class ScaleAnchorType : std::int32_t {
    CharacterAnchor = 0,
    GameOverAnchor = 1,
    TutorialPupupAnchor = 2,
    CelebrationPopupAnchor = 3,
  };

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Depth, place and tilt for the root's manual height.
  void Place();
  // The tilt about x in degrees: -((height - 480) / multiplier + 5), 0 without a multiplier.
  static float TiltFor(int manualHeight, float multiplier);

  void OnStarted() override;
  void OnFrame() override;

  // ---- Template settings ----
  bool lookAtCamera = false;
  engine::Handle<engine::Camera> _camera;
  ScaleAnchorType _anchorType = ScaleAnchorType::CharacterAnchor;
  float _posX = 90;
  float _posY = 225;
  engine::Handle<engine::ui::Root> _root;

  // Shared by every scaler: the one started last sets them for a later re-tilt of any.
  static float _scaleDelta;
  static float _scaleMultiplierForRotation;

 private:
  void Tilt();
  bool startedThisFrame_ = false;
};
