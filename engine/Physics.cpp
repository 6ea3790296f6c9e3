// Platform layer: the physics world's collider registry, the bucket grid along z, the trigger
// step and the queries, with the `Physics` facade.
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/PhysicsDetail.h"

namespace engine {

using physics::BucketOf;
using physics::kSlots;
using physics::kMaxSpan;
using physics::SlotOf;

PhysicsWorld::PhysicsWorld() : buckets_(kSlots) {
  // Room for a laid piece's colliders in every slot up front, so a long run never grows a bucket.
  for (auto& b : buckets_) b.reserve(32);
  live_.reserve(256);
  movers_.reserve(16);
  previous_.reserve(64);
  current_.reserve(64);
  notices_.reserve(64);
  solids_.reserve(32);
  moverGeo_.reserve(16);
  queued_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders that outlive the world must not call back into it.
  for (std::uint32_t id : live_) {
    Collider& c = *proxies_[id].collider;
    c.proxy_ = Collider::kNoProxy;
    c.watch_.Unwatch();
    c.watch_.world = nullptr;
  }
}

// The table is looked up on first use and the pointer kept. Pairs reads layers_ directly, so
// CollectPairs calls this before it tests anything.
LayerTable& PhysicsWorld::Layers() {
  if (!layers_) layers_ = &Runtime::Current().Get<LayerTable>();
  return *layers_;
}

// --- Registry --------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  // A collider that already holds a proxy keeps it, so a repeated call changes nothing.
  if (c.proxy_ != Collider::kNoProxy) return;
  std::uint32_t id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    id = static_cast<std::uint32_t>(proxies_.size());
    proxies_.emplace_back();
    // Every id may come back at once (a piece of many coins recycled), so the free list has room
    // for all of them from when they are made.
    if (freeIds_.capacity() < proxies_.capacity()) freeIds_.reserve(proxies_.capacity());
  }
  Proxy& p = proxies_[id];
  p.collider = &c;
  p.livePos = static_cast<std::uint32_t>(live_.size());
  // A reused slot still carries its last owner's marks, so they are reset here. gen is kept,
  // because it tells this owner from the earlier ones in stored pairs.
  p.moverPos = Proxy::kNone;
  p.bucketed = p.oversized = p.warned = false;
  p.body = nullptr;
  live_.push_back(id);
  // A slot taken again holds another collider's kept shape.
  proxies_[id].shapeKept = false;
  c.proxy_ = id;
  // Sorts the collider into the buckets or the movers; this needs the slot's collider to be set
  // already.
  RefreshProxy(id);
  // Placed now from a fresh transform, so its next change is heard.
  c.watch_.world = this;
  c.watch_.proxy = id;
  c.watch_.Watch(c.object().transform());
  // The free list has room for every id; the queue for every id once.
  if (queued_.capacity() < proxies_.capacity()) queued_.reserve(proxies_.capacity());
}

void PhysicsWorld::Unregister(Collider& c) {
  const std::uint32_t id = c.proxy_;
  // The slot must still name this very collider, or another one's proxy would be released.
  if (id == Collider::kNoProxy || id >= proxies_.size() || proxies_[id].collider != &c) return;
  Unbucket(id);
  SetMover(id, false);
  Proxy& p = proxies_[id];
  // The last live id fills the gap and learns its new place. If the id is itself the last, it is
  // written onto itself and then popped, which is why livePos is cleared only afterwards.
  const std::uint32_t last = live_.back();
  live_[p.livePos] = last;
  proxies_[last].livePos = p.livePos;
  live_.pop_back();
  p.collider = nullptr;
  p.body = nullptr;
  p.livePos = Proxy::kNone;
  // Pairs and notices that still hold this id with the old number now fail Valid, even after the
  // slot is taken again.
  ++p.gen;
  freeIds_.push_back(id);
  c.proxy_ = Collider::kNoProxy;
  c.watch_.Unwatch();
  c.watch_.world = nullptr;
  c.watch_.proxy = Collider::kNoProxy;
}

// A new body can turn every collider beneath it from a static into a mover, so the next Refresh
// goes over all of them. The caller's flag keeps an object from being listed twice.
void PhysicsWorld::MarkBody(SceneObject& o, bool& marked) {
  if (marked) return;
  PhysicsWorld& w = Runtime::Current().Get<PhysicsWorld>();
  w.bodies_.push_back(&o);
  w.refreshAll_ = true;
  marked = true;
}

void PhysicsWorld::UnmarkBody(SceneObject& o, bool& marked) {
  if (!marked) return;
  marked = false;
  // Find, unlike the Get used for marking, may give null here; the caller's flag is cleared all
  // the same.
  PhysicsWorld* w = Runtime::Current().Find<PhysicsWorld>();
  if (!w) return;
  auto it = std::find(w->bodies_.begin(), w->bodies_.end(), &o);
  if (it != w->bodies_.end()) w->bodies_.erase(it);
  w->refreshAll_ = true;
}

bool PhysicsWorld::IsBody(const SceneObject* o) const {
  for (const SceneObject* b : bodies_)
    if (b == o) return true;
  return false;
}

// Climbs from the object itself towards the root, so the nearest marked ancestor wins and an
// object can be its own body.
SceneObject* PhysicsWorld::FindBody(const SceneObject& o) const {
  if (bodies_.empty()) return nullptr;
  for (const SceneObject* a = &o; a; a = a->parent())
    if (IsBody(a)) return const_cast<SceneObject*>(a);
  return nullptr;
}

// An id alone is not enough to name a collider, since slots are reused; the generation has to
// match as well.
bool PhysicsWorld::Valid(std::uint32_t id, std::uint32_t gen) const {
  return id < proxies_.size() && proxies_[id].collider && proxies_[id].gen == gen;
}

// --- Refresh and buckets ---------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { Refresh(); }

// Brings the buckets and movers up to date, either for every live proxy or just for the queued
// ones. A full pass covers the queued ids too, so both ways end by emptying the queue.
void PhysicsWorld::Refresh() {
  if (refreshAll_) {
    refreshAll_ = false;
    for (std::size_t i = 0; i < live_.size(); ++i) RefreshProxy(live_[i]);
  } else {
    // A queued id may have been released (and taken again) since: only live slots count.
    for (std::size_t i = 0; i < queued_.size(); ++i)
      if (proxies_[queued_[i]].collider) RefreshProxy(queued_[i]);
  }
  for (std::uint32_t id : queued_) proxies_[id].queued = false;
  queued_.clear();
}

void PhysicsWorld::QueueRefresh(std::uint32_t id) {
  Proxy& p = proxies_[id];
  // The flag holds each id to one entry however often its transform changes, which keeps the queue
  // within the room Register reserves.
  if (p.queued) return;
  p.queued = true;
  queued_.push_back(id);
}

// Leaves the proxy in one of three places: among the movers if it has a body, in the z buckets if
// it has none, or in neither if its pose is not finite.
void PhysicsWorld::RefreshProxy(std::uint32_t id) {
  Proxy& p = proxies_[id];
  Collider& c = *p.collider;
  const SceneObject& o = c.object();
  Vector3 pos, scale;
  Quaternion rot;
  physics::WorldPose(o, pos, rot, scale);
  SceneObject* body = FindBody(o);
  p.body = body;
  float z0, z1;
  ZRange(c, pos, rot, scale, z0, z1);
  if (!pos.IsFinite() || !scale.IsFinite() || !std::isfinite(z0) || !std::isfinite(z1)) {
    // Not placeable: it takes part in nothing until its transform is sound again.
    if (!p.warned) {
      // Stays set until the slot is registered anew, so a collider that remains broken logs once
      // and not at every refresh.
      p.warned = true;
      Log::Error("Physics: a collider has a position or size that is not finite; it is left out", &o);
    }
    Unbucket(id);
    SetMover(id, false);
    return;
  }
  // Movers are tested from their own list each frame, so they stay out of the buckets; otherwise a
  // pair could be met by both routes.
  if (body) {
    Unbucket(id);
    SetMover(id, true);
    return;
  }
  SetMover(id, false);
  const int b0 = BucketOf(z0), b1 = BucketOf(z1);
  // Movement that stays within the same buckets costs no list changes.
  if (p.bucketed && p.b0 == b0 && p.b1 == b1) return;
  Unbucket(id);
  Bucket(id, b0, b1);
}

void PhysicsWorld::ZRange(const Collider& c, const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                          float& z0, float& z1) {
  if (c.shape() == ColliderShape::Box) {
    // Boxes are most of the track: only the z row of the rotation is needed.
    const auto& box = static_cast<const BoxCollider&>(c);
    // The box's centre is scaled first, then rotated, then added to the position.
    const float cz = pos.z + physics::Rotate(rot, Vector3::Scale(scale, box.center())).z;
    const Vector3 h(std::fabs(box.size().x * scale.x) * 0.5f, std::fabs(box.size().y * scale.y) * 0.5f,
                    std::fabs(box.size().z * scale.z) * 0.5f);
    float ez = h.z;
    if (!physics::IsIdentity(rot)) {
      const Quaternion& q = rot;
      // Each half extent adds its share along z by the size of its factor in the rotation's z row.
      // A quarter turn about y gives the factors 1, 0, 0, so a box of size 4 x 1 x 2 reaches 2
      // either side of its centre in z, not 1.
      ez = std::fabs(2.0f * (q.x * q.z - q.w * q.y)) * h.x + std::fabs(2.0f * (q.y * q.z + q.w * q.x)) * h.y +
           std::fabs(1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * h.z;
    }
    z0 = cz - ez;
    z1 = cz + ez;
    return;
  }
  ColliderGeometry g;
  c.ComputeGeometry(pos, rot, scale, g);
  z0 = g.bounds.Min().z;
  z1 = g.bounds.Max().z;
}

void PhysicsWorld::Bucket(std::uint32_t id, int b0, int b1) {
  Proxy& p = proxies_[id];
  p.bucketed = true;
  p.b0 = b0;
  p.b1 = b1;
  // Widened before subtracting, since two far apart ints could overflow. Buckets -2 to 3 make a
  // span of 6. A collider over the limit goes into one separate list instead of into very many
  // buckets.
  if (static_cast<long long>(b1) - b0 + 1 > kMaxSpan) {
    p.oversized = true;
    oversized_.push_back(id);
    return;
  }
  p.oversized = false;
  for (int b = b0; b <= b1; ++b) buckets_[SlotOf(b)].push_back(id);
}

// Relies on b0, b1 and oversized still being those the id was filed under, so it has to run before
// Bucket writes new ones.
void PhysicsWorld::Unbucket(std::uint32_t id) {
  Proxy& p = proxies_[id];
  if (!p.bucketed) return;
  p.bucketed = false;
  // Fills the gap with the last id, so the order within a bucket is not kept.
  auto drop = [id](std::vector<std::uint32_t>& v) {
    auto it = std::find(v.begin(), v.end(), id);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
  };
  if (p.oversized) {
    p.oversized = false;
    drop(oversized_);
    return;
  }
  for (int b = p.b0; b <= p.b1; ++b) drop(buckets_[SlotOf(b)]);
}

void PhysicsWorld::SetMover(std::uint32_t id, bool moving) {
  Proxy& p = proxies_[id];
  const bool is = p.moverPos != Proxy::kNone;
  if (is == moving) return;
  if (moving) {
    p.moverPos = static_cast<std::uint32_t>(movers_.size());
    movers_.push_back(id);
    return;
  }
  // Same removal as for live_: the last mover takes the place, and moverPos is cleared last in
  // case both are the same id.
  const std::uint32_t last = movers_.back();
  movers_[p.moverPos] = last;
  proxies_[last].moverPos = p.moverPos;
  movers_.pop_back();
  p.moverPos = Proxy::kNone;
}

// --- Trigger step ----------------------------------------------------------------------------

void PhysicsWorld::BeforeFrame() {
  // A handler that gets back here during delivery must not start a second pass, which would clear
  // the notices still being walked.
  if (delivering_) return;
  Refresh();
  CollectPairs();
  Deliver();
}

bool PhysicsWorld::Pairs(const Collider& a, SceneObject* aBody, const ColliderGeometry& aGeo, const Collider& b,
                         SceneObject* bBody, const ColliderGeometry& bGeo) const {
  // Colliders of one body never pair, and neither do two without a body, as null equals null. One
  // of the two has to be a trigger.
  if (aBody == bBody || !(a.isTrigger() || b.isTrigger()) || !Detects(a) || !Detects(b)) return false;
  if (!layers_->Collides(a.layer(), b.layer())) return false;
  // Each shape is tested against the other's bounds, and both tests have to pass.
  return aGeo.Overlaps(bGeo.bounds) && bGeo.Overlaps(aGeo.bounds);
}

void PhysicsWorld::CollectPairs() {
  current_.clear();
  Layers();
  auto add = [this](std::uint32_t x, std::uint32_t y) {
    // The smaller id goes first, so a pair has the same key whichever side met it, and Deliver can
    // recognise it from one frame to the next.
    if (x > y) std::swap(x, y);
    current_.push_back({x, proxies_[x].gen, y, proxies_[y].gen});
  };
  // The movers' shapes once; each static near a mover is shaped when it is met.
  moverGeo_.resize(movers_.size());  // grows once to the most movers seen
  // Shaped before the pair loop because mover i also needs the shapes of the later movers.
  for (std::size_t i = 0; i < movers_.size(); ++i) FreshGeometry(proxies_[movers_[i]], moverGeo_[i]);
  for (std::size_t i = 0; i < movers_.size(); ++i) {
    const std::uint32_t mid = movers_[i];
    const Proxy& m = proxies_[mid];
    const Collider& mc = *m.collider;
    if (!Detects(mc)) continue;
    const ColliderGeometry& mg = moverGeo_[i];
    ForStaticsNear(mg.bounds.Min().z, mg.bounds.Max().z, [&](std::uint32_t sid) {
      const Proxy& s = proxies_[sid];
      // Asked before the call below so that KeptGeometry shapes no static that could not pair
      // anyway.
      if (!mc.isTrigger() && !s.collider->isTrigger()) return;
      if (Pairs(mc, m.body, mg, *s.collider, nullptr, KeptGeometry(s))) add(mid, sid);
    });
    // Starting after i meets each pair of movers once and never a mover with itself.
    for (std::size_t j = i + 1; j < movers_.size(); ++j) {
      const Proxy& n = proxies_[movers_[j]];
      if (Pairs(mc, m.body, mg, *n.collider, n.body, moverGeo_[j])) add(mid, movers_[j]);
    }
  }
  // Deliver walks this list and the previous one side by side, which works only if both are
  // sorted.
  std::sort(current_.begin(), current_.end());
}

void PhysicsWorld::Deliver() {
  notices_.clear();
  // Merge of last frame's pairs with this frame's: exits, then enters, then stays.
  for (std::uint8_t kind = 0; kind < 3; ++kind) {
    // With A and B before and B and C now, the first pass notes the exit of A, the second the
    // entry of C and the third the stay of B.
    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
      if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
        const PairKey& k = previous_[i++];
        // A pair that lost a collider to Unregister gets no exit notice, as its generation no
        // longer matches.
        if (kind == 0 && Valid(k.a, k.aGen) && Valid(k.b, k.bGen)) notices_.push_back({0, k});
      } else if (i == previous_.size() || current_[j] < previous_[i]) {
        if (kind == 1) notices_.push_back({1, current_[j]});
        ++j;
      } else {
        if (kind == 2) notices_.push_back({2, current_[j]});
        ++i;
        ++j;
      }
    }
  }
  // This frame's pairs become the next comparison's baseline before any handler runs; the old
  // list's storage is reused by the next CollectPairs.
  std::swap(previous_, current_);

  delivering_ = true;
  for (std::size_t n = 0; n < notices_.size(); ++n) {
    const Notice note = notices_[n];
    // Both sides are told, each with the other's collider. An earlier handler may have removed
    // either one, so Notify checks them again every time.
    Notify(note.kind, note.pair.a, note.pair.aGen, note.pair.b, note.pair.bGen);
    Notify(note.kind, note.pair.b, note.pair.bGen, note.pair.a, note.pair.aGen);
  }
  delivering_ = false;
}

void PhysicsWorld::Notify(std::uint8_t kind, std::uint32_t self, std::uint32_t selfGen, std::uint32_t other,
                          std::uint32_t otherGen) {
  if (!Valid(self, selfGen) || !Valid(other, otherGen)) return;
  SceneObject& own = proxies_[self].collider->object();
  // Looked up now and not taken from the proxy, whose body dates from the last refresh; a handler
  // may have changed the hierarchy since.
  SceneObject* body = FindBody(own);
  // Left empty when the object is its own body, so its components are not told twice.
  Handle<SceneObject> bodyHandle(body != &own ? body : nullptr);
  // Every component of the object, disabled ones too, that was there when the walk began, once,
  // though a handler destroys another; stop as soon as either collider or the object drops out
  // (a handler may disable, deactivate or destroy anything).
  auto reach = [&](SceneObject& target) {
    Handle<SceneObject> alive(&target);
    target.ForEachComponent([&](Component& c) {
      if (!alive || !target.activeInHierarchy() || !Valid(self, selfGen) || !Valid(other, otherGen)) return;
      Collider& o = *proxies_[other].collider;
      if (kind == 0)
        c.OnTriggerExit(o);
      else if (kind == 1)
        c.OnTriggerEnter(o);
      else
        c.OnTriggerStay(o);
    });
  };
  reach(own);
  // The handle is read only after the object's own handlers have run, as one of them may have
  // destroyed the body.
  if (SceneObject* b = bodyHandle.get()) reach(*b);
}

// --- Queries ---------------------------------------------------------------------------------

bool PhysicsWorld::Detects(const Collider& c) {
  // Only a controller can opt out of detection, and the shape test ahead of the cast makes sure it
  // is one.
  return c.shape() != ColliderShape::Controller || static_cast<const CharacterController&>(c).detectCollisions();
}

bool PhysicsWorld::QueryAccepts(const Collider& c, std::uint32_t mask, QueryTriggers triggers) {
  const int layer = c.layer();
  // The range check has to come before the shift below, since shifting a 32-bit value by 32 or
  // more is undefined.
  if (!Detects(c) || layer < 0 || layer >= 32) return false;
  // For layer 5 the mask needs bit 5: a mask of 32 shifted right by 5 leaves 1, and the collider
  // is accepted.
  if (((mask >> static_cast<unsigned>(layer)) & 1u) == 0) return false;
  return triggers == QueryTriggers::Collide || !c.isTrigger();
}

const ColliderGeometry& PhysicsWorld::KeptGeometry(const Proxy& p) const {
  const Collider& c = *p.collider;
  // A controller's size has no change mark: it is always shaped afresh.
  const std::uint32_t place = c.object().transform().worldVersion();
  // The shape is reused while both the transform's world version and the collider's size version
  // match those it was made from. The returned reference points into the slot, so a later
  // reshaping changes what it shows.
  if (!p.shapeKept || p.keptPlace != place || p.keptSize != c.sizeVersion_ || c.shape() == ColliderShape::Controller) {
    FreshGeometry(p, p.kept);
    p.keptPlace = place;
    p.keptSize = c.sizeVersion_;
    p.shapeKept = true;
  }
  return p.kept;
}

void PhysicsWorld::FreshGeometry(const Proxy& p, ColliderGeometry& out) const {
  Vector3 pos, scale;
  Quaternion rot;
  physics::WorldPose(p.collider->object(), pos, rot, scale);
  p.collider->ComputeGeometry(pos, rot, scale, out);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::uint32_t layerMask,
                           QueryTriggers triggers) {
  const float len = ray.direction.Magnitude();
  // The comparisons are written negated so that NaN fails them too. An infinite maxDistance passes
  // and means no limit.
  if (!(len > 1e-12f) || !ray.origin.IsFinite() || !ray.direction.IsFinite() || !(maxDistance >= 0.0f)) return false;
  // With a direction of length 1, hit distances come out in world units however long the given
  // vector was.
  const Vector3 o = ray.origin, d = ray.direction / len;
  float best = maxDistance;
  Collider* found = nullptr;
  Vector3 bestNormal;
  // The stretch of z the ray covers; one along z without end visits every bucket once.
  float z0 = o.z, z1 = o.z;
  if (std::fabs(d.z) > 1e-7f) {
    const float span = std::isfinite(maxDistance) ? maxDistance : 1e30f;
    // From z = 10 with d.z = -1 and a distance of 5 the end is 5, so the range is 5 to 10. A ray
    // almost square to z keeps the single value o.z.
    const float end = o.z + d.z * span;
    z0 = std::fmax(std::fmin(o.z, end), -1e9f);
    z1 = std::fmin(std::fmax(o.z, end), 1e9f);
  }
  ForQueryCandidates(
      z0, z1, [&](const Collider& c) { return QueryAccepts(c, layerMask, triggers); },
      [&](const Proxy& p, const ColliderGeometry& g) {
        float t;
        Vector3 n;
        // best is also the limit passed to the test, so it shrinks with each hit. The first hit
        // may lie exactly at maxDistance; later ones must be strictly nearer, so a tie keeps the
        // earlier find.
        if (physics::RayGeometry(g, o, d, best, t, n) && (!found || t < best)) {
          best = t;
          found = p.collider;
          bestNormal = n;
        }
      });
  // On a miss the caller's hit is left untouched.
  if (!found) return false;
  hit.collider = found;
  hit.distance = best;
  hit.point = o + d * best;
  hit.normal = bestNormal;
  return true;
}

std::size_t PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                                     std::uint32_t layerMask, QueryTriggers triggers) {
  // Emptied before the bounds check, so a refused box leaves no earlier results behind.
  results.clear();
  // Bounds takes the full size, hence the doubling: half extents of (-1, 2, 3) give a size of (2,
  // 4, 6).
  const Bounds box(center, Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)) * 2.0f);
  if (!physics::FiniteBounds(box)) return 0;
  ForQueryCandidates(
      box.Min().z, box.Max().z, [&](const Collider& c) { return QueryAccepts(c, layerMask, triggers); },
      [&](const Proxy& p, const ColliderGeometry& g) {
        if (g.Overlaps(box)) results.push_back(p.collider);
      });
  return results.size();
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask, QueryTriggers triggers) {
  if (!center.IsFinite() || !(radius >= 0.0f)) return false;
  auto near = [&](const Bounds& b) {
    // Clamping the centre into the bounds gives their nearest point. For bounds from 0 to 2 on
    // each axis and a centre of (3, 1, 1) that is (2, 1, 1); its squared distance is 1, so a
    // radius of 1 just touches.
    const Vector3 c = Vector3::Min(Vector3::Max(center, b.Min()), b.Max());
    return (c - center).SqrMagnitude() <= radius * radius;
  };
  bool found = false;
  // One hit answers the question, so from then on the filter turns every candidate down. The
  // measure is the distance to a collider's bounds, not to its exact shape.
  ForQueryCandidates(
      center.z - radius, center.z + radius,
      [&](const Collider& c) { return !found && QueryAccepts(c, layerMask, triggers); },
      [&](const Proxy&, const ColliderGeometry& g) { found = near(g.bounds); });
  return found;
}

// --- Facade ----------------------------------------------------------------------------------

PhysicsWorld& Physics::World() { return Runtime::Current().Get<PhysicsWorld>(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggers triggers) {
  return World().Raycast(Ray(origin, direction), maxDistance, hit, layerMask, triggers);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit, QueryTriggers triggers) {
  return World().Raycast(Ray(origin, direction), maxDistance, hit, layerMask, triggers);
}
// For callers that need only yes or no; the details go into a local that is thrown away.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggers triggers) {
  RaycastHit ignored;
  return World().Raycast(Ray(origin, direction), maxDistance, ignored, layerMask, triggers);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggers triggers) {
  return World().Raycast(ray, maxDistance, hit, layerMask, triggers);
}
std::size_t Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                                std::uint32_t layerMask, QueryTriggers triggers) {
  return World().OverlapBox(center, halfExtents, results, layerMask, triggers);
}
bool Physics::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask, QueryTriggers triggers) {
  return World().CheckSphere(center, radius, layerMask, triggers);
}
void Physics::SyncTransforms() { World().SyncTransforms(); }
// This affects trigger pairs, which ask the layer table; the queries go by their own mask instead.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Layer::Table().IgnoreCollision(a, b, ignore); }
// The table stores what does collide, so the answer is turned round.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !Layer::Table().Collides(a, b); }

}  // namespace engine
