// Run core: shared helpers: hierarchy names, dates from profile texts, scene-singleton look-ups,
// upward component searches and a debug bar.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

class Utils {
 public:
  // "/Root/Child" for Child under the root Root; "" for no transform.
  static std::string GetLongName(const engine::Transform* transform);
  // The long names of the components' objects, joined with ", ".
  static std::string GetLongNameList(std::span<engine::Component* const> components);
  // `defaultValue` for an empty text; else the invariant date form, then the device's form; else
  // `defaultValue`.
  static engine::DateTime StringToDateTime(std::string_view value, const engine::DateTime& defaultValue);
  // Every word starts with a capital and goes on in small letters; a word all in capitals (an
  // acronym) stays as it is.
  static std::string toTitleCase(std::string_view text);
  // 32 characters "0" or "1", bit 31 first.
  static std::string GetIntBinaryString(std::int32_t n);
  // A debug bar: a GUI button labelled `text` along the bottom of the screen, `offset` rows up,
  // as wide as `ratio` of the screen, in `colour`.
  static void Bar(std::string_view text, float ratio, std::int32_t offset, const engine::Color& colour);

  // The scene singleton of type T: warns and gives none when there is none, warns and gives the
  // first when there are several. For one-time look-ups, not for every frame.
  template <class T>
  static T* FindObject() {
    std::vector<T*> found;
    engine::Runtime::Current().world.FindAll<T>(found);
    if (found.empty()) {
      engine::Log::Warning(engine::Format("Could not find object of type {0}.", TypeName(typeid(T))));
      return nullptr;
    }
    if (found.size() > 1)
      engine::Log::Warning(engine::Format("More than one instance found of type {0}.", TypeName(typeid(T))));
    return found.front();
  }
  // The first object of type T; warns naming the caller's object when there is none.
  template <class T>
  static T* FindObject(const engine::Component& caller) {
    T* found = engine::Runtime::Current().world.FindFirst<T>();
    if (!found)
      engine::Log::Warning(engine::Format("Game object '{0}' could not find object of type {1}.", caller.name(),
                                          TypeName(typeid(T))));
    return found;
  }

  // The first T on `transform`'s object or, going up, on the nearest ancestor that has one.
  template <class T>
  static T* FindComponentInThisOrParents(const engine::Transform* transform) {
    for (const engine::Transform* t = transform; t; t = t->parent())
      if (T* found = t->object().GetComponent<T>()) return found;
    return nullptr;
  }
  // The same search, from the parent of the component's object.
  template <class T>
  static T* FindComponentInParents(const engine::Component& component) {
    return FindComponentInThisOrParents<T>(component.transform().parent());
  }

  // The type's name as the source spells it ("Game", "engine::Camera").
  static std::string TypeName(const std::type_info& type);
};
