// Platform layer: component state changes and the per-component routine and delayed-call doors.
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace detail {
// Created on first use and shared by all ForEachComponent walks. A walk works by index from its
// own base, because a walk nested inside a callback may grow the vector and move its entries.
std::vector<Handle<Component>>& ComponentWalkStack() {
  static std::vector<Handle<Component>> stack = [] {
    std::vector<Handle<Component>> s;
    // Room for 64 handles up front; a larger walk still works, it only grows the vector, and that
    // capacity stays for later walks.
    s.reserve(64);
    return s;
  }();
  return stack;
}
}  // namespace detail

Component::~Component() {
  MarkDestroyed();
  // An index of -1 means the component is in no registry. TryCurrent is used because a component
  // may be destroyed when no runtime is left to unregister from.
  if (registryIndex_ != static_cast<std::size_t>(-1))
    if (Runtime* rt = Runtime::TryCurrent()) rt->world.Unregister(*this);
}

void Component::setEnabled(bool e) {
  // Setting the same value again gives no second notice.
  if (enabled_ == e) return;
  // The flag changes before the notice goes out, so a handler that reads enabled() sees the new
  // value. A detached or destroyed component only stores the flag.
  enabled_ = e;
  if (!object_ || destroyed_) return;
  World& w = Runtime::Current().world;
  if (e) {
    if (created_ && object_->activeInHierarchy()) w.NotifyEnabled(*this);
  } else {
    w.NotifyDisabled(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  // The test for a null object comes first, since activeInHierarchy is asked through it. enabled_
  // is not tested: a disabled component on an active object can start routines.
  if (!object_ || destroyed_ || !object_->activeInHierarchy()) {
    Log::Warning("A routine cannot start on an inactive or destroyed object", object_);
    return {};
  }
  return Runtime::Current().scheduler.Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& h) { Runtime::Current().scheduler.Stop(h); }
void Component::StopRoutine(std::string_view name) { Runtime::Current().scheduler.StopNamed(*this, name); }
void Component::StopAllRoutines() { Runtime::Current().scheduler.StopAll(*this); }

void Component::Invoke(std::string name, double delay, std::function<void()> fn) {
  Runtime::Current().scheduler.Invoke(*this, std::move(name), delay, 0.0, std::move(fn));
}
void Component::InvokeRepeating(std::string name, double delay, double rate, std::function<void()> fn) {
  // A zero, negative or NaN rate becomes 0.0, the same value Invoke passes for a call that does
  // not repeat.
  Runtime::Current().scheduler.Invoke(*this, std::move(name), delay, rate > 0 ? rate : 0.0, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { Runtime::Current().scheduler.CancelInvoke(*this, name); }
void Component::CancelInvoke() { Runtime::Current().scheduler.CancelAllInvokes(*this); }
bool Component::IsInvoking(std::string_view name) const { return Runtime::Current().scheduler.IsInvoking(*this, name); }
bool Component::IsInvoking() const { return Runtime::Current().scheduler.IsInvoking(*this); }

void Component::OnMessage(std::string name, std::function<void(const std::any&)> handler) {
  // One handler per name: registering a name again replaces the handler in place.
  for (auto& [n, fn] : messages_)
    if (n == name) { fn = std::move(handler); return; }
  messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandlesMessage(std::string_view name) const {
  for (const auto& m : messages_)
    if (m.first == name) return true;
  return false;
}

}  // namespace engine
