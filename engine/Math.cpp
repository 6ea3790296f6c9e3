// Platform layer: the maths that does not fit on one line.
#include "engine/Math.h"

#include <algorithm>

namespace engine {

// Holds the longer numeric routines: damping, rotations and 4x4 matrices. Rotations are built as
// unit quaternions by Euler, AngleAxis and LookRotation, blended by Lerp and Slerp, and turned
// into matrix columns by TRS. Angles come in and go out in degrees and become radians only inside.
// A rotation input with no usable direction gives identity, and a matrix with no inverse gives all
// zeros.
float math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  // Keeps omega finite for a zero or negative smoothTime.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Polynomial approximation of exp(-x) that stays stable for long steps: at x = 1 it gives 1 /
  // 2.715, about 0.368.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits the distance, and so the speed. target is then moved to match, while originalTarget
  // keeps the real goal for the overshoot check. An infinite maxSpeed cuts nothing.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  float out = target + (change + temp) * k;
  // True when the step went past the goal: moving from 0 to 10, an out of 10.2 is snapped to 10
  // and the velocity drops to 0.
  if ((originalTarget - current > 0.0f) == (out > originalTarget)) {
    out = originalTarget;
    // Without the dt test a zero frame time would give 0 / 0, which is NaN.
    velocity = dt > 0.0f ? (out - originalTarget) / dt : 0.0f;
  }
  return out;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.Magnitude();
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float dt) {
  Vector3 out = current;
  for (int i = 0; i < 3; ++i) {
    float v = velocity[i];
    float r = math::SmoothDamp(current[i], target[i], v, smoothTime, math::Infinity, dt);
    velocity[i] = v;
    if (std::isfinite(r)) out[i] = r;
  }
  return out;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * math::Deg2Rad * 0.5f, hy = yDeg * math::Deg2Rad * 0.5f, hz = zDeg * math::Deg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
  const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
  const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
  // The right-hand factor acts first, which gives the order z, x, y.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  const float h = deg * math::Deg2Rad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // With up parallel to forward the cross product vanishes, so +z stands in for up: looking
  // straight up gives r = (-1, 0, 0) and u = (0, 0, 1). If forward lies along z as well, r becomes
  // +x.
  if (r.SqrMagnitude() == 0.0f) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
  if (r.SqrMagnitude() == 0.0f) r = Vector3::Right();
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches keep s, four times one component, well away from zero before dividing by it.
  // Facing -z with up +y gives r = (-1, 0, 0) and trace -1, so the m11 branch runs with s = 4 and
  // yields (0, 1, 0, 0).
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = math::Clamp01(t);
  // q and -q are the same rotation; flipping b when the dot product is negative blends along the
  // shorter arc.
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  Quaternion q(a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
               a.w + (b.w * sign - a.w) * t);
  return q.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = math::Clamp01(t);
  float cosTheta = Dot(a, b);
  Quaternion bb = b;
  if (cosTheta < 0.0f) { bb = {-b.x, -b.y, -b.z, -b.w}; cosTheta = -cosTheta; }
  // sin(theta) nears zero here and the division below would lose precision; the plain blend is
  // almost identical at such small angles.
  if (cosTheta > 0.9995f) return Lerp(a, bb, t);
  float theta = std::acos(cosTheta);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion(a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb).Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  // The absolute dot puts q and -q 0 degrees apart. Past the cutoff, rotations closer than about
  // 0.16 degrees report exactly 0.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * math::Rad2Deg;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q(x, y, z);
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): yaw (y), pitch (x), roll (z) with q = qy * qx * qz.
  Quaternion q = Normalized();
  float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
  float pitch;
  float yaw;
  float roll;
  // Near a pitch of plus or minus 90 degrees, yaw and roll turn about the same axis and only their
  // combination is defined, so roll is set to 0 and yaw carries all of it.
  if (std::fabs(sinPitch) >= 0.99999f) {
    pitch = std::copysign(math::Pi / 2.0f, sinPitch);
    yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    roll = 0.0f;
  } else {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  // Brings degrees into 0..360: -30 becomes 330. Values within 0.0005 of a full turn become 0, so
  // a tiny negative angle does not read as 360.
  auto wrap = [](float rad) {
    float d = rad * math::Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
  };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  Matrix4x4 out;
  // The columns are the rotated, scaled axes, so a point is scaled first, then rotated, then
  // moved.
  Vector3 cx = r * Vector3(s.x, 0, 0), cy = r * Vector3(0, s.y, 0), cz = r * Vector3(0, 0, s.z);
  out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
  out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
  out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
  out.m[3][0] = t.x;  out.m[3][1] = t.y;  out.m[3][2] = t.z;  out.m[3][3] = 1;
  return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
  Matrix4x4 out;
  const float cot = 1.0f / std::tan(fovDeg * math::Deg2Rad * 0.5f);
  for (auto& c : out.m) for (float& v : c) v = 0;
  out.At(0, 0) = cot / aspect;
  out.At(1, 1) = cot;
  // Maps depth to -1..1 after the divide, for a view looking along -z, where At(3, 2) makes w =
  // -z. With n = 1 and f = 3 the two terms are -2 and -3, so z = -1 gives -1 / 1 and z = -3 gives
  // 3 / 3.
  out.At(2, 2) = -(f + n) / (f - n);
  out.At(2, 3) = -2.0f * f * n / (f - n);
  out.At(3, 2) = -1.0f;
  return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
      r.At(row, col) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
          At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
          At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // A point with w = 0 has no finite position and comes back as (0, 0, 0).
  float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
  return {r.x * w, r.y * w, r.z * w};
}

// Skips the bottom row, so it matches MultiplyPoint only when that row is (0, 0, 0, 1), as TRS
// builds it.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan on a row-major copy.
  float a[4][8];
  // The left half holds this matrix and the right half starts as identity; the row steps that turn
  // the left into identity turn the right into the inverse.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) { a[r][c] = At(r, c); a[r][c + 4] = r == c ? 1.0f : 0.0f; }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    // Picking the largest entry in the column limits rounding error and copes with a zero on the
    // diagonal.
    for (int r = c + 1; r < 4; ++r) if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    // No usable pivot means the matrix is treated as singular, for example TRS with a zero scale.
    if (std::fabs(a[pivot][c]) < 1e-12f) {
      Matrix4x4 zero;
      for (auto& col : zero.m) for (float& v : col) v = 0;
      return zero;
    }
    if (pivot != c) for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
    float inv = 1.0f / a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      float f = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r) for (int c = 0; c < 4; ++c) out.At(r, c) = a[r][c + 4];
  return out;
}

// Clamps first, since converting an out-of-range float to a byte is undefined. Adding 0.5 rounds
// to nearest: 0.5 becomes 127.5 + 0.5 = 128.
Color32::Color32(const Color& c)
    : r(static_cast<std::uint8_t>(math::Clamp01(c.r) * 255.0f + 0.5f)),
      g(static_cast<std::uint8_t>(math::Clamp01(c.g) * 255.0f + 0.5f)),
      b(static_cast<std::uint8_t>(math::Clamp01(c.b) * 255.0f + 0.5f)),
      a(static_cast<std::uint8_t>(math::Clamp01(c.a) * 255.0f + 0.5f)) {}

}  // namespace engine
