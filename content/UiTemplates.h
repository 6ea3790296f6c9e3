// The scene contract: screen, popup and cell templates as data. Each JSON file under
// Resources/UI/ is one widget tree, registered as "Prefabs/" + its path there without extension
// (Resources/UI/screens/FrontUI.json is "Prefabs/screens/FrontUI"). Resources/UI/README.md
// gives the schema.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/UiComponents.h"
#include "engine/Json.h"

namespace engine {
class ResourceStore;
class SceneObject;
}  // namespace engine

inline constexpr const char* kUiTemplateFolder = "UI";
inline constexpr const char* kUiTemplatePrefix = "Prefabs/";

// One parsed template. Problems in its nodes (unknown keys or kinds, bad values) are logged with
// the source and the node's path on the first build and skipped; a text that does not parse is
// logged once, here, and builds an empty root.
class UiTemplate {
 public:
  UiTemplate(std::string_view text, std::string source, const UiComponentRegistry& components = GameUiComponents());

  // The text is one JSON object; it is read into a tree on the first build.
  bool parsed() const { return valid_; }
  const std::string& source() const { return source_; }
  // Fills the root the resource store made (named after the template). Every object takes its
  // parent's layer unless its node names one; the root's parent is where the template is made.
  void Build(engine::SceneObject& root);
  // Problems the first build found.
  int problems() const { return problems_; }

 private:
  // Most templates are never built in a session: the text is checked at once (a broken one is
  // named at boot) and turned into a tree only when first built, which keeps boots short and the
  // memory of the unused ones small.
  std::string text_;
  bool valid_ = false;
  std::optional<engine::Json> tree_;
  std::string source_;
  const UiComponentRegistry& components_;
  bool built_ = false;
  int problems_ = 0;
};

// Registers every template under Resources/UI/; returns the template paths registered.
std::vector<std::string> RegisterUiTemplates(engine::ResourceStore& resources,
                                             const UiComponentRegistry& components = GameUiComponents());
