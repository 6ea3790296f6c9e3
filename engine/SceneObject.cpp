// Platform layer: object hierarchy, activation and named messages.
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {
namespace {
// Builds and reshapes the tree of scene objects and carries active state and named messages
// through it. An object is owned by one list, its parent's children or its scene's roots, so
// moving it means taking the owning pointer out of one list and putting it into another. SetActive
// and SetParent both finish in UpdateActiveInHierarchy, which tells the World about each object
// whose effective state flips. Components join through Attach, which registers them with the World
// and activates them at once or leaves them for the end of a batch. Destruction is handed to the
// World, either queued or immediate.
World& TheWorld() { return Runtime::Current().world; }

}  // namespace

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), transform_(*this), scene_(scene) {}

SceneObject::~SceneObject() {
  // The mark goes first, so it is already set while the destructors of the components and children
  // run.
  MarkDestroyed();
  // Components go before children, as they were added after the object itself.
  components_.clear();
  children_.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  if (parent) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), parent->scene_));
    SceneObject& ref = *obj;
    ref.parent_ = parent;
    // A new object has activeSelf_ true, so its effective state is simply its parent's. It starts
    // inactive under an inactive parent, and no deactivation notice is sent.
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
    return ref;
  }
  return CreateIn(TheWorld().ActiveScene(), std::move(name));
}

SceneObject& SceneObject::CreateIn(Scene& scene, std::string name) {
  auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), &scene));
  SceneObject& ref = *obj;
  scene.roots_.push_back(std::move(obj));
  return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> c, std::uint8_t answered) {
  Component& ref = *c;
  // The owner and the notice mask are in place before the render system or the World is handed the
  // component.
  ref.object_ = this;
  ref.answered_ = answered;
  components_.push_back(std::move(c));
  // A listener to visibility joining an object whose renderers are not tested has them tested.
  if (answered & notices::Visibility)
    if (RenderSystem* rendering = Runtime::Current().Find<RenderSystem>()) rendering->ListenerAdded(*this);
  World& w = TheWorld();
  w.Register(ref);
  // While a batch is open, activation is put off by queueing the component; it is registered
  // already.
  if (w.batchDepth_ > 0)
    w.pendingCreate_.push_back(&ref);
  else
    w.Activate(ref);
}

Component& SceneObject::AdoptComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The mask the component already carries is passed back in, since its concrete type is not known
  // here. The reference outlives the move because only the owning pointer changes hands.
  const std::uint8_t answered = ref.answered_;
  Attach(std::move(c), answered);
  return ref;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the effective state and passes it down. An unchanged result ends the walk, as nothing
// below can differ: a child with activeSelf_ false stays inactive when its parent wakes, so its
// whole subtree is left alone.
void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = TheWorld();
  if (now)
    w.OnHierarchyActivated(*this);
  else
    w.OnHierarchyDeactivated(*this);
  // Notices may change the children; walk by index and re-read the state of this object.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Walks up from the new parent before anything is touched; meeting this object there would close
  // a loop in the tree.
  for (SceneObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::Error("SetParent: an object cannot become a child of itself or of its descendants", this);
      return;
    }
  // The world placement has to be read while the old parents still apply.
  const Vector3 worldPos = transform_.position();
  const Quaternion worldRot = transform_.rotation();
  const Vector3 worldScale = transform_.lossyScale();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Ownership is held locally between the two lists; erasing the slot without this move would
  // destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*it);
  from.erase(it);

  parent_ = newParent;
  // The world placement now comes from other parents, whatever the local values become.
  transform_.MarkStale();
  if (newParent) {
    if (newParent->scene_ != scene_) SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3::One();
    // The local scale is the world scale divided by the parent's, per axis: 6 under a parent of 2
    // becomes 3. A zero parent axis cannot be divided by, so the world value is kept.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    transform_.setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Comes last, so notices sent from here see the new parent, scene and placement.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Takes one path part per round: "a/b" looks for "a" among the children, then "b" among the
// children of "a". Objects being destroyed are passed over, so a living one of the same name is
// found instead.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& ch : cur->children_)
      if (ch->name_ == part && !ch->destroying_) { next = ch.get(); break; }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves the start, which counts as not found.
  return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& ch : children_) {
    // Skips the whole subtree of an object being destroyed, not just the object.
    if (ch->destroying_) continue;
    if (ch->name_ == name) return ch.get();
    if (SceneObject* d = ch->FindDescendant(name)) return d;
  }
  return nullptr;
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  if (from < 0) return;
  // The list holds at least this object here, so the upper bound is never below zero.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  // The index is the final position, counted after removal: moving A to 2 in A, B, C leaves B, C,
  // and inserting at 2 gives B, C, A.
  list.insert(list.begin() + index, std::move(self));
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void SceneObject::SendMessage(std::string_view name, const std::any& arg) {
  ForEachComponent([&](Component& c) {
    for (auto& [n, fn] : c.messages_)
      if (n == name) {
        // The handler may replace itself; call a copy.
        auto handler = fn;
        handler(arg);
        // At most one handler per component runs. Leaving the loop at once also matters because
        // the handler may have changed the list being walked.
        break;
      }
  });
}

void SceneObject::BroadcastMessage(std::string_view name, const std::any& arg) {
  // A handler may destroy this object, so the handle is tested before children_ is read on each
  // round.
  Handle<SceneObject> self(this);
  SendMessage(name, arg);
  for (std::size_t i = 0; self && i < children_.size(); ++i)
    if (children_[i]->activeInHierarchy_) children_[i]->BroadcastMessage(name, arg);
}

void SceneObject::SendMessageUpwards(std::string_view name, const std::any& arg) {
  for (SceneObject* o = this; o; o = o->parent_) o->SendMessage(name, arg);
}

void SceneObject::KeepAcrossLoads() {
  // Only roots can move between root lists, so a child is detached first, keeping its world
  // placement.
  if (parent_) SetParent(nullptr);
  World& w = TheWorld();
  Scene& keep = w.PersistentScene();
  if (scene_ == &keep) return;
  auto& from = scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  auto self = std::move(*it);
  from.erase(it);
  keep.roots_.push_back(std::move(self));
  SetSceneRecursive(&keep);
}

void Destroy(SceneObject& object) { Runtime::Current().world.QueueDestroy(object); }
void Destroy(Component& component) { Runtime::Current().world.QueueDestroy(component); }
void DestroyImmediate(SceneObject& object) { Runtime::Current().world.DestroyNow(object); }
void DestroyImmediate(Component& component) { Runtime::Current().world.DestroyNow(component); }

}  // namespace engine
