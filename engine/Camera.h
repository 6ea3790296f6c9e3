// Platform layer: cameras (projection between world, viewport and screen, culling settings) and
// the full-screen image effects that sit on them. Headless nothing is drawn; the visibility
// notices of renderers come from the cameras' frusta (see RenderSystem).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ModuleSlot.h"
#include "engine/Ray.h"

namespace engine {

class Material;

// Looks along its object's +z with +y up (left-handed world). Screen points are pixels from
// the bottom left of the screen; viewport points are 0..1 across the camera's own rectangle;
// the z of both is the distance in front of the camera along its view direction.
class Camera final : public Component {
 public:
  static constexpr std::string_view MainCameraTag = "MainCamera";

  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The first enabled camera on an active object tagged "MainCamera", in the order the cameras
  // were enabled; none when there is none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled (a copy: enabling or
  // disabling cameras while walking it is safe).
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  // Perspective: vertical field of view in degrees (clamped to 0.00001..179).
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees);
  float nearClipPlane() const { return nearClipPlane_; }
  void setNearClipPlane(float d) { nearClipPlane_ = d; }
  float farClipPlane() const { return farClipPlane_; }
  void setFarClipPlane(float d) { farClipPlane_ = d; }
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool o) { orthographic_ = o; }
  // Half the height of the view in world units, when orthographic.
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float s) { orthographicSize_ = s; }
  // Width over height of the camera's pixel rectangle, unless set; ResetAspect goes back to that.
  float aspect() const;
  void setAspect(float a);
  void ResetAspect() { aspectOverride_.reset(); }

  const Color& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(const Color& c) { backgroundColor_ = c; }
  // Normalised viewport rectangle on the screen (0,0,1,1: all of it).
  const Rect& rect() const { return rect_; }
  void setRect(const Rect& r) { rect_ = r; }
  // The same in screen pixels.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  // Cameras of lower depth draw first.
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  // Layers this camera sees (bit n for layer n).
  std::uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(std::uint32_t m) { cullingMask_ = m; }
  // Per layer, the distance beyond which its renderers are culled; 0 means the far plane.
  const std::array<float, 32>& layerCullDistances() const { return layerCullDistances_; }
  void setLayerCullDistances(const std::array<float, 32>& d) { layerCullDistances_ = d; }

  // From the settings above, unless set; ResetProjectionMatrix goes back to that.
  Matrix4x4 projectionMatrix() const;
  void setProjectionMatrix(const Matrix4x4& m) { projectionOverride_ = m; }
  void ResetProjectionMatrix() { projectionOverride_.reset(); }
  bool hasCustomProjection() const { return projectionOverride_.has_value(); }
  // World to the camera's own space, which looks along -z (right-handed), as projections expect.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().Inverse(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, into the scene.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen.x, screen.y, 0)); }
  Ray ViewportPointToRay(const Vector3& viewport) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class RenderSystem;
  // The near-plane and far-plane points under a viewport point, in world space.
  void ViewportSegment(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const;

  float fieldOfView_ = 60;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  std::optional<float> aspectOverride_;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 0};
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  std::array<float, 32> layerCullDistances_{};
  std::optional<Matrix4x4> projectionOverride_;
  ModuleSlot slot_;
};

// A full-screen pass through a material on the camera of its object, applied while the
// component is enabled (headless: only the state is kept). Game effects derive from it.
class ImageEffect : public Component {
 public:
  ImageEffect() = default;
  ImageEffect(const ImageEffect&) = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
  // Enabled, on an active object with an enabled camera, and with a material.
  bool isApplied() const;

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace engine
