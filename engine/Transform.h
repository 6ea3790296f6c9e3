// Platform layer: an object's place in the world, local to its parent.
#pragma once

#include "engine/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  // Local space (relative to the parent).
  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) { localPosition_ = p; }
  const Quaternion& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q) { localRotation_ = q; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void setLocalEulerAngles(const Vector3& deg) { localRotation_ = Quaternion::Euler(deg); }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s) { localScale_ = s; }

  // World space.
  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void setEulerAngles(const Vector3& deg) { setRotation(Quaternion::Euler(deg)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return rotation().Inverse() * world; }

  void Translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }
  // Rotates about an axis given in local space.
  void Rotate(const Vector3& localAxis, float degrees) {
    localRotation_ = localRotation_ * Quaternion::AngleAxis(degrees, localAxis);
  }
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());
  // Resets the local placement to zero position, no rotation and unit scale.
  void ResetLocal() {
    localPosition_ = {};
    localRotation_ = Quaternion::Identity();
    localScale_ = Vector3::One();
  }
  bool IsChildOf(const Transform& other) const;

 private:
  SceneObject* owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
