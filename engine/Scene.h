// Platform layer: loaded scenes and the world that owns them: the component registry, the
// lifecycle passes of a frame, construction batches and end-of-frame destruction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  std::size_t rootCount() const { return roots_.size(); }
  SceneObject& root(std::size_t i) const { return *roots_[i]; }
  SceneObject* FindRoot(std::string_view name) const;

 private:
  friend class World;
  friend class SceneObject;
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Scenes. Objects made with no scene loaded go to an implicit untitled scene.
  Scene& CreateScene(std::string name, int buildIndex = -1);
  Scene& ActiveScene();
  void SetActiveScene(Scene& s) { active_ = &s; }
  Scene& PersistentScene();
  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  void UnloadScene(Scene& s);
  // Unloads every scene but the persistent one.
  void UnloadAllButPersistent();

  // While a batch is open, new components get their created and enabled notices only when the
  // outermost batch closes, so a built hierarchy is complete before any of it hears of itself.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Scene searches (not for every frame), in creation order. The registry keeps each
  // component's type beside it, so a search casts one component of each type it meets and
  // answers the others of that type from the first.
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    // A search that found nothing is remembered with how far it looked, so asking again (a
    // singleton looked up before its object is built) looks only at the components made since,
    // as long as no object became active (for a search of active ones) and the registry kept its
    // order.
    static SearchMiss misses[2];
    SearchMiss& miss = misses[includeInactive ? 1 : 0];
    std::size_t from = 0;
    if (miss.world == serial_ && miss.compactions == compactions_ && (includeInactive || miss.activations == activations_))
      from = std::min(miss.searched, registry_.size());
    TypeVerdicts converts(&IsA<T>);
    for (std::size_t i = from; i < registry_.size(); ++i)
      if (Component* c = registry_[i]; c && converts(types_[i], c) && Found(*c, includeInactive))
        return dynamic_cast<T*>(c);
    miss = {serial_, compactions_, activations_, registry_.size()};
    return nullptr;
  }
  template <class T>
  void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
    TypeVerdicts converts(&IsA<T>);
    for (std::size_t i = 0; i < registry_.size(); ++i)
      if (Component* c = registry_[i]; c && converts(types_[i], c) && Found(*c, includeInactive))
        out.push_back(dynamic_cast<T*>(c));
  }
  SceneObject* FindObject(std::string_view name) const;  // an active root or descendant by name

  // Frame passes.
  void RunStarts();
  void RunFrame();
  void RunLateFrame();
  void RunGui();
  void DestroyPending();
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();

  void QueueDestroy(SceneObject& o);
  void QueueDestroy(Component& c);
  void DestroyNow(SceneObject& o);
  void DestroyNow(Component& c);
  void Clear();

  std::size_t ComponentCount() const { return liveComponents_; }
  // How many components each per-frame pass calls (enabled, started, answering its notice).
  std::size_t FramePassCount() const { return framePass_.items.size(); }
  std::size_t LateFramePassCount() const { return latePass_.items.size(); }
  std::size_t GuiPassCount() const { return guiPass_.items.size(); }

 private:
  friend class SceneObject;
  friend class Component;
  // The enabled and started components that answer one per-frame notice, in creation order.
  struct PassList {
    std::vector<Component*> items;
    std::uint64_t edits = 0;  // changes, so a walk knows to find its place again
  };
  // Where a search by type last found nothing.
  struct SearchMiss {
    std::uint64_t world = 0;
    std::uint64_t compactions = 0;
    std::uint64_t activations = 0;
    std::size_t searched = 0;
  };
  // One search's answers by type: whether a component of that type is a T. A small table on the
  // stack, so a search allocates nothing; a type that misses it is cast again.
  class TypeVerdicts {
   public:
    explicit TypeVerdicts(bool (*isA)(Component*)) : isA_(isA) {}
    bool operator()(const std::type_info* type, Component* c) {
      Entry& e = entries_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kEntries];
      if (e.type != type) e = {type, isA_(c)};
      return e.verdict;
    }

   private:
    static constexpr std::size_t kEntries = 256;
    struct Entry {
      const std::type_info* type = nullptr;
      bool verdict = false;
    };
    bool (*isA_)(Component*);
    Entry entries_[kEntries];
  };
  template <class T>
  static bool IsA(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
  }
  static bool Found(const Component& c, bool includeInactive) {
    return !c.destroyed_ && (includeInactive || c.object().activeInHierarchy());
  }
  void JoinPasses(Component& c);
  void LeavePasses(Component& c);
  static void Insert(PassList& list, Component& c);
  static void Erase(PassList& list, Component& c);
  template <void (Component::*Notice)()>
  void RunPass(PassList& list);
  void Register(Component& c);
  void Unregister(Component& c);
  void Activate(Component& c);    // created and enabled notices as the state asks
  void NotifyEnabled(Component& c);
  void NotifyDisabled(Component& c);
  void OnHierarchyActivated(SceneObject& o);
  void OnHierarchyDeactivated(SceneObject& o);
  void Compact();

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<Component*> registry_;  // creation order; null where destroyed
  std::vector<const std::type_info*> types_;  // the type of each registry entry
  std::size_t liveComponents_ = 0;
  std::size_t holes_ = 0;
  std::vector<Component*> pendingCreate_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  int batchDepth_ = 0;
  int passDepth_ = 0;
  std::uint64_t nextCreation_ = 0;
  // For remembered searches: which world this is, and the changes that void what they saw.
  std::uint64_t serial_;
  std::uint64_t compactions_ = 0;  // the registry's order changed (compacted or cleared)
  std::uint64_t activations_ = 0;  // an object became active in the hierarchy
  PassList framePass_, latePass_, guiPass_;
};

}  // namespace engine
