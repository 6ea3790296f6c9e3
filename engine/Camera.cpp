// Platform layer: camera projections and the camera list.
#include "engine/Camera.h"

#include <cmath>

#include "engine/RenderSystem.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Maps a box to -1..1 on each axis: with a half height of 5 and an aspect of 2, x = 10 lands on 1.
// Eye space looks along -z, so z = -n gives -1 and z = -f gives 1. The entries not set here, the
// bottom row among them, stay as the default matrix has them. The near and far distances must
// differ, and the half height and aspect must not be zero.
Matrix4x4 Orthographic(float halfHeight, float aspect, float n, float f) {
  Matrix4x4 m;
  m.At(0, 0) = 1.0f / (halfHeight * aspect);
  m.At(1, 1) = 1.0f / halfHeight;
  m.At(2, 2) = -2.0f / (f - n);
  m.At(2, 3) = -(f + n) / (f - n);
  return m;
}

// The clip-space w stays off zero, so a point in the camera's plane gives large, finite numbers.
float SafeW(float w) {
  constexpr float tiny = 1e-7f;
  if (std::fabs(w) >= tiny) return w;
  // Keeps the sign, so a point just behind the camera's plane does not flip to the other side;
  // exactly zero counts as positive.
  return w < 0 ? -tiny : tiny;
}

}  // namespace

Camera::~Camera() { LeaveModule(*this, slot_, &RenderSystem::RemoveCamera); }

// Registration follows the enabled state, which is why main() and allCameras() do not test for it
// themselves.
void Camera::OnEnabled() { Rendering().AddCamera(*this); }
void Camera::OnDisabled() { Rendering().RemoveCamera(*this); }

Camera* Camera::main() {
  const SlotList<Camera>& list = Rendering().cameras();
  // Slots can be empty, so the walk covers size() and tests each entry, while count() serves where
  // the number of cameras is wanted.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Camera* c = list[i]; c && c->CompareTag(MainCameraTag)) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  const SlotList<Camera>& list = Rendering().cameras();
  std::vector<Camera*> out;
  out.reserve(list.count());
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Camera* c = list[i]) out.push_back(c);
  return out;
}

int Camera::allCamerasCount() { return static_cast<int>(Rendering().cameras().count()); }

void Camera::setFieldOfView(float degrees) { fieldOfView_ = math::Clamp(degrees, 0.00001f, 179.0f); }

Rect Camera::pixelRect() const {
  const RenderSystem& r = Rendering();
  const float w = static_cast<float>(r.screenWidth), h = static_cast<float>(r.screenHeight);
  // The edges are clamped, not the width, so a rectangle partly off screen keeps just its visible
  // part: edges at -0.5 and 0.5 on an 800 pixel wide screen give x = 0 and width 400.
  const float x0 = math::Clamp01(rect_.xMin()), x1 = math::Clamp01(rect_.xMax());
  const float y0 = math::Clamp01(rect_.yMin()), y1 = math::Clamp01(rect_.yMax());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  if (aspectOverride_) return *aspectOverride_;
  const Rect px = pixelRect();
  // An empty rectangle falls back to 1, which keeps a zero or infinite aspect out of the
  // projection.
  return px.height > 0 && px.width > 0 ? px.width / px.height : 1.0f;
}

void Camera::setAspect(float a) {
  // A refused value, NaN included, leaves any earlier override in place.
  if (a > 0 && std::isfinite(a)) aspectOverride_ = a;
}

Matrix4x4 Camera::projectionMatrix() const {
  // A custom matrix wins outright: field of view, clip planes and aspect then have no effect on
  // the projection.
  if (projectionOverride_) return *projectionOverride_;
  if (orthographic_) return Orthographic(orthographicSize_, aspect(), nearClipPlane_, farClipPlane_);
  return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const Quaternion q = t.rotation();
  const Vector3 p = t.position();
  // These axes become the rows of the matrix, which undoes the rotation without a general inverse.
  // Forward is negated so that what lies ahead gets a negative z. The object's scale is not used.
  const Vector3 axes[3] = {q * Vector3::Right(), q * Vector3::Up(), -(q * Vector3::Forward())};
  Matrix4x4 m;
  for (int row = 0; row < 3; ++row) {
    m.At(row, 0) = axes[row].x;
    m.At(row, 1) = axes[row].y;
    m.At(row, 2) = axes[row].z;
    // Moves the camera to the origin: unrotated at (0, 0, -10), the last row gets -10 here, so the
    // world origin lands at z = -10, ten units ahead.
    m.At(row, 3) = -Vector3::Dot(axes[row], p);
  }
  return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Matrix4x4 vp = projectionMatrix() * worldToCameraMatrix();
  const Vector4 clip = vp * Vector4{world.x, world.y, world.z, 1};
  const float w = SafeW(clip.w);
  // Taken from the transform and not from clip z, so it stays in world units under any projection.
  // It is negative behind the camera.
  const float depth = Vector3::Dot(world - transform().position(), transform().forward());
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, depth};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect px = pixelRect();
  return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Rect px = pixelRect();
  // A rectangle without width or height has no inverse mapping, so that coordinate becomes 0
  // instead of a division by zero.
  return {px.width > 0 ? (s.x - px.x) / px.width : 0.0f, px.height > 0 ? (s.y - px.y) / px.height : 0.0f, s.z};
}

void Camera::ViewportSegment(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const {
  const Matrix4x4 inv = (projectionMatrix() * worldToCameraMatrix()).Inverse();
  const float nx = vx * 2 - 1, ny = vy * 2 - 1;
  auto unproject = [&](float nz) {
    const Vector4 h = inv * Vector4{nx, ny, nz, 1};
    const float w = SafeW(h.w);
    return Vector3(h.x / w, h.y / w, h.z / w);
  };
  // Clip depth -1 is the near plane and 1 the far plane, the range Orthographic above produces as
  // well.
  nearPoint = unproject(-1);
  farPoint = unproject(1);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  Vector3 n, f;
  ViewportSegment(v.x, v.y, n, f);
  // Depth along the view direction is linear along the segment, for perspective and orthographic
  // projections alike.
  const Vector3 eye = transform().position(), forward = transform().forward();
  const float dn = Vector3::Dot(n - eye, forward), df = Vector3::Dot(f - eye, forward);
  // With the near point at depth 1 and the far one at 101, a wanted depth of 26 gives t = 0.25.
  // Depths outside that range extrapolate, hence the unclamped lerp; when both ends have the same
  // depth, the near point is returned.
  const float t = std::fabs(df - dn) > 1e-12f ? (v.z - dn) / (df - dn) : 0.0f;
  return Vector3::LerpUnclamped(n, f, t);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  Vector3 n, f;
  ViewportSegment(v.x, v.y, n, f);
  // The z of the given point plays no part; only its x and y choose the ray.
  return Ray(n, f - n);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

bool ImageEffect::isApplied() const {
  if (!isActiveAndEnabled() || !material_) return false;
  const Camera* cam = GetComponent<Camera>();
  // The effect can be enabled while its camera is missing or switched off, so the camera is
  // checked separately.
  return cam && cam->isActiveAndEnabled();
}

}  // namespace engine
