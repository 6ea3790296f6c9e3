// Platform layer: world placement from the parent chain, cached until a change marks it stale.
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace engine {

TransformWatch::~TransformWatch() { Unwatch(); }

void TransformWatch::Watch(Transform& t) {
  if (watched_ == &t) return;
  Unwatch();
  watched_ = &t;
  next_ = t.watches_;
  t.watches_ = this;
}

void TransformWatch::Unwatch() {
  if (!watched_) return;
  for (TransformWatch** link = &watched_->watches_; *link; link = &(*link)->next_)
    if (*link == this) {
      *link = next_;
      break;
    }
  watched_ = nullptr;
  next_ = nullptr;
}

Transform::~Transform() {
  while (watches_) watches_->Unwatch();
}

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::RefreshPose() const {
  // The ancestors first: marking counts on a fresh transform having fresh ancestors.
  const Transform* par = parent();
  if (par && !par->poseFresh_) par->RefreshPose();
  // The walk up the parents, as the uncached getters made it, so the values are the same.
  Vector3 p = localPosition_;
  Quaternion q = localRotation_;
  Vector3 s = localScale_;
  for (const Transform* t = par; t; t = t->parent()) {
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    q = t->localRotation_ * q;
    s = Vector3::Scale(s, t->localScale_);
  }
  pose_.position = p;
  pose_.rotation = q;
  pose_.scale = s;
  poseFresh_ = true;
}

void Transform::RefreshMatrix() const {
  const Transform* par = parent();
  if (par && !par->matrixFresh_) par->RefreshMatrix();
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  for (const Transform* t = par; t; t = t->parent())
    m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
  matrix_ = m;
  matrixFresh_ = true;
}

void Transform::MarkStale() {
  // Stale already: so are the descendants, and the watches have heard.
  if (!poseFresh_ && !matrixFresh_) return;
  poseFresh_ = false;
  matrixFresh_ = false;
  ++version_;
  for (TransformWatch* w = watches_; w; w = w->next_) w->OnTransformStale();
  for (std::size_t i = 0; i < owner_->childCount(); ++i) owner_->child(i).transform().MarkStale();
}

void Transform::setPosition(const Vector3& p) {
  Transform* par = parent();
  setLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quaternion& q) {
  Transform* par = parent();
  setLocalRotation(par ? (par->rotation().Inverse() * q).Normalized() : q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  for (const Transform* t = parent(); t; t = t->parent())
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  Transform* par = parent();
  Vector3 p = par ? par->InverseTransformPoint(world) : world;
  p = localRotation_.Inverse() * (p - localPosition_);
  auto safeDiv = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  Vector3 dir = worldTarget - position();
  if (dir.SqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(dir, worldUp));
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

}  // namespace engine
