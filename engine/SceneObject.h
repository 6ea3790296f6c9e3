// Platform layer: the objects of a scene, with their children, components and active state.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

// The notices a component type answers by overriding them, found from its type without calling
// anything: the per-frame passes and the renderers' visibility tests skip the rest.
namespace notices {
inline constexpr std::uint8_t Frame = 1;
inline constexpr std::uint8_t LateFrame = 2;
inline constexpr std::uint8_t Gui = 4;
inline constexpr std::uint8_t Visibility = 8;  // OnBecameVisible or OnBecameInvisible
// A component whose type is not known when it joins (one made outside AddComponent) answers all.
inline constexpr std::uint8_t All = 0xFF;

// &T::OnFrame names Component's own function unless T or a base between overrides it; a hook T
// cannot name (an override declared private) counts as overridden.
template <class T> concept InheritsFrame = std::same_as<decltype(&T::OnFrame), void (Component::*)()>;
template <class T> concept InheritsLateFrame = std::same_as<decltype(&T::OnLateFrame), void (Component::*)()>;
template <class T> concept InheritsGui = std::same_as<decltype(&T::OnGui), void (Component::*)()>;
template <class T>
concept InheritsVisibility = std::same_as<decltype(&T::OnBecameVisible), void (Component::*)()> &&
                             std::same_as<decltype(&T::OnBecameInvisible), void (Component::*)()>;

template <class T>
constexpr std::uint8_t AnsweredBy() {
  return static_cast<std::uint8_t>((InheritsFrame<T> ? 0 : Frame) | (InheritsLateFrame<T> ? 0 : LateFrame) |
                                   (InheritsGui<T> ? 0 : Gui) | (InheritsVisibility<T> ? 0 : Visibility));
}
}  // namespace notices

class SceneObject final : public Lifetime {
 public:
  // Makes a new active object, as a root of the active scene or as the last child of `parent`.
  static SceneObject& Create(std::string name = "Object", SceneObject* parent = nullptr);
  static SceneObject& CreateIn(Scene& scene, std::string name = "Object");

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // Renames in the room the name already has, so an object renamed over and over (a pooled
  // voice) allocates nothing once that room is big enough.
  void assignName(std::string_view n) { name_.assign(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // Moves this object under `parent` (none: a root of its scene), as the last child.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  // Room for `count` children in all, so adding them later does not grow the list.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  SceneObject& child(std::size_t i) const { return *children_[i]; }
  // A direct child by name, or a descendant by a path of names joined by "/".
  SceneObject* FindChild(std::string_view nameOrPath) const;
  // The first descendant with this name, depth first.
  SceneObject* FindDescendant(std::string_view name) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  SceneObject& root();

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), notices::AnsweredBy<T>());
    return ref;
  }
  // Takes a component made elsewhere (a copy of another object's).
  Component& AdoptComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Lookups skip destroyed components (defined in Component.h).
  template <class T> T* GetComponent() const;
  template <class T> void GetComponents(std::vector<T*>& out) const;
  // Self first, then the descendants depth first; inactive objects are skipped unless asked for.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // Self first, then the ancestors up to the root.
  template <class T> T* GetComponentInParent() const;

  // Calls `fn` on each component that was on the object when the walk began and is still alive
  // when its turn comes, whatever the calls before it destroy or add (defined in Component.h).
  template <class F> void ForEachComponent(F&& fn);

  // Named messages: every component that handles `name` is called; no error when none does.
  void SendMessage(std::string_view name, const std::any& arg = {});
  // This object and its active descendants, parents first.
  void BroadcastMessage(std::string_view name, const std::any& arg = {});
  // This object and its ancestors.
  void SendMessageUpwards(std::string_view name, const std::any& arg = {});

  // Marks the object to survive scene loads (roots only; a child is moved to the root first).
  void KeepAcrossLoads();

 private:
  friend class Component;
  friend class World;
  friend class Scene;
  SceneObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> c, std::uint8_t answered);
  void UpdateActiveInHierarchy(bool parentActive);
  void SetSceneRecursive(Scene* s);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Transform transform_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Destroys at the end of the current frame (handles read as none from then on).
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Destroys now; never call it on the object whose notice is running.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

// Shows or hides the object a handle holds, when it still lives.
inline void SetActive(const Handle<SceneObject>& object, bool active) {
  if (SceneObject* o = object.get()) o->SetActive(active);
}

}  // namespace engine
