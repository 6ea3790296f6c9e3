// Platform layer: the character controller's settings and its axis-by-axis motion against the
// solid colliders near it (landings, ceilings, fronts, steps and ramps).
#include "engine/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PhysicsDetail.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Overlaps thinner than this do not block, so float error at a contact never sticks. It grows
// with the distance from the origin, where float steps grow too (the track runs for kilometres).
float Tolerance(const Vector3& p) {
  const float m = std::fmax(std::fmax(std::fabs(p.x), std::fabs(p.y)), std::fabs(p.z));
  return 1e-3f + m * 5e-7f;
}

Bounds Shifted(const Bounds& b, int axis, float d) {
  Bounds r = b;
  r.center[axis] += d;
  return r;
}

bool OverlapXZ(const Bounds& g, const Bounds& box, float tol) {
  const Vector3 a0 = box.Min(), a1 = box.Max(), b0 = g.Min(), b1 = g.Max();
  return std::fmin(a1.x, b1.x) - std::fmax(a0.x, b0.x) > tol && std::fmin(a1.z, b1.z) - std::fmax(a0.z, b0.z) > tol;
}

// Slope of an aligned ramp's top along z (height per unit of z).
float RampSlope(const ColliderGeometry& g) {
  const float len = g.bounds.Size().z;
  return len > 0.0f ? (g.topAtMaxZ - g.topAtMinZ) / len : 0.0f;
}

// How far `box` may move along `axis` by `d` before it enters the solid `g` (0 when touching).
float ContactDistance(const ColliderGeometry& g, const Bounds& box, int axis, float d, float tol) {
  const Vector3 mn = g.bounds.Min(), mx = g.bounds.Max();
  float face;
  if (axis == 2 && g.rampAligned) {
    // A ramp's solid begins where its top rises above the box's bottom.
    const float h = box.Min().y + tol;
    const float len = mx.z - mn.z;
    if (d > 0.0f) {
      float zf = mn.z;
      if (g.topAtMaxZ > g.topAtMinZ && g.topAtMinZ <= h && len > 0.0f)
        zf = mn.z + std::fmin((h - g.topAtMinZ) / (g.topAtMaxZ - g.topAtMinZ), 1.0f) * len;
      face = zf - box.Max().z;
    } else {
      float zf = mx.z;
      if (g.topAtMinZ > g.topAtMaxZ && g.topAtMaxZ <= h && len > 0.0f)
        zf = mx.z - std::fmin((h - g.topAtMaxZ) / (g.topAtMinZ - g.topAtMaxZ), 1.0f) * len;
      face = zf - box.Min().z;
    }
  } else {
    face = d > 0.0f ? mn[axis] - box.Max()[axis] : mx[axis] - box.Min()[axis];
  }
  return d > 0.0f ? std::fmax(face, 0.0f) : std::fmin(face, 0.0f);
}

}  // namespace

CharacterController::CharacterController(const CharacterController& o)
    : Collider(o),
      height_(o.height_),
      radius_(o.radius_),
      skinWidth_(o.skinWidth_),
      stepOffset_(o.stepOffset_),
      slopeLimit_(o.slopeLimit_),
      detectCollisions_(o.detectCollisions_) {}

void CharacterController::ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                          ColliderGeometry& out) const {
  out.shape = ColliderShape::Controller;
  out.center = position + physics::Rotate(rotation, Vector3::Scale(scale, center()));
  out.radius = std::fabs(radius_) * std::fmax(std::fabs(scale.x), std::fabs(scale.z));
  const float half = std::fmax(std::fabs(height_) * 0.5f * std::fabs(scale.y), out.radius);
  const Vector3 a(0, half - out.radius, 0);
  out.segmentA = out.center - a;
  out.segmentB = out.center + a;
  out.bounds.center = out.center;
  out.bounds.extents = Vector3(out.radius, half, out.radius);
  out.rampAligned = false;
}

void CharacterController::OnCreated() { PhysicsWorld::MarkBody(object(), registeredBody_); }
void CharacterController::OnDestroyed() { PhysicsWorld::UnmarkBody(object(), registeredBody_); }

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) {
    Log::Warning("CharacterController: Move on a disabled or inactive controller does nothing", &object());
    return CollisionFlags::None;
  }
  if (!motion.IsFinite()) {
    Log::Error("CharacterController: Move refused a motion that is not finite", &object());
    return CollisionFlags::None;
  }
  return Runtime::Current().Get<PhysicsWorld>().MoveController(*this, motion);
}

void PhysicsWorld::GatherSolids(const CharacterController& cc, const Bounds& region) {
  solids_.clear();
  LayerTable& layers = Layers();
  const SceneObject& self = cc.object();
  const int ownLayer = self.layer();
  ForQueryCandidates(
      region.Min().z, region.Max().z,
      [&](const Collider& c) {
        return !c.isTrigger() && Detects(c) && layers.Collides(ownLayer, c.layer()) &&
               !physics::InSubtree(c.object(), self);
      },
      [&](const Proxy&, const ColliderGeometry& g) {
        if (g.bounds.Intersects(region)) solids_.push_back({g, false});
      });
}

CollisionFlags PhysicsWorld::MoveController(CharacterController& cc, const Vector3& motion) {
  Vector3 pos, scale;
  Quaternion rot;
  physics::WorldPose(cc.object(), pos, rot, scale);
  ColliderGeometry own;
  cc.ComputeGeometry(pos, rot, scale, own);
  Bounds box = own.bounds;
  const Vector3 start = pos;
  const float tol = Tolerance(pos + motion);
  const float step = std::fmax(cc.stepOffset(), 0.0f);
  const float maxSlope = std::tan(math::Clamp(cc.slopeLimit(), 0.0f, 89.9f) * math::Deg2Rad);

  Bounds region = box;
  region.Encapsulate(Shifted(Shifted(Shifted(box, 0, motion.x), 1, motion.y), 2, motion.z));
  region.extents += Vector3(tol, tol, tol) * 2.0f;
  // Room above for lifts onto steps and ramps, so a ceiling over them is seen.
  region.extents.y += step + (std::fabs(motion.x) + std::fabs(motion.z)) * std::fmin(maxSlope, 4.0f);
  GatherSolids(cc, region);

  CollisionFlags flags = CollisionFlags::None;
  auto lift = [&](float dy) {
    box.center.y += dy;
    pos.y += dy;
  };
  auto topUnder = [](const ColliderGeometry& g, const Bounds& b) { return g.TopOver(b.Min().z, b.Max().z); };
  auto clearAt = [&](const Bounds& b) {
    for (const Solid& s : solids_)
      if (!s.ignored && physics::Penetrates(s.geo, b, tol)) return false;
    return true;
  };

  // Standing in something at the start: onto it when it is a low step, else walk out of it.
  {
    float need = 0.0f;
    for (Solid& s : solids_) {
      if (!physics::Penetrates(s.geo, box, tol)) continue;
      const float up = topUnder(s.geo, box) - box.Min().y;
      if (up <= step + tol)
        need = std::fmax(need, up);
      else
        s.ignored = true;
    }
    if (need > 0.0f) {
      const Bounds raised = Shifted(box, 1, need);
      if (clearAt(raised)) {
        lift(need);
        flags |= CollisionFlags::Below;
      }
    }
    for (Solid& s : solids_)
      if (!s.ignored && physics::Penetrates(s.geo, box, tol)) s.ignored = true;
  }

  // Vertical: the highest floor below or the lowest ceiling above.
  if (motion.y != 0.0f) {
    float dy = motion.y;
    bool hit = false;
    for (const Solid& s : solids_) {
      if (s.ignored || !OverlapXZ(s.geo.bounds, box, tol)) continue;
      if (dy < 0.0f) {
        const float top = topUnder(s.geo, box);
        if (top <= box.Min().y + tol && box.Min().y + dy < top) {
          dy = top - box.Min().y;
          hit = true;
        }
      } else {
        const float bottom = s.geo.bounds.Min().y;
        if (bottom >= box.Max().y - tol && box.Max().y + dy > bottom) {
          dy = bottom - box.Max().y;
          hit = true;
        }
      }
    }
    if (hit) flags |= motion.y < 0.0f ? CollisionFlags::Below : CollisionFlags::Above;
    lift(dy);
  }

  // Horizontal, x then z: fronts stop the controller, low steps and gentle ramps lift it.
  const int axes[2] = {0, 2};
  for (int axis : axes) {
    float d = motion[axis];
    if (d == 0.0f) continue;
    auto climbable = [&](const ColliderGeometry& g, float up) {
      if (up <= step + tol) return true;
      if (axis != 2 || !g.rampAligned) return false;
      const float slope = std::fabs(RampSlope(g));
      return slope <= maxSlope && up <= step + slope * std::fabs(d) + tol;
    };
    // Scans the solids the box would sweep into: the nearest blocking face, and the lift
    // needed where the box ends (a low step it only passes over does not lift it).
    auto scan = [&](float dist, float& limit, float& up) {
      const Bounds moved = Shifted(box, axis, dist);
      Bounds swept = box;
      swept.Encapsulate(moved);
      bool blocked = false;
      limit = dist;
      up = 0.0f;
      for (const Solid& s : solids_) {
        if (s.ignored || !physics::Penetrates(s.geo, swept, tol)) continue;
        if (climbable(s.geo, topUnder(s.geo, swept) - box.Min().y)) {
          if (physics::Penetrates(s.geo, moved, tol)) up = std::fmax(up, topUnder(s.geo, moved) - moved.Min().y);
          continue;
        }
        const float face = ContactDistance(s.geo, box, axis, dist, tol);
        limit = dist > 0.0f ? std::fmin(limit, face) : std::fmax(limit, face);
        blocked = true;
      }
      return blocked;
    };
    float limit, up;
    if (scan(d, limit, up)) {
      flags |= CollisionFlags::Sides;
      d = limit;
      if (scan(d, limit, up)) d = 0.0f, up = 0.0f;  // never into a solid
    }
    if (up > 0.0f) {
      const Bounds raised = Shifted(Shifted(box, axis, d), 1, up);
      if (clearAt(raised)) {
        lift(up);
        flags |= CollisionFlags::Below;
      } else {
        // A lift into a ceiling: the steps become fronts.
        float stop = d;
        const Bounds moved = Shifted(box, axis, d);
        for (const Solid& s : solids_)
          if (!s.ignored && physics::Penetrates(s.geo, moved, tol)) {
            const float face = ContactDistance(s.geo, box, axis, d, tol);
            stop = d > 0.0f ? std::fmin(stop, face) : std::fmax(stop, face);
          }
        d = stop;
        flags |= CollisionFlags::Sides;
      }
    }
    box.center[axis] += d;
    pos[axis] += d;
  }

  cc.transform().setPosition(pos);
  const float dt = static_cast<float>(Runtime::Current().time.deltaTime);
  cc.velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::Zero();
  cc.flags_ = flags;
  return flags;
}

}  // namespace engine
