// Platform layer: the collider components (box, sphere, capsule, ramp) and the kinematic body
// marker that makes an object's colliders count as moving for trigger notices.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

struct RaycastHit;
class PhysicsWorld;

enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule, Ramp, Controller };

// A collider's shape in world space, as the physics world tests it. Computed from the object's
// world position, rotation and lossy scale (see Collider::geometry()).
struct ColliderGeometry {
  ColliderShape shape = ColliderShape::Box;
  Bounds bounds;                 // world axis-aligned bounds
  Vector3 center;                // world centre of the shape
  Quaternion rotation;           // box, ramp: world rotation
  Vector3 scale{1, 1, 1};        // box, ramp: world lossy scale (signed)
  Vector3 halfSize;              // box, ramp: half size before scaling
  float radius = 0;              // sphere, capsule, controller: world radius
  Vector3 segmentA, segmentB;    // capsule, controller: world ends of the inner segment
  float rampStart = 0, rampEnd = 0;  // ramp: top above the bottom at local -z and +z, unscaled
  // Ramp standing upright with its slope along world z: its top rises in a straight line from
  // topAtMinZ (at bounds.Min().z) to topAtMaxZ (at bounds.Max().z). Other ramps are treated as
  // their box by the overlap tests and the controller (ray casts stay exact for every ramp).
  bool rampAligned = false;
  float topAtMinZ = 0, topAtMaxZ = 0;

  // Highest point of the top over the world z interval [z0, z1] clipped to the shape; the box
  // top for anything but an aligned ramp.
  float TopOver(float z0, float z1) const;
  // Positive-volume overlap with a world box; aligned ramps honour their sloped top.
  bool Overlaps(const Bounds& box) const;
};

// Base of every collider. A collider takes part in physics while it is enabled and its object is
// active; its layer is the object's layer, its tag and name the object's.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t) { isTrigger_ = t; }
  int layer() const { return object().layer(); }
  ColliderShape shape() const { return shape_; }
  // Centre of the shape in the object's space.
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& c) {
    center_ = c;
    Reshaped();
  }

  // World axis-aligned bounds now (rotated boxes give the bounds of the rotated box).
  Bounds bounds() const { return geometry().bounds; }
  ColliderGeometry geometry() const;
  // The moving body this collider belongs to: the nearest object, this one or an ancestor, that
  // has a Body or a CharacterController (enabled or not); null for a static collider.
  SceneObject* attachedBody() const;

  // This collider alone, exact shape. A ray that starts inside the collider does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

  // World shape from a world pose of the object; each shape gives its own.
  virtual void ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                               ColliderGeometry& out) const = 0;

 protected:
  explicit Collider(ColliderShape s, const Vector3& center = {}) : shape_(s), center_(center) {}
  Collider(const Collider& o) : Component(o), isTrigger_(o.isTrigger_), shape_(o.shape_), center_(o.center_) {}
  // Registration with the physics world follows the enabled notices.
  void OnEnabled() override;
  void OnDisabled() override;
  // A change of size or shape: the physics world places the collider again at its next step.
  void Reshaped();

 private:
  friend class PhysicsWorld;
  static constexpr std::uint32_t kNoProxy = 0xFFFFFFFFu;
  // While registered, tells the physics world that the object's placement changed.
  class PlacementWatch final : public TransformWatch {
   public:
    void OnTransformStale() override;
    PhysicsWorld* world = nullptr;
    std::uint32_t proxy = kNoProxy;
  };
  bool isTrigger_ = false;
  ColliderShape shape_;
  Vector3 center_;
  std::uint32_t proxy_ = kNoProxy;
  std::uint32_t sizeVersion_ = 0;  // counts the changes of size or shape
  PlacementWatch watch_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  explicit BoxCollider(const Vector3& size, const Vector3& center = {})
      : Collider(ColliderShape::Box, center), size_(size) {}

  const Vector3& size() const { return size_; }
  void setSize(const Vector3& s) {
    size_ = s;
    Reshaped();
  }

  void ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                       ColliderGeometry& out) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  explicit SphereCollider(float radius, const Vector3& center = {})
      : Collider(ColliderShape::Sphere, center), radius_(radius) {}

  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    Reshaped();
  }

  void ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                       ColliderGeometry& out) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  // Axis of the capsule in the object's space.
  enum class Direction : std::uint8_t { X = 0, Y = 1, Z = 2 };

  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  CapsuleCollider(float radius, float height, const Vector3& center = {}, Direction d = Direction::Y)
      : Collider(ColliderShape::Capsule, center), radius_(radius), height_(height), direction_(d) {}

  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    Reshaped();
  }
  // Total length along the axis, caps included (never less than the diameter).
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = h;
    Reshaped();
  }
  Direction direction() const { return direction_; }
  void setDirection(Direction d) {
    direction_ = d;
    Reshaped();
  }

  void ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                       ColliderGeometry& out) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Direction direction_ = Direction::Y;
};

// A solid box whose walkable top rises in a straight line along the object's +z, from
// `startHeight` above the box's bottom at its -z face to `endHeight` at its +z face (train ramps,
// stairs). Heights are clamped to 0 .. size.y. Ray casts and the character controller land on the
// sloped top; a start higher than the end makes a ramp that falls along +z.
class RampCollider : public Collider {
 public:
  RampCollider() : Collider(ColliderShape::Ramp) {}
  RampCollider(const Vector3& size, float startHeight, float endHeight, const Vector3& center = {})
      : Collider(ColliderShape::Ramp, center), size_(size), startHeight_(startHeight), endHeight_(endHeight) {}

  const Vector3& size() const { return size_; }
  void setSize(const Vector3& s) {
    size_ = s;
    Reshaped();
  }
  float startHeight() const { return startHeight_; }
  float endHeight() const { return endHeight_; }
  void setHeights(float startHeight, float endHeight) {
    startHeight_ = startHeight;
    endHeight_ = endHeight;
    Reshaped();
  }

  void ComputeGeometry(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                       ColliderGeometry& out) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  Vector3 size_{1, 1, 1};
  float startHeight_ = 0.0f;
  float endHeight_ = 1.0f;
};

// Marks an object that code moves (moving trains, the chest holder): its colliders and those of
// its descendants count as moving, so they hear trigger notices with static colliders. Counts
// from its creation to its destruction, enabled or not.
class Body : public Component {
 public:
  Body() = default;
  Body(const Body& o) : Component(o) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
