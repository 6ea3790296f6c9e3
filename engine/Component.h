// Platform layer: behaviour attached to a scene object, with its lifecycle notices, routines,
// delayed calls and named-message handlers.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine {

class Collider;

class Component : public Lifetime {
 public:
  Component() = default;
  // A copy (for copies of live objects) starts detached and unnotified; it answers the notices
  // its original answers, being of the same type.
  Component(const Component& o) : Lifetime(o), enabled_(o.enabled_), answered_(o.answered_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }
  bool CompareTag(std::string_view t) const { return object_->CompareTag(t); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, on an active object, and its enable notice has been given.
  bool isActiveAndEnabled() const { return notifiedEnabled_; }
  // The notices of engine::notices this component's type overrides (all when it is not known).
  std::uint8_t answeredNotices() const { return answered_; }

  template <class T> T* GetComponent() const { return object_->GetComponent<T>(); }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    return object_->GetComponentInChildren<T>(includeInactive);
  }
  template <class T> T* GetComponentInParent() const { return object_->GetComponentInParent<T>(); }

  // Routines on this component's scheduler: the first step runs at once. They end with the object's
  // deactivation or destruction, but go on while the component is disabled.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Delayed calls by name, on game time; they end with the component.
  void Invoke(std::string name, double delay, std::function<void()> fn);
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Named messages this component answers (see SceneObject::SendMessage).
  void OnMessage(std::string name, std::function<void(const std::any&)> handler);
  bool HandlesMessage(std::string_view name) const;

  // For copies of live objects: a component that can be copied returns a fresh copy of itself.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // Lifecycle notices, in the order they come: created (on first activation), enabled, started
  // (before its first frame), frame, late frame, GUI pass, disabled, destroyed.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnGui() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // Application notices.
  virtual void OnFocus(bool focused) {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}
  // Physics notices; they reach disabled components too, never inactive objects.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  // Rendering notices.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool notifiedEnabled_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool inPasses_ = false;  // in the per-frame pass lists of the notices it answers
  std::uint8_t answered_ = notices::All;
  std::size_t registryIndex_ = static_cast<std::size_t>(-1);
  std::uint64_t creation_ = 0;  // place in the creation order, which the passes keep
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messages_;
};

namespace detail {
// Whether a component of c's type is a T, kept per type: searches of an object's components ask
// it of every component they pass, and most answers are no, which then costs no cast.
template <class T>
bool IsA(const Component& c) {
  if constexpr (std::is_same_v<T, Component>) {
    return true;
  } else {
    struct Verdict {
      const std::type_info* type = nullptr;
      bool isA = false;
    };
    static Verdict verdicts[64];
    const std::type_info* type = &typeid(c);
    Verdict& v = verdicts[(reinterpret_cast<std::uintptr_t>(type) >> 4) % 64];
    if (v.type != type) v = {type, dynamic_cast<const T*>(&c) != nullptr};
    return v.isA;
  }
}
}  // namespace detail

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyed_ && detail::IsA<T>(*c)) return dynamic_cast<T*>(c.get());
  return nullptr;
}
template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (!c->destroyed_ && detail::IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
}
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (T* t = ch->template GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents<T>(out);
  for (const auto& ch : children_) ch->template GetComponentsInChildren<T>(out, includeInactive);
}
template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

namespace detail {
// The snapshots of ForEachComponent, stacked for walks inside walks; keeps its room.
std::vector<Handle<Component>>& ComponentWalkStack();
}  // namespace detail

template <class F>
void SceneObject::ForEachComponent(F&& fn) {
  auto& stack = detail::ComponentWalkStack();
  const std::size_t base = stack.size();
  for (const auto& c : components_)
    if (!c->destroyed_) stack.emplace_back(c.get());
  const std::size_t end = stack.size();
  for (std::size_t i = base; i < end; ++i)
    if (Component* c = stack[i].get(); c && !c->destroyed_) fn(*c);
  stack.resize(base);
}

// Typed copy helper: `std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }`.
template <class T>
std::unique_ptr<Component> CloneAs(const T& self) {
  return std::make_unique<T>(self);
}

}  // namespace engine
