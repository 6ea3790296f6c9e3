// The scene contract: the game components a UI template may name ("components": [{"type": ...}]),
// each with the settings it reads, and the reader that both they and the template loader use.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Audio.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Handle.h"
#include "engine/ui/Bind.h"
#include "presentation/AudioClipInfo.h"
#include "ui/framework/UIBasicButton.h"
#include "ui/framework/UIButtonGame.h"

// Where a template's problems are told: the file and the node path, logged as errors. Only the
// first build of a template reports, so a template built many times is named once per problem.
class UiReport {
 public:
  UiReport(std::string source, bool enabled) : source_(std::move(source)), enabled_(enabled) {}
  void Problem(std::string_view where, std::string_view what);
  const std::string& source() const { return source_; }
  int problems() const { return problems_; }

 private:
  std::string source_;
  bool enabled_;
  int problems_ = 0;
};

// One JSON object of settings (a node, an attachment, a component), read key by key. A value of
// the wrong kind is reported and leaves the target as it was; keys nobody read are reported by
// ReportUnread.
class UiSettings {
 public:
  UiSettings(const engine::Json& object, UiReport& report, std::string where);

  const std::string& where() const { return where_; }
  UiReport& report() const { return report_; }
  bool Has(std::string_view key) const;
  // The raw value, marked as read; none when absent.
  const engine::Json* Take(std::string_view key);

  bool Read(std::string_view key, bool& out);
  bool Read(std::string_view key, int& out);
  bool Read(std::string_view key, float& out);
  bool Read(std::string_view key, std::string& out);
  // [x, y]
  bool Read(std::string_view key, engine::Vector2& out);
  // [x, y] or [x, y, z] (z kept when absent)
  bool Read(std::string_view key, engine::Vector3& out);
  // [x, y, z, w]
  bool Read(std::string_view key, engine::Vector4& out);
  // "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] from 0 to 1.
  bool ReadColour(std::string_view key, engine::Color& out);
  // A value named in `names`.
  template <class E>
  bool Read(std::string_view key, E& out, const engine::EnumTable<E>& names) {
    const engine::Json* value = Take(key);
    if (!value) return false;
    if (value->is_string())
      if (const std::optional<E> parsed = names.Parse(value->get_ref<const std::string&>())) {
        out = *parsed;
        return true;
      }
    BadValue(key, *value, "one of " + NameList(names));
    return false;
  }

  // Paths to other objects of the template: names below this node ("Icon/Glow"), or below the
  // template's root when the path starts with "/". The object reaches `apply` once the whole tree
  // stands, before any component hears it was created; a path that names nothing is reported then.
  using ObjectApply = std::function<void(engine::SceneObject&, UiSettings&)>;
  bool ReadObject(std::string_view key, ObjectApply apply);
  // A list of such paths; `apply` also gets each one's place in the list.
  bool ReadObjects(std::string_view key, std::function<void(std::size_t, engine::SceneObject&, UiSettings&)> apply);
  // Who resolves the paths (the template builder); without one a path is reported and skipped.
  using PathResolver = std::function<void(std::string path, std::string key, ObjectApply apply)>;
  void setPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }

  // A value of the wrong kind or out of range.
  void BadValue(std::string_view key, const engine::Json& value, std::string_view expected);
  void Problem(std::string_view what) { report_.Problem(where_, what); }
  // Every key that no Read or Take asked for is named as unknown.
  void ReportUnread();

 private:
  template <class E>
  static std::string NameList(const engine::EnumTable<E>& names) {
    std::string list;
    for (std::int64_t i = 0; i < 64; ++i)
      if (names.IsDefined(i))
        list += (list.empty() ? "\"" : ", \"") + std::string(names.NameOf(static_cast<E>(i))) + "\"";
    return list;
  }

  const engine::Json& object_;
  UiReport& report_;
  std::string where_;
  std::vector<std::string> read_;
  PathResolver resolver_;
};

// The T on the object `key` names, into `field` of `owner` (the object itself for SceneObject); an
// object without a T is reported.
template <class Owner, class T>
void Refer(UiSettings& s, std::string_view key, Owner& owner, engine::Handle<T> Owner::*field) {
  s.ReadObject(key, [self = engine::Handle<Owner>(&owner), field, key = std::string(key)](engine::SceneObject& object,
                                                                                          UiSettings& at) {
    Owner* made = self.get();
    if (!made) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      (made->*field).reset(&object);
    } else if (T* part = object.GetComponent<T>()) {
      (made->*field).reset(part);
    } else {
      at.Problem("'" + key + "': \"" + object.name() + "\" has no " + engine::ui::TypeName(typeid(T)));
    }
  });
}

// A list of paths to objects with a T, into `field`; a missing one is reported and keeps its place.
template <class Owner, class T>
void ReferAll(UiSettings& s, std::string_view key, Owner& owner, std::vector<engine::Handle<T>> Owner::*field) {
  s.ReadObjects(key, [self = engine::Handle<Owner>(&owner), field, key = std::string(key)](
                         std::size_t i, engine::SceneObject& object, UiSettings& at) {
    Owner* made = self.get();
    if (!made) return;
    T* part = object.GetComponent<T>();
    if (!part) at.Problem("'" + key + "': \"" + object.name() + "\" has no " + engine::ui::TypeName(typeid(T)));
    std::vector<engine::Handle<T>>& list = made->*field;
    if (list.size() <= i) list.resize(i + 1);
    list[i].reset(part);
  });
}

// The names the templates give the template buttons' triggers and the game buttons' messages.
const engine::EnumTable<UIBasicButton::Trigger>& ButtonTriggerNames();
const engine::EnumTable<UIButtonGame::GameMessage>& GameMessageNames();

// A clip: {"clip": name, "seconds": length}; other keys of the object are left to `more`.
void ReadClip(UiSettings& s, std::string_view key, std::shared_ptr<engine::AudioClip>& clip,
              const std::function<void(UiSettings&)>& more = {});
// A sound: a clip, with the pitch and volume ranges ("pitch", "volume": [min, max]) optional.
void ReadSound(UiSettings& s, std::string_view key, AudioClipInfo& sound);

// Name -> factory that adds the component to the object and applies its settings.
class UiComponentRegistry {
 public:
  using Factory = std::function<void(engine::SceneObject& object, UiSettings& settings)>;

  void Register(std::string name, Factory factory);
  // A component type whose settings `apply` reads (none: it takes no settings).
  template <class T>
  void Register(std::string name, std::function<void(T&, UiSettings&)> apply = {}) {
    Register(std::move(name), [apply](engine::SceneObject& object, UiSettings& settings) {
      T& component = object.AddComponent<T>();
      if (apply) apply(component, settings);
    });
  }
  const Factory* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// The game's screen components and their parts, registered once per process.
const UiComponentRegistry& GameUiComponents();
