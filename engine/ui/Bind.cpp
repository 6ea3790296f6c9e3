// Platform layer, UI toolkit: finding a template's parts and naming the missing ones.
#include "engine/ui/Bind.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace engine::ui {

// Finds a template's parts by path, and logs and counts each missing object or component once per
// Binder. named_ remembers both kinds: a bare path for an object, path#type for a component. Type
// names are demangled for the log, falling back to the raw name when that fails.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// True for a reported path and for anything below it: after "Panel", "Panel/Icon" is covered but
// "Panel2" is not, as the next character must be a slash.
bool Binder::AlreadyNamed(std::string_view path) const {
  for (const std::string& named : named_) {
    if (path.size() < named.size() || path.compare(0, named.size(), named) != 0) continue;
    if (path.size() == named.size() || path[named.size()] == '/') return true;
  }
  return false;
}

SceneObject* Binder::Object(std::string_view path) {
  if (path.empty()) return &root_;
  // Searched before named_ is consulted, so a part added after its report is still found.
  if (SceneObject* found = root_.FindChild(path)) return found;
  if (AlreadyNamed(path)) return nullptr;
  named_.emplace_back(path);
  ++missing_;
  Log::Error("Template '" + root_.name() + "' has no part '" + std::string(path) + "'", &root_);
  return nullptr;
}

void Binder::ReportMissingComponent(std::string_view path, const std::type_info& type) {
  // The object stays findable, so only this exact part is remembered.
  const std::string key = std::string(path) + "#" + type.name();
  for (const std::string& named : named_)
    if (named == key) return;
  named_.push_back(key);
  ++missing_;
  Log::Error("Template '" + root_.name() + "': the part '" +
                 (path.empty() ? std::string("(root)") : std::string(path)) + "' has no " + TypeName(type),
             &root_);
}

}  // namespace engine::ui
