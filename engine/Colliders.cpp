// Platform layer: collider shapes in world space, registration with the physics world, and the
// exact ray tests against each shape.
#include "engine/Colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/CharacterController.h"
#include "engine/Physics.h"
#include "engine/PhysicsDetail.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

using physics::IsIdentity;
using physics::Rotate;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Half size of the world bounds of a box of half size `h` turned by `q`.
Vector3 RotatedExtents(const Quaternion& q, const Vector3& h) {
  // This path hands h back unchanged, so h must already be non-negative; callers pass absolute
  // sizes and scales.
  if (IsIdentity(q)) return h;
  // Each rotated half axis adds its absolute reach on every world axis. A cube of half size 1
  // yawed by 45 degrees reaches 0.707 + 0.707 = 1.414 along x and z, and still 1 along y.
  return Abs(Rotate(q, Vector3(h.x, 0, 0))) + Abs(Rotate(q, Vector3(0, h.y, 0))) + Abs(Rotate(q, Vector3(0, 0, h.z)));
}

float MaxAbs(float a, float b) { return std::fmax(std::fabs(a), std::fabs(b)); }

// The frame boxes and ramps share: their own rotation, signed scale and unscaled half size.
void OrientedFrame(ColliderShape shape, const Vector3& size, const Vector3& center, const Vector3& position,
                   const Quaternion& rotation, const Vector3& scale, ColliderGeometry& out) {
  out.shape = shape;
  out.rotation = rotation;
  out.scale = scale;
  // A negative size acts like its positive twin. The half size stays unscaled because the ray test
  // works in unscaled local space and divides by the signed scale itself.
  out.halfSize = Abs(size) * 0.5f;
  // The offset is scaled before it is rotated, so a mirrored axis moves the centre to the other
  // side of the object.
  out.center = position + Rotate(rotation, Vector3::Scale(scale, center));
}

}  // namespace

// --- World geometry --------------------------------------------------------------------------

float ColliderGeometry::TopOver(float z0, float z1) const {
  if (!rampAligned) return bounds.Max().y;
  const float zMin = bounds.Min().z, zMax = bounds.Max().z;
  const float len = zMax - zMin;
  // A ramp with no length along z would divide by zero below, so the higher end stands for the
  // whole top.
  if (len <= 0.0f) return std::fmax(topAtMinZ, topAtMaxZ);
  // The top is a straight line, so its highest point over an interval is at one of the ends.
  auto topAt = [&](float z) { return topAtMinZ + (topAtMaxZ - topAtMinZ) * math::Clamp01((z - zMin) / len); };
  // With the top rising from 0 to 2 over z 0 to 10, the interval 4 to 6 gives 0.8 and 1.2, so the
  // result is 1.2. An interval wholly outside the ramp gets the height of the nearer end, because
  // topAt clamps.
  return std::fmax(topAt(std::fmax(z0, zMin)), topAt(std::fmin(z1, zMax)));
}

bool ColliderGeometry::Overlaps(const Bounds& box) const {
  if (!bounds.Intersects(box)) return false;
  if (!rampAligned) return true;
  const Vector3 mn = box.Min(), mx = box.Max();
  // The bounds already overlap here, so only the slope can still separate the two. The box is
  // tested by its lowest face against the highest top under its z range.
  return mn.y < TopOver(mn.z, mx.z);
}

void BoxCollider::ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                  ColliderGeometry& out) const {
  OrientedFrame(ColliderShape::Box, size_, center(), position, rotation, scale, out);
  out.bounds.center = out.center;
  // Extents must not be negative, so the sign of the scale is dropped here while out.scale keeps
  // it.
  out.bounds.extents = RotatedExtents(rotation, Vector3::Scale(out.halfSize, Abs(scale)));
  out.rampAligned = false;
}

void SphereCollider::ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                     ColliderGeometry& out) const {
  out.shape = ColliderShape::Sphere;
  out.center = position + Rotate(rotation, Vector3::Scale(scale, center()));
  // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
  // (1, -3, 2) becomes 1.5.
  out.radius = std::fabs(radius_) * std::fmax(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
  out.bounds.center = out.center;
  out.bounds.extents = Vector3(out.radius, out.radius, out.radius);
  out.rampAligned = false;
}

void CapsuleCollider::ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                      ColliderGeometry& out) const {
  const int axis = static_cast<int>(direction_);
  // Only the two axes across the capsule widen it, and the larger one wins; the scale along the
  // axis affects the length alone.
  const float radiusScale = axis == 0 ? MaxAbs(scale.y, scale.z) : (axis == 1 ? MaxAbs(scale.x, scale.z) : MaxAbs(scale.x, scale.y));
  out.shape = ColliderShape::Capsule;
  out.center = position + Rotate(rotation, Vector3::Scale(scale, center()));
  out.radius = std::fabs(radius_) * radiusScale;
  // The half length never drops below the radius, so the inner segment cannot turn inside out.
  // Height 2 and radius 0.5 leave segment ends 0.5 from the centre; height 0.5 leaves both ends on
  // the centre, which is a sphere.
  const float half = std::fmax(std::fabs(height_) * 0.5f * std::fabs(scale[axis]), out.radius);
  Vector3 localAxis;
  localAxis[axis] = 1.0f;
  const Vector3 a = Rotate(rotation, localAxis) * (half - out.radius);
  out.segmentA = out.center - a;
  out.segmentB = out.center + a;
  out.bounds.center = out.center;
  out.bounds.extents = Abs(a) + Vector3(out.radius, out.radius, out.radius);
  out.rampAligned = false;
}

void RampCollider::ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                   ColliderGeometry& out) const {
  OrientedFrame(ColliderShape::Ramp, size_, center(), position, rotation, scale, out);
  // Limits are in unscaled units, as halfSize is: the full height of the box is twice its half
  // height. Scale is applied later, to the corners and to the aligned tops.
  out.rampStart = math::Clamp(startHeight_, 0.0f, out.halfSize.y * 2.0f);
  out.rampEnd = math::Clamp(endHeight_, 0.0f, out.halfSize.y * 2.0f);
  // Bounds of the solid itself (eight corners: the bottom and the two ends of the top).
  const Vector3 h = out.halfSize;
  const float tops[2] = {-h.y + out.rampStart, -h.y + out.rampEnd};
  Vector3 mn(math::Infinity, math::Infinity, math::Infinity), mx = -mn;
  for (int zi = 0; zi < 2; ++zi)
    for (int xi = 0; xi < 2; ++xi)
      for (int yi = 0; yi < 2; ++yi) {
        const Vector3 local(xi ? h.x : -h.x, yi ? tops[zi] : -h.y, zi ? h.z : -h.z);
        const Vector3 w = out.center + Rotate(rotation, Vector3::Scale(scale, local));
        mn = Vector3::Min(mn, w);
        mx = Vector3::Max(mx, w);
      }
  out.bounds.SetMinMax(mn, mx);
  // Upright and along z (a yaw of 0 or 180 degrees): the top is a line over world z.
  const Vector3 up = rotation * Vector3::Up();
  const Vector3 fwd = rotation * Vector3::Forward();
  // The 0.99999 limits allow a lean or yaw error of about a quarter of a degree. Scale y must be
  // positive, since a ramp mirrored in y has its slope underneath and cannot be described by a top
  // line.
  out.rampAligned = up.y > 0.99999f && std::fabs(fwd.z) > 0.99999f && scale.y > 0.0f;
  if (out.rampAligned) {
    const float bottom = mn.y;
    const float sy = scale.y;
    // Local +z points to lower world z when exactly one of the yaw and the z scale reverses it.
    // With start 0, end 2 and a yaw of 180 degrees, the height 2 end therefore lands at topAtMinZ;
    // a negative z scale as well would swap it back.
    const bool flipped = (fwd.z * scale.z) < 0.0f;
    out.topAtMinZ = bottom + (flipped ? out.rampEnd : out.rampStart) * sy;
    out.topAtMaxZ = bottom + (flipped ? out.rampStart : out.rampEnd) * sy;
  }
}

// --- Collider --------------------------------------------------------------------------------

Collider::~Collider() {
  // Handles a collider destroyed while it still holds a proxy. The runtime or the physics world
  // may be gone by then, so both are looked up in forms that can return null.
  if (proxy_ == kNoProxy) return;
  if (Runtime* rt = Runtime::TryCurrent())
    if (PhysicsWorld* w = rt->Find<PhysicsWorld>()) w->Unregister(*this);
}

void Collider::OnEnabled() { Runtime::Current().Get<PhysicsWorld>().Register(*this); }

void Collider::Reshaped() {
  // The count rises even while unregistered, but a refresh is queued only when there is a proxy to
  // place again. Setters that change the shape must end with this call.
  ++sizeVersion_;
  if (proxy_ != kNoProxy && watch_.world) watch_.world->QueueRefresh(proxy_);
}

void Collider::PlacementWatch::OnTransformStale() {
  if (world && proxy != kNoProxy) world->QueueRefresh(proxy);
}

void Collider::OnDisabled() {
  if (proxy_ == kNoProxy) return;
  if (PhysicsWorld* w = Runtime::Current().Find<PhysicsWorld>()) w->Unregister(*this);
}

ColliderGeometry Collider::geometry() const {
  Vector3 p, s;
  Quaternion q;
  // The shape is worked out afresh from the current pose on every call and nothing is cached, so
  // bounds() pays the full cost too.
  physics::WorldPose(object(), p, q, s);
  ColliderGeometry g;
  ComputeGeometry(p, q, s, g);
  return g;
}

SceneObject* Collider::attachedBody() const {
  for (SceneObject* o = &object(); o; o = o->parent())
    if (o->GetComponent<Body>() || o->GetComponent<CharacterController>()) return o;
  return nullptr;
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const float len = ray.direction.Magnitude();
  // The negated comparisons also reject NaN, which would slip through the plain opposite tests.
  // The hit is left untouched on each failing return.
  if (!(len > 1e-12f) || !ray.origin.IsFinite() || !ray.direction.IsFinite() || !(maxDistance >= 0.0f)) return false;
  // The ray tests need a unit direction, and with one t is directly a distance in world units.
  const Vector3 dir = ray.direction / len;
  float t;
  Vector3 n;
  if (!physics::RayGeometry(geometry(), ray.origin, dir, maxDistance, t, n)) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.distance = t;
  hit.point = ray.origin + dir * t;
  hit.normal = n;
  return true;
}

// --- Body ------------------------------------------------------------------------------------

void Body::OnCreated() { PhysicsWorld::MarkBody(object(), registered_); }
// The copy constructor of Body leaves registered_ out, so a clone starts with its own false flag
// instead of inheriting that of its source.
void Body::OnDestroyed() { PhysicsWorld::UnmarkBody(object(), registered_); }

// --- Ray tests -------------------------------------------------------------------------------

namespace physics {
namespace {

// Clips the ray against the convex solid {l : n_i . l <= off_i} in the shape's local space.
bool RayConvex(const Vector3* normals, const float* offsets, int count, const Vector3& o, const Vector3& d,
               float maxDistance, float& tHit, int& face) {
  // The ray is inside the solid between its latest entry and its earliest exit. Starting tExit at
  // maxDistance makes an entry beyond the limit fail like any other empty interval.
  float tEnter = -math::Infinity, tExit = maxDistance;
  face = -1;
  for (int i = 0; i < count; ++i) {
    const float denom = Vector3::Dot(normals[i], d);
    const float num = offsets[i] - Vector3::Dot(normals[i], o);
    // A ray parallel to a plane never crosses it: it misses if it starts outside that plane,
    // otherwise the plane sets no limit.
    if (std::fabs(denom) < 1e-20f) {
      if (num < 0.0f) return false;
      continue;
    }
    const float t = num / denom;
    // Moving against the outward normal means entering. For half size 1, a start at z = -5 and
    // direction +z, the near face gives -4 / -1 = 4 and the far face 6 / 1 = 6, so the hit is at 4
    // on the near face.
    if (denom < 0.0f) {
      if (t > tEnter) { tEnter = t; face = i; }
    } else if (t < tExit) {
      tExit = t;
    }
    if (tEnter > tExit) return false;
  }
  if (face < 0 || tEnter < 0.0f) return false;  // starts inside (or the solid lies behind)
  tHit = tEnter;
  return true;
}

bool RayBoxOrRamp(const ColliderGeometry& g, const Vector3& origin, const Vector3& dir, float maxDistance,
                  float& distance, Vector3& normal) {
  const Vector3 s = g.scale;
  // A box flattened to zero on an axis has no volume to hit, and the divisions below need non-zero
  // scales.
  if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
  const Quaternion inv = g.rotation.Inverse();
  const Vector3 lo0 = inv * (origin - g.center), ld0 = inv * dir;
  // The local direction is deliberately not normalised: origin and direction shrink by the same
  // scale, so t remains the world distance and compares directly with maxDistance.
  const Vector3 lo(lo0.x / s.x, lo0.y / s.y, lo0.z / s.z), ld(ld0.x / s.x, ld0.y / s.y, ld0.z / s.z);
  const Vector3 h = g.halfSize;
  // The last entry must stay the top face, because a ramp replaces index 5 with its slope.
  Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, 1, 0}};
  float offsets[6] = {h.x, h.x, h.z, h.z, h.y, h.y};
  if (g.shape == ColliderShape::Ramp) {
    // Top: y <= k z + b, from -h.y + start at z = -h.z to -h.y + end at z = +h.z.
    const float k = h.z > 0.0f ? (g.rampEnd - g.rampStart) / (2.0f * h.z) : 0.0f;
    normals[5] = {0, 1, -k};
    // For half size (1, 1, 5), start 0 and end 2, k is 0.2 and this offset is 0, so the top runs
    // from -1 at z = -5 to 1 at z = 5. The normal need not be unit length, since RayConvex uses
    // only the ratio of two terms scaled alike.
    offsets[5] = -h.y + g.rampStart + k * h.z;
  }
  float t;
  int face;
  if (!RayConvex(normals, offsets, 6, lo, ld, maxDistance, t, face)) return false;
  const Vector3 nl = normals[face];
  // Normals take the inverse scale, not the scale, to stay perpendicular to a stretched slope; the
  // signed division also keeps them outward on mirrored axes.
  normal = (g.rotation * Vector3(nl.x / s.x, nl.y / s.y, nl.z / s.z)).Normalized();
  distance = t;
  return true;
}

bool RaySphere(const Vector3& center, float r, const Vector3& origin, const Vector3& dir, float& t) {
  const Vector3 oc = origin - center;
  const float b = Vector3::Dot(oc, dir);
  const float c = Vector3::Dot(oc, oc) - r * r;
  if (c < 0.0f) return false;  // inside
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  // The smaller root is the near surface. It relies on dir being unit length, which drops the
  // leading coefficient of the quadratic. The caller applies the distance limit.
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

float SegmentDistanceSq(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len = Vector3::Dot(ab, ab);
  // Clamping the projection measures to the nearer end beyond the segment; a segment of no length
  // measures to a.
  const float t = len > 0.0f ? math::Clamp01(Vector3::Dot(p - a, ab) / len) : 0.0f;
  return (p - (a + ab * t)).SqrMagnitude();
}

bool RayCapsule(const ColliderGeometry& g, const Vector3& origin, const Vector3& dir, float maxDistance,
                float& distance, Vector3& normal) {
  const Vector3 a = g.segmentA, b = g.segmentB;
  const float r = g.radius;
  if (SegmentDistanceSq(origin, a, b) < r * r) return false;  // inside
  float best = math::Infinity;
  Vector3 bestNormal;
  // The side: the infinite cylinder, kept where the hit projects inside the segment.
  const Vector3 ba = b - a, oa = origin - a;
  const float baba = Vector3::Dot(ba, ba), bard = Vector3::Dot(ba, dir), baoa = Vector3::Dot(ba, oa);
  const float k2 = baba - bard * bard;
  // k2 falls to zero as the ray becomes parallel to the axis. Such a ray can only enter through a
  // cap, so the side is skipped and the division by k2 avoided.
  if (baba > 0.0f && k2 > 1e-12f * baba) {
    const float k1 = baba * Vector3::Dot(oa, dir) - baoa * bard;
    const float k0 = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = k1 * k1 - k2 * k0;
    if (h >= 0.0f) {
      const float t = (-k1 - std::sqrt(h)) / k2;
      // y is the projection on the axis multiplied by its length, so 0 to baba spans the segment
      // and y / baba is the fraction along it.
      const float y = baoa + t * bard;
      if (t >= 0.0f && y > 0.0f && y < baba) {
        best = t;
        const Vector3 p = origin + dir * t;
        bestNormal = (p - (a + ba * (y / baba))) / r;
      }
    }
  }
  // The caps.
  const Vector3 ends[2] = {a, b};
  // Whole spheres are tested at both ends, and the nearest hit of side and caps wins. With a
  // segment of no length this is the only test that can hit.
  for (const Vector3& e : ends) {
    float t;
    if (RaySphere(e, r, origin, dir, t) && t < best) {
      best = t;
      bestNormal = (origin + dir * t - e) / r;
    }
  }
  // An infinite best means nothing was hit. The limit is checked once here because neither the
  // side nor the cap test knows it.
  if (!std::isfinite(best) || best > maxDistance) return false;
  distance = best;
  normal = bestNormal.Normalized();
  return true;
}

}  // namespace

bool RayGeometry(const ColliderGeometry& g, const Vector3& origin, const Vector3& dir, float maxDistance,
                 float& distance, Vector3& normal) {
  switch (g.shape) {
    case ColliderShape::Box:
    case ColliderShape::Ramp:
      return RayBoxOrRamp(g, origin, dir, maxDistance, distance, normal);
    case ColliderShape::Sphere: {
      // An empty sphere cannot be hit; the same check for capsules below also protects RayCapsule,
      // which divides by the radius.
      if (g.radius <= 0.0f) return false;
      float t;
      if (!RaySphere(g.center, g.radius, origin, dir, t) || t > maxDistance) return false;
      distance = t;
      normal = (origin + dir * t - g.center).Normalized();
      return true;
    }
    case ColliderShape::Capsule:
    case ColliderShape::Controller:
      if (g.radius <= 0.0f) return false;
      return RayCapsule(g, origin, dir, maxDistance, distance, normal);
  }
  return false;
}

// True only when the overlap is thicker than tol on all three axes, so shapes that merely touch do
// not count.
bool Penetrates(const ColliderGeometry& g, const Bounds& box, float tol) {
  const Vector3 a0 = box.Min(), a1 = box.Max(), b0 = g.bounds.Min(), b1 = g.bounds.Max();
  if (std::fmin(a1.x, b1.x) - std::fmax(a0.x, b0.x) <= tol) return false;
  const float z0 = std::fmax(a0.z, b0.z), z1 = std::fmin(a1.z, b1.z);
  if (z1 - z0 <= tol) return false;
  // The slope is read only over the shared z stretch. On a top rising 0 to 2 over z 0 to 10, a box
  // over z 4 to 6 meets height 1.2: with tol 0.01 a bottom at 1.1 penetrates and one at 1.2 rests
  // on it.
  const float top = g.rampAligned ? g.TopOver(z0, z1) : b1.y;
  return std::fmin(a1.y, top) - std::fmax(a0.y, b0.y) > tol;
}

}  // namespace physics

}  // namespace engine
