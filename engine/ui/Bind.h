// Platform layer, UI toolkit: how a screen's code finds the parts its template gave it, by path
// under the template's root, naming a missing part once in the log so the screen still opens.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace engine::ui {

// One binder per binding pass (a screen's Init). A part that is missing is logged as an error
// naming the template (the root's name) and the path, once: parts under a path already named
// missing are not named again.
class Binder {
 public:
  explicit Binder(SceneObject& root) : root_(root) {}

  SceneObject& root() const { return root_; }
  // The object at `path` under the root (a path of names joined by "/"; empty for the root).
  SceneObject* Object(std::string_view path);
  // The component of type T on the object at `path`.
  template <class T>
  T* Get(std::string_view path) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return Object(path);
    } else {
      SceneObject* part = Object(path);
      if (!part) return nullptr;
      if (T* found = part->GetComponent<T>()) return found;
      ReportMissingComponent(path, typeid(T));
      return nullptr;
    }
  }
  // The same into a handle; true when found.
  template <class T>
  bool Get(Handle<T>& into, std::string_view path) {
    into.reset(Get<T>(path));
    return static_cast<bool>(into);
  }

  // How many parts were missing.
  int missing() const { return missing_; }

 private:
  bool AlreadyNamed(std::string_view path) const;
  void ReportMissingComponent(std::string_view path, const std::type_info& type);

  SceneObject& root_;
  std::vector<std::string> named_;
  int missing_ = 0;
};

// A readable name of a type ("engine::ui::Label").
std::string TypeName(const std::type_info& type);

}  // namespace engine::ui
