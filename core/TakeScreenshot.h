// Run core: the developers' screenshot tool on a camera: F8 hides the UI cameras, F9 saves a
// capture at a multiple of the screen's resolution, and a large screenshot is shot tile by tile.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class TakeScreenshot : public engine::Component {
 public:
  static constexpr const char* kLargeScreenshotRoutine = "TakeLargeScreenshot";

  // The first time: the cameras of this scene that draw a 2D UI layer become uiCameras.
  void OnEnabled() override;
  void OnFrame() override;

  // Writes "screenshot<screenshotCount>.png" at scale times the screen's resolution.
  void _Shoot();
  // One tile a frame with the time scale held at 0; each tile is written as
  // "screenshot<screenshotCount>_<tile>.png", tiles row by row from the bottom left.
  engine::Routine TakeLargeScreenshot();
  // The near plane's width and height from this object's camera.
  void LimitsFromCameraProjectionMatrix();
  static engine::Matrix4x4 PerspectiveOffCenter(float left, float right, float bottom, float top, float nearPlane,
                                                float farPlane);

  bool _takingScreenshot = false;
  float bottom = 0;
  float h = 0;
  float left = 0;
  float right = 0;
  std::int32_t scale = 2;
  std::int32_t screenshotCount = 0;
  // Set on the scene object to ask for a large screenshot; the tool clears it.
  bool takeScreenshot = false;
  float timeScaleReset = 1;
  float top = 0;
  std::vector<engine::Handle<engine::Camera>> uiCameras;
  bool uiCamerasEnabled = true;
  float w = 0;

 private:
  void GatherUiCameras();
  bool uiCamerasGathered_ = false;
};
