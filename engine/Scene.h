// Platform layer: loaded scenes and the world that owns them: the component registry, the
// lifecycle passes of a frame, construction batches and end-of-frame destruction.
#pragma once

#include <memory>
#include <string>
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
  World() = default;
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

  // Scene searches (not for every frame).
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (Component* c : registry_)
      if (c && !c->destroyed_ && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
    for (Component* c : registry_)
      if (c && !c->destroyed_ && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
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

 private:
  friend class SceneObject;
  friend class Component;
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
  std::size_t liveComponents_ = 0;
  std::size_t holes_ = 0;
  std::vector<Component*> pendingCreate_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  int batchDepth_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
