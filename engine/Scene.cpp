// Platform layer: scenes, the component registry and the lifecycle passes.
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

// Keeps the scenes and carries components from registration through their created, enabled,
// started, per-frame, disabled and destroyed notices. A component enters the registry once, waits
// in the start queue after it is first enabled, and joins the per-frame lists only when started.
// Those lists and the registry stay in creation order, which the searches and binary lookups rely
// on. Notices can call back into this code, so flags are set before a notice goes out and state is
// checked again after it. Destruction asked for during a frame is queued and carried out by
// DestroyPending, while the scheduler is reached through the current runtime.
SceneObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->name() == name && !r->destroying_) return r.get();
  return nullptr;
}

namespace {
// Incremented before use, so the first world is 1 and a fresh SearchMiss, whose world is 0,
// matches none.
std::uint64_t g_worlds = 0;
}  // namespace

World::World() : serial_(++g_worlds) {
  // Room for the passes of a whole game scene, so enabling components never grows them in play.
  for (PassList* list : {&framePass_, &latePass_, &guiPass_}) list->items.reserve(512);
}

World::~World() { Clear(); }

Scene& World::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex)));
  Scene& s = *scenes_.back();
  if (!active_) active_ = &s;
  return s;
}

Scene& World::ActiveScene() {
  if (!active_) active_ = &CreateScene("Untitled");
  return *active_;
}

Scene& World::PersistentScene() {
  // Built here and not through CreateScene, which would make it the active scene when there is
  // none.
  if (!persistent_) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("KeepAcrossLoads", -1)));
    persistent_ = scenes_.back().get();
  }
  return *persistent_;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void World::UnloadScene(Scene& s) {
  while (!s.roots_.empty()) DestroyNow(*s.roots_.back());
  // Looked up only after the roots are gone, because their notices may have changed the scene
  // list.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &s; });
  if (it == scenes_.end()) return;
  if (persistent_ == &s) persistent_ = nullptr;
  std::unique_ptr<Scene> gone = std::move(*it);
  scenes_.erase(it);
  if (active_ == &s) {
    // The first remaining scene that is not persistent takes over; with none left this stays null
    // and ActiveScene makes an untitled one on demand.
    active_ = nullptr;
    for (auto& other : scenes_)
      if (other.get() != persistent_) { active_ = other.get(); break; }
  }
}

void World::UnloadAllButPersistent() {
  // Collected first, since UnloadScene erases from the list being walked.
  std::vector<Scene*> doomed;
  for (auto& s : scenes_)
    if (s.get() != persistent_) doomed.push_back(s.get());
  for (Scene* s : doomed) UnloadScene(*s);
}

void World::EndBatch() {
  // With two batches open, the first close takes the depth from 2 to 1 and returns; the second
  // reaches 0 and activates. A close with no open batch does nothing.
  if (batchDepth_ <= 0 || --batchDepth_ > 0) return;
  // Notices may add components (outside any batch now); walk by index.
  std::vector<Component*> batch;
  batch.swap(pendingCreate_);
  for (Component* c : batch)
    if (c->alive() && !c->destroyed_) Activate(*c);
}

// Needs a fully constructed component: inside the base constructor typeid would name the base
// class, and searches by type would miss it.
void World::Register(Component& c) {
  c.registryIndex_ = registry_.size();
  c.creation_ = nextCreation_++;
  registry_.push_back(&c);
  types_.push_back(&typeid(c));
  ++liveComponents_;
}

void World::Unregister(Component& c) {
  if (c.registryIndex_ == static_cast<std::size_t>(-1)) return;
  if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
    // Leaves a null and does not erase, so the other components' indices, and walks in progress,
    // stay valid.
    registry_[c.registryIndex_] = nullptr;
    ++holes_;
  }
  c.registryIndex_ = static_cast<std::size_t>(-1);
  --liveComponents_;
  LeavePasses(c);
  // A component destroyed inside a batch must not be activated when the batch closes.
  if (batchDepth_ > 0) std::erase(pendingCreate_, &c);
}

void World::Compact() {
  // Packs only once a quarter of the entries are holes: of 100, 24 holes give 96 and return, 25
  // give 100 and go on. Never during a pass, whose index would then point at another component.
  if (passDepth_ > 0 || holes_ == 0 || holes_ * 4 < registry_.size()) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    if (!registry_[i]) continue;
    registry_[out] = registry_[i];
    types_[out] = types_[i];
    registry_[out]->registryIndex_ = out;
    ++out;
  }
  registry_.resize(out);
  types_.resize(out);
  holes_ = 0;
  // Voids remembered searches, whose counts refer to the old positions.
  ++compactions_;
}

void World::JoinPasses(Component& c) {
  if (c.inPasses_) return;
  const std::uint8_t a = c.answered_;
  if (!(a & (notices::Frame | notices::LateFrame | notices::Gui))) return;
  c.inPasses_ = true;
  if (a & notices::Frame) Insert(framePass_, c);
  if (a & notices::LateFrame) Insert(latePass_, c);
  if (a & notices::Gui) Insert(guiPass_, c);
}

void World::LeavePasses(Component& c) {
  if (!c.inPasses_) return;
  c.inPasses_ = false;
  // Must still hold the bits it had on joining; a bit cleared in between would leave a pointer
  // behind in that list.
  const std::uint8_t a = c.answered_;
  if (a & notices::Frame) Erase(framePass_, c);
  if (a & notices::LateFrame) Erase(latePass_, c);
  if (a & notices::Gui) Erase(guiPass_, c);
}

void World::Insert(PassList& list, Component& c) {
  // A component enabled late goes back to its creation place: number 5 enters a list of 3 and 8
  // between them.
  auto at = std::lower_bound(list.items.begin(), list.items.end(), c.creation_,
                             [](const Component* x, std::uint64_t n) { return x->creation_ < n; });
  list.items.insert(at, &c);
  ++list.edits;
}

void World::Erase(PassList& list, Component& c) {
  auto at = std::lower_bound(list.items.begin(), list.items.end(), c.creation_,
                             [](const Component* x, std::uint64_t n) { return x->creation_ < n; });
  if (at == list.items.end() || *at != &c) return;
  list.items.erase(at);
  ++list.edits;
}

template <void (Component::*Notice)()>
void World::RunPass(PassList& list) {
  ++passDepth_;
  for (std::size_t i = 0; i < list.items.size();) {
    Component* c = list.items[i];
    // Copied before the call, because the notice may destroy the component and c must not be read
    // afterwards.
    const std::uint64_t made = c->creation_;
    const std::uint64_t edits = list.edits;
    (c->*Notice)();
    // No edits means the index still fits. Otherwise, if 5 removes 3 from the list 3, 5, 8, the
    // next index would skip 8; searching for the first number above 5 finds it.
    if (list.edits == edits) {
      ++i;
      continue;
    }
    // The notice enabled or disabled others: go on with the next one made after this one, as a
    // walk over the whole registry would.
    i = static_cast<std::size_t>(std::upper_bound(list.items.begin(), list.items.end(), made,
                                                  [](std::uint64_t n, const Component* x) { return n < x->creation_; }) -
                                 list.items.begin());
  }
  --passDepth_;
}

void World::Activate(Component& c) {
  // Under an inactive object even the created notice waits, until OnHierarchyActivated comes back
  // here.
  if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
  if (!c.created_) {
    c.created_ = true;
    // OnCreated may destroy the component, so the handle is tested before the pointer is used
    // again.
    Handle<Component> h(&c);
    c.OnCreated();
    if (!h || c.destroyed_) return;
  }
  // Tested again, since OnCreated may have switched the component or its object off.
  if (c.enabled_ && c.object_->activeInHierarchy()) NotifyEnabled(c);
}

void World::NotifyEnabled(Component& c) {
  if (c.notifiedEnabled_ || c.destroyed_) return;
  c.notifiedEnabled_ = true;
  // The first enabling only queues the start, and RunStarts joins the passes; a component that has
  // already started rejoins at once. startQueued_ keeps repeated toggling from queueing it twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
  }
  if (c.started_) JoinPasses(c);
  c.OnEnabled();
}

void World::NotifyDisabled(Component& c) {
  if (!c.notifiedEnabled_) return;
  c.notifiedEnabled_ = false;
  LeavePasses(c);
  c.OnDisabled();
}

void World::OnHierarchyActivated(SceneObject& o) {
  // Voids remembered searches for active components, which may now find one they passed over.
  ++activations_;
  if (batchDepth_ > 0) {
    // The batch's end gives the notices: new components wait there already, and live ones
    // switched off and on inside the batch join them so they come back to life.
    for (auto& c : o.components_)
      if (c->created_ && c->enabled_ && !c->notifiedEnabled_ && !c->destroyed_) pendingCreate_.push_back(c.get());
    return;
  }
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    // Asked before each component, as an earlier one's notice may have switched the object off.
    if (!o.activeInHierarchy()) return;
    Activate(c);
  }
}

void World::OnHierarchyDeactivated(SceneObject& o) {
  Scheduler& sched = Runtime::Current().scheduler;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    NotifyDisabled(c);
    // Stops routines only; delayed invokes survive deactivation and are cancelled on destruction.
    sched.StopAll(c);
  }
}

SceneObject* World::FindObject(std::string_view name) const {
  struct Walk {
    static SceneObject* Find(SceneObject& o, std::string_view n) {
      // An inactive or dying object hides its whole subtree from the search.
      if (!o.activeInHierarchy() || o.destroying_) return nullptr;
      if (o.name() == n) return &o;
      for (std::size_t i = 0; i < o.childCount(); ++i)
        if (SceneObject* f = Find(o.child(i), n)) return f;
      return nullptr;
    }
  };
  if (name.find('/') != std::string_view::npos) {
    // For "A/B/C" a root named "A" is asked for its child "B/C"; if that fails, other roots named
    // "A" are tried too.
    std::size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (const auto& s : scenes_)
      for (const auto& r : s->roots_)
        if (r->name() == first && r->activeInHierarchy())
          if (SceneObject* f = r->FindChild(name.substr(slash + 1)); f && f->activeInHierarchy()) return f;
    return nullptr;
  }
  for (const auto& s : scenes_)
    for (const auto& r : s->roots_)
      if (SceneObject* f = Walk::Find(*r, name)) return f;
  return nullptr;
}

void World::RunStarts() {
  // The size is read each round, so components enabled by a start notice are started in this same
  // call.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c) continue;
    // Cleared even when the component is skipped, so one disabled before its start is queued again
    // when next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->notifiedEnabled_ || c->destroyed_) continue;
    c->started_ = true;
    // Joined before OnStarted, so a component that disables itself there is taken out again by
    // NotifyDisabled.
    JoinPasses(*c);
    c->OnStarted();
  }
  pendingStart_.clear();
}

void World::RunFrame() { RunPass<&Component::OnFrame>(framePass_); }
void World::RunLateFrame() { RunPass<&Component::OnLateFrame>(latePass_); }
void World::RunGui() { RunPass<&Component::OnGui>(guiPass_); }

void World::NotifyFocus(bool focused) {
  ++passDepth_;
  // Fixed up front: components registered by a notice are not told. The raised pass depth keeps
  // Compact from shifting entries meanwhile.
  const std::size_t n = registry_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = registry_[i]; c && c->notifiedEnabled_) c->OnFocus(focused);
  --passDepth_;
}

void World::NotifyPause(bool paused) {
  ++passDepth_;
  const std::size_t n = registry_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = registry_[i]; c && c->notifiedEnabled_) c->OnPause(paused);
  --passDepth_;
}

void World::NotifyQuit() {
  ++passDepth_;
  const std::size_t n = registry_.size();
  // Tests created_, not the enabled flag, so disabled components hear of quitting as well.
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = registry_[i]; c && c->created_) c->OnQuit();
  --passDepth_;
}

void World::QueueDestroy(SceneObject& o) {
  // The same object may be queued twice before it is destroyed; DestroyPending skips handles that
  // read null by then.
  if (!o.destroying_) destroyObjects_.emplace_back(&o);
}

void World::QueueDestroy(Component& c) {
  if (!c.destroyed_) destroyComponents_.emplace_back(&c);
}

void World::DestroyPending() {
  // Destruction notices may ask for more; repeat until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Handle<Component>> comps;
    // Swapped out so that requests made by notices land in the emptied member and are handled in
    // the next round.
    comps.swap(destroyComponents_);
    for (auto& h : comps)
      if (Component* c = h.get()) DestroyNow(*c);
    std::vector<Handle<SceneObject>> objs;
    objs.swap(destroyObjects_);
    for (auto& h : objs)
      if (SceneObject* o = h.get()) DestroyNow(*o);
  }
  Compact();
}

void World::DestroyNow(Component& c) {
  if (c.destroyed_) return;
  Scheduler& sched = Runtime::Current().scheduler;
  NotifyDisabled(c);
  sched.StopAll(c);
  sched.CancelAllInvokes(c);
  // Set before OnDestroyed, so a nested request to destroy this component returns at once. The
  // notice goes only to components that had their created notice.
  c.destroyed_ = true;
  if (c.created_) c.OnDestroyed();
  Unregister(c);
  SceneObject& o = *c.object_;
  auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != o.components_.end()) {
    // Taken out of the vector first, so the list is already consistent when the component's
    // destructor runs.
    std::unique_ptr<Component> gone = std::move(*it);
    o.components_.erase(it);
  }
}

void World::DestroyNow(SceneObject& o) {
  if (o.destroying_) return;
  Scheduler& sched = Runtime::Current().scheduler;
  // Disabled notices first (the whole tree), then destroyed notices, then the memory.
  struct Walk {
    static void MarkAndDisable(World& w, SceneObject& x, Scheduler& s) {
      // Marked before any notice, so a notice that destroys this object again returns early and
      // name searches pass over it.
      x.destroying_ = true;
      for (std::size_t i = 0; i < x.components_.size(); ++i) {
        Component& c = *x.components_[i];
        w.NotifyDisabled(c);
        s.StopAll(c);
        s.CancelAllInvokes(c);
      }
      for (std::size_t i = 0; i < x.children_.size(); ++i) MarkAndDisable(w, *x.children_[i], s);
    }
    static void NotifyDestroyed(World& w, SceneObject& x) {
      for (std::size_t i = 0; i < x.components_.size(); ++i) {
        Component& c = *x.components_[i];
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        if (c.created_) c.OnDestroyed();
        w.Unregister(c);
      }
      for (std::size_t i = 0; i < x.children_.size(); ++i) NotifyDestroyed(w, *x.children_[i]);
    }
  };
  Walk::MarkAndDisable(*this, o, sched);
  Walk::NotifyDestroyed(*this, o);
  // The owning list is chosen after the notices; freeing the object there frees its children and
  // components with it.
  auto& list = o.parent_ ? o.parent_->children_ : o.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
  if (it != list.end()) {
    std::unique_ptr<SceneObject> gone = std::move(*it);
    list.erase(it);
  }
}

void World::Clear() {
  while (!scenes_.empty()) {
    Scene& s = *scenes_.back();
    while (!s.roots_.empty()) DestroyNow(*s.roots_.back());
    scenes_.pop_back();
  }
  active_ = nullptr;
  persistent_ = nullptr;
  pendingCreate_.clear();
  pendingStart_.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  registry_.clear();
  holes_ = 0;
  // Positions restart at 0: a search remembered as having looked at 40 entries would otherwise
  // skip the first 40 new components.
  ++compactions_;
  framePass_.items.clear();
  latePass_.items.clear();
  guiPass_.items.clear();
  types_.clear();
}

}  // namespace engine
