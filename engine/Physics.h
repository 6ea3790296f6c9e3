// Platform layer: the physics world (colliders, trigger notices, ray casts and the broad phase
// along the track) and the `Physics` facade the game calls.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/CharacterController.h"
#include "engine/Colliders.h"
#include "engine/Math.h"
#include "engine/Ray.h"
#include "engine/Runtime.h"

namespace engine {

class LayerTable;

struct RaycastHit {
  Collider* collider = nullptr;  // valid for this frame; keep a Handle<Collider> to hold on
  Vector3 point;
  float distance = 0;
  Vector3 normal;
};

// Whether queries see trigger colliders.
enum class QueryTriggers : std::uint8_t { Ignore, Collide };

// Every layer but "Ignore Raycast" (layer 2).
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Queries (ray casts and overlaps):
// - triggers are not hit unless QueryTriggers::Collide is asked for;
// - a collider that contains the ray's origin is not hit (a ray from inside the runner's own
//   colliders sees what lies below them); a ray starting exactly on a surface hits it at 0;
// - disabled colliders, colliders on inactive objects and controllers that do not detect
//   collisions are never hit; only layers in the mask count;
// - ray casts test exact shapes (boxes and ramps in their own rotated frame, spheres, capsules);
//   overlap queries test world bounds (aligned ramps with their sloped top);
// - every collider is tested at its shape now; a static collider moved by code to another
//   stretch of track is found there from the next frame's physics step (moving bodies, objects
//   with a Body or CharacterController and their descendants, are found wherever they are).
//
// Trigger notices, in the frame's trigger step (before the components' frame notices), from the
// overlaps as the previous frame left them:
// - a pair counts when at least one collider is a trigger, at least one belongs to a moving
//   body, the two belong to different bodies, their layers collide and their bounds overlap
//   (aligned ramps with their sloped top); a controller that does not detect collisions takes
//   part in no pair;
// - enter when an overlap starts, stay every frame while it lasts, exit when it ends by
//   movement (or by a change of size, trigger flag, layer or detection). A collider disabled,
//   deactivated or destroyed leaves its pairs with no exit; when the pair comes back it enters
//   again;
// - notices go to every component of the collider's object and, when the collider is on a
//   descendant of its body, of the body's object: disabled components too, never components of
//   inactive objects; both sides hear (a's components with b, then b's with a); exits come
//   first, then enters, then stays;
// - a handler may move, disable or destroy any collider (the other one too): notices of pairs
//   whose collider has gone are skipped, moves count from the next frame.
//
// Broad phase: static colliders sit in a 1-D grid of buckets along z (hashed, so the endless
// track never grows it); moving colliders are kept apart and tested against their neighbours.
// Each collider watches its object's transform: a change of placement (its own, an ancestor's,
// a new parent) or of size queues it, and the step places again only the queued ones (their
// world z-extent and body), re-bucketing those whose bucket range changed. A body marker made
// or removed places every collider again. The shapes themselves are computed only for the
// colliders a mover or a query meets.
class PhysicsWorld : public Module {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The trigger step: refresh, then enter/stay/exit notices.
  void BeforeFrame() override;
  // Places the colliders that moved or changed size since the last step now (the trigger step
  // does it each frame).
  void SyncTransforms();

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::uint32_t layerMask = kDefaultRaycastLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
  // Colliders whose bounds overlap the world box; `results` is cleared first. Returns the count.
  std::size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                         std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  // Whether any collider's bounds come within `radius` of `center`.
  bool CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Ignore);

  std::size_t colliderCount() const { return live_.size(); }
  std::size_t movingColliderCount() const { return movers_.size(); }
  static constexpr float kBucketSize = 32.0f;

 private:
  friend class Collider;
  friend class Body;
  friend class CharacterController;

  struct Proxy;
  struct PairKey;
  struct Notice;
  struct Solid;

  void Register(Collider& c);
  void Unregister(Collider& c);
  // Body markers (Body, CharacterController) from their creation to their destruction.
  static void MarkBody(SceneObject& o, bool& marked);
  static void UnmarkBody(SceneObject& o, bool& marked);
  bool IsBody(const SceneObject* o) const;
  SceneObject* FindBody(const SceneObject& o) const;

  void Refresh();
  void RefreshProxy(std::uint32_t id);
  void QueueRefresh(std::uint32_t id);
  void FreshGeometry(const Proxy& p, ColliderGeometry& out) const;
  // The same shape, kept from the last call while neither placement nor size changed.
  const ColliderGeometry& KeptGeometry(const Proxy& p) const;
  // Calls use(proxy, its shape now) for each collider that `accept` takes among the statics
  // bucketed near [z0, z1] and all moving ones.
  template <class A, class U> void ForQueryCandidates(float z0, float z1, A&& accept, U&& use);
  void Bucket(std::uint32_t id, int b0, int b1);
  void Unbucket(std::uint32_t id);
  void SetMover(std::uint32_t id, bool moving);
  // Calls fn(id) once for every static collider whose buckets meet [z0, z1], and the oversized.
  template <class F> void ForStaticsNear(float z0, float z1, F&& fn);
  void CollectPairs();
  void Deliver();
  void Notify(std::uint8_t kind, std::uint32_t self, std::uint32_t selfGen, std::uint32_t other,
              std::uint32_t otherGen);
  bool Valid(std::uint32_t id, std::uint32_t gen) const;
  bool Pairs(const Collider& a, SceneObject* aBody, const ColliderGeometry& aGeo, const Collider& b,
             SceneObject* bBody, const ColliderGeometry& bGeo) const;
  static void ZRange(const Collider& c, const Vector3& pos, const Quaternion& rot, const Vector3& scale, float& z0,
                     float& z1);
  static bool QueryAccepts(const Collider& c, std::uint32_t mask, QueryTriggers triggers);
  static bool Detects(const Collider& c);
  LayerTable& Layers();

  // Controller motion (CharacterController.cpp).
  CollisionFlags MoveController(CharacterController& cc, const Vector3& motion);
  void GatherSolids(const CharacterController& cc, const Bounds& region);

  std::vector<Proxy> proxies_;
  std::vector<std::uint32_t> freeIds_;
  std::vector<std::uint32_t> live_;
  std::vector<std::uint32_t> movers_;
  std::vector<std::vector<std::uint32_t>> buckets_;
  std::vector<std::uint32_t> oversized_;
  std::vector<std::uint32_t> queued_;     // colliders to place again at the next step
  bool refreshAll_ = false;
  std::vector<SceneObject*> bodies_;      // objects with a body marker, one entry per marker
  std::vector<PairKey> previous_, current_;
  std::vector<Notice> notices_;
  std::vector<Solid> solids_;
  std::vector<ColliderGeometry> moverGeo_;
  std::uint32_t stamp_ = 0;
  bool delivering_ = false;
  LayerTable* layers_ = nullptr;
};

// The current runtime's physics world, in the calls the game makes.
struct Physics {
  static PhysicsWorld& World();

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = math::Infinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = math::Infinity,
                      std::uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = math::Infinity,
                      std::uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  static std::size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                                std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  static bool CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Ignore);
  static void SyncTransforms();

  // The layer collision matrix (the same one Layers.h keeps).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
