// Run core: the screenshot tool: its keys, the UI cameras it hides, and the tiled large
// screenshot that narrows the camera's frustum to one tile a frame.
#include "core/TakeScreenshot.h"

#include <string>

#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace {

constexpr const char* kUiLayerNames[] = {"2DGUI", "2DOVERLAY", "2DOVERLAYCLIP"};

bool Capture(const std::string& file, int superSize, const engine::SceneObject& context) {
  if (engine::ScreenCapture::CaptureScreenshot(file, superSize)) return true;
  engine::Log::Warning("TakeScreenshot: " + file + " was not written", &context);
  return false;
}

}  // namespace

void TakeScreenshot::OnEnabled() {
  if (uiCamerasGathered_) return;
  uiCamerasGathered_ = true;
  GatherUiCameras();
}

void TakeScreenshot::GatherUiCameras() {
  std::uint32_t uiMask = 0;
  for (const char* name : kUiLayerNames)
    if (const int layer = engine::Layer::NameToLayer(name); layer >= 0) uiMask |= 1u << layer;
  if (uiMask == 0) return;
  // Every camera of the scene, also one not switched on yet: the UI root may be enabled after
  // this tool in the same construction.
  std::vector<engine::Camera*> cameras;
  engine::Runtime::Current().world.FindAll(cameras, true);
  for (engine::Camera* camera : cameras)
    if (camera->object().scene() == object().scene() && (camera->cullingMask() & uiMask) != 0)
      uiCameras.emplace_back(camera);
}

void TakeScreenshot::OnFrame() {
  if (engine::Input::GetKeyDown(engine::Key::F8)) {
    uiCamerasEnabled = !uiCamerasEnabled;
    for (const auto& handle : uiCameras)
      if (engine::Camera* camera = handle.get()) camera->setEnabled(uiCamerasEnabled);
  }
  if (engine::Input::GetKeyUp(engine::Key::F9)) {
    // The counter moves first: the first file is number 1.
    ++screenshotCount;
    _Shoot();
  }
  if (takeScreenshot) {
    ++screenshotCount;
    if (!_takingScreenshot) StartRoutine(TakeLargeScreenshot(), kLargeScreenshotRoutine);
    takeScreenshot = false;
  }
}

void TakeScreenshot::_Shoot() {
  Capture("screenshot" + std::to_string(screenshotCount) + ".png", scale, object());
}

engine::Routine TakeScreenshot::TakeLargeScreenshot() {
  _takingScreenshot = true;
  LimitsFromCameraProjectionMatrix();
  timeScaleReset = engine::Time::timeScale();
  engine::Time::setTimeScale(0);
  const int tiles = scale > 0 ? scale * scale : 0;
  // The number is kept: a shot asked for while this one runs moves the counter on.
  const std::string name = "screenshot" + std::to_string(screenshotCount) + "_";
  int x = 0;
  int y = 0;
  for (int i = 0; i < tiles; ++i) {
    const float fraction = 1.0f / static_cast<float>(scale);
    left = w * static_cast<float>(x) * fraction - w / 2;
    right = left + w * fraction;
    bottom = h * static_cast<float>(y) * fraction - h / 2;
    top = bottom + h * fraction;
    if (engine::Camera* camera = GetComponent<engine::Camera>()) {
      camera->setProjectionMatrix(
          PerspectiveOffCenter(left, right, bottom, top, camera->nearClipPlane(), camera->farClipPlane()));
      // Each tile is a whole screen of its own part of the view; together they make scale times
      // the resolution.
      Capture(name + std::to_string(i) + ".png", 1, object());
    }
    if (++x == scale) {
      x = 0;
      ++y;
    }
    co_yield nullptr;
  }
  if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->ResetProjectionMatrix();
  engine::Time::setTimeScale(timeScaleReset);
  _takingScreenshot = false;
  co_yield nullptr;
}

void TakeScreenshot::LimitsFromCameraProjectionMatrix() {
  const engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  const engine::Matrix4x4 projection = camera->projectionMatrix();
  const float n = camera->nearClipPlane();
  w = 2 * n / projection.At(0, 0);
  h = 2 * n / projection.At(1, 1);
}

engine::Matrix4x4 TakeScreenshot::PerspectiveOffCenter(float left, float right, float bottom, float top,
                                                       float nearPlane, float farPlane) {
  engine::Matrix4x4 m;
  for (auto& column : m.m)
    for (float& v : column) v = 0;
  m.At(0, 0) = 2 * nearPlane / (right - left);
  m.At(0, 2) = (right + left) / (right - left);
  m.At(1, 1) = 2 * nearPlane / (top - bottom);
  m.At(1, 2) = (top + bottom) / (top - bottom);
  m.At(2, 2) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  m.At(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  m.At(3, 2) = -1;
  return m;
}
