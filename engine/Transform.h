// Platform layer: an object's place in the world, local to its parent, with its world placement
// cached until it or an ancestor changes.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Math.h"

namespace engine {

class SceneObject;
class Transform;

// Something kept from a transform's world placement (a collider's place in the physics grid)
// that wants to hear when the placement goes stale. It is told once per change of a fresh
// placement: until someone reads the placement again, further changes tell nothing more.
class TransformWatch {
 public:
  TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;
  virtual ~TransformWatch();

  // Told from inside a change of a transform: may not watch or unwatch anything.
  virtual void OnTransformStale() = 0;

  void Watch(Transform& t);
  void Unwatch();
  Transform* watched() const { return watched_; }

 private:
  friend class Transform;
  Transform* watched_ = nullptr;
  TransformWatch* next_ = nullptr;
};

// World values are computed with the same arithmetic as a walk up the parents, once per change:
// a local change (or a new parent) marks the transform and its descendants stale, and the first
// read after it recomputes. Marking stops at a transform already stale, since its descendants
// are then stale too (a fresh transform always has fresh ancestors).
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  // Local space (relative to the parent).
  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) {
    if (SameBits(localPosition_, p)) return;
    localPosition_ = p;
    MarkStale();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q) {
    if (SameBits(localRotation_, q)) return;
    localRotation_ = q;
    MarkStale();
  }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void setLocalEulerAngles(const Vector3& deg) { setLocalRotation(Quaternion::Euler(deg)); }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s) {
    if (SameBits(localScale_, s)) return;
    localScale_ = s;
    MarkStale();
  }

  // World space.
  Vector3 position() const { return Pose().position; }
  void setPosition(const Vector3& p);
  Quaternion rotation() const { return Pose().rotation; }
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void setEulerAngles(const Vector3& deg) { setRotation(Quaternion::Euler(deg)); }
  Vector3 lossyScale() const { return Pose().scale; }

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }

  Matrix4x4 localToWorldMatrix() const {
    if (!matrixFresh_) RefreshMatrix();
    return matrix_;
  }
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return rotation().Inverse() * world; }

  void Translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }
  // Rotates about an axis given in local space.
  void Rotate(const Vector3& localAxis, float degrees) {
    setLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, localAxis));
  }
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());
  // Resets the local placement to zero position, no rotation and unit scale.
  void ResetLocal() {
    localPosition_ = {};
    localRotation_ = Quaternion::Identity();
    localScale_ = Vector3::One();
    MarkStale();
  }
  bool IsChildOf(const Transform& other) const;

  // Counts the changes of the world placement: a value read now differs from any read before the
  // placement last changed.
  std::uint32_t worldVersion() const {
    Pose();
    return version_;
  }

 private:
  friend class SceneObject;
  friend class TransformWatch;
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
  };
  const WorldPose& Pose() const {
    if (!poseFresh_) RefreshPose();
    return pose_;
  }
  void RefreshPose() const;
  void RefreshMatrix() const;
  // This transform and its descendants go stale (a local change, or a new parent).
  void MarkStale();
  // Bit for bit, so an equal value keeps the cache only when the world values would come out
  // the same (a signed zero counts as a change).
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }

  SceneObject* owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  mutable WorldPose pose_;
  mutable Matrix4x4 matrix_;
  mutable bool poseFresh_ = false;
  mutable bool matrixFresh_ = false;
  std::uint32_t version_ = 0;
  TransformWatch* watches_ = nullptr;
};

}  // namespace engine
