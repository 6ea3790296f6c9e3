// Platform layer, physics internals: world poses, ray tests against shapes and the records the
// physics world keeps per collider. Included only by the physics sources.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Physics.h"
#include "engine/SceneObject.h"

namespace engine::physics {

inline bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f; }

// q * v and q * r, inline, with the unturned case (most of the track) skipped.
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) {
  if (IsIdentity(q)) return v;
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}
inline Quaternion Compose(const Quaternion& a, const Quaternion& b) {
  if (IsIdentity(a)) return b;
  if (IsIdentity(b)) return a;
  return a * b;
}

// World position, rotation and lossy scale of an object, as its transform keeps them.
inline void WorldPose(const SceneObject& o, Vector3& position, Quaternion& rotation, Vector3& scale) {
  const Transform& t = o.transform();
  position = t.position();
  rotation = t.rotation();
  scale = t.lossyScale();
}

inline bool InSubtree(const SceneObject& o, const SceneObject& root) {
  for (const SceneObject* a = &o; a; a = a->parent())
    if (a == &root) return true;
  return false;
}

// First entry of the ray (unit `direction`) into the shape at a distance in [0, maxDistance];
// false when it misses or starts inside.
bool RayGeometry(const ColliderGeometry& g, const Vector3& origin, const Vector3& direction, float maxDistance,
                 float& distance, Vector3& normal);

// Overlap deeper than `tol` on every axis; aligned ramps use their top over the box's footprint.
bool Penetrates(const ColliderGeometry& g, const Bounds& box, float tol);

inline constexpr std::size_t kSlots = 1024;   // hashed buckets: 32 km of track before slots are shared
inline constexpr int kMaxSpan = 64;           // a collider longer than this many buckets is tested always
inline constexpr int kBucketLimit = 1 << 28;  // bucket indices are clamped here (absurd coordinates)

inline int BucketOf(float z) {
  const float b = std::floor(z / PhysicsWorld::kBucketSize);
  if (!(b > -kBucketLimit)) return -kBucketLimit;
  if (!(b < kBucketLimit)) return kBucketLimit;
  return static_cast<int>(b);
}

inline std::size_t SlotOf(int bucket) {
  return static_cast<std::size_t>(math::Mod(bucket, static_cast<int>(kSlots)));
}

inline bool FiniteBounds(const Bounds& b) { return b.center.IsFinite() && b.extents.IsFinite(); }

}  // namespace engine::physics

namespace engine {

struct PhysicsWorld::Proxy {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  Collider* collider = nullptr;  // null while the slot is free
  std::uint32_t gen = 0;         // bumped when the slot is released, so stale references fail
  std::uint32_t livePos = kNone;
  std::uint32_t moverPos = kNone;
  std::uint32_t stamp = 0;       // last query that visited it (buckets overlap)
  SceneObject* body = nullptr;   // as the last refresh found it
  int b0 = 0, b1 = -1;           // bucket range while bucketed
  bool bucketed = false;
  bool oversized = false;
  bool warned = false;
  bool queued = false;           // waits in the list of colliders to place again
  // The shape as a mover last met it, with the placement and size it came from: a static one
  // met again unchanged (the track under the runner) is not shaped afresh.
  mutable bool shapeKept = false;
  mutable std::uint32_t keptPlace = 0, keptSize = 0;
  mutable ColliderGeometry kept;
};

struct PhysicsWorld::PairKey {
  std::uint32_t a, aGen, b, bGen;  // a < b
  bool operator==(const PairKey&) const = default;
  bool operator<(const PairKey& o) const {
    if (a != o.a) return a < o.a;
    if (b != o.b) return b < o.b;
    if (aGen != o.aGen) return aGen < o.aGen;
    return bGen < o.bGen;
  }
};

struct PhysicsWorld::Notice {
  std::uint8_t kind;  // 0 exit, 1 enter, 2 stay
  PairKey pair;
};

struct PhysicsWorld::Solid {
  ColliderGeometry geo;
  bool ignored = false;
};

template <class F>
void PhysicsWorld::ForStaticsNear(float z0, float z1, F&& fn) {
  if (!(z0 <= z1)) return;  // also refuses NaN
  ++stamp_;
  auto visit = [&](const std::vector<std::uint32_t>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Proxy& p = proxies_[ids[i]];
      if (p.stamp == stamp_) continue;
      p.stamp = stamp_;
      fn(ids[i]);
    }
  };
  const int b0 = physics::BucketOf(z0), b1 = physics::BucketOf(z1);
  if (static_cast<long long>(b1) - b0 + 1 >= static_cast<long long>(physics::kSlots)) {
    for (const auto& slot : buckets_) visit(slot);
  } else {
    for (int b = b0; b <= b1; ++b) visit(buckets_[physics::SlotOf(b)]);
  }
  visit(oversized_);
}

template <class A, class U>
void PhysicsWorld::ForQueryCandidates(float z0, float z1, A&& accept, U&& use) {
  ColliderGeometry g;
  ForStaticsNear(z0, z1, [&](std::uint32_t id) {
    const Proxy& p = proxies_[id];
    if (!accept(*p.collider)) return;
    FreshGeometry(p, g);
    use(p, g);
  });
  for (std::size_t i = 0; i < movers_.size(); ++i) {
    const Proxy& p = proxies_[movers_[i]];
    if (!accept(*p.collider)) continue;
    FreshGeometry(p, g);
    use(p, g);
  }
}

}  // namespace engine
