// The runner executable: what the driver reads of the screens: the top-most screen or popup, its
// buttons by object path, and its widget tree as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}  // namespace engine

// The screen or popup on top: the popup queue's head when there is one, else the top screen.
struct TopScreen {
  // Empty while nothing shows (no screen stack yet, or an empty one); refers into the stack.
  const std::string* name = nullptr;
  bool popup = false;

  bool shows() const { return name && !name->empty(); }
  const char* kind() const { return popup ? "popup" : "screen"; }
};
TopScreen CurrentTopScreen();
// The root object of the top screen or popup; none when nothing shows or it was never made.
engine::SceneObject* TopScreenRoot(const TopScreen& top);

// Something a finger can press: an object active in the hierarchy with a touch area. It is enabled
// when that area is, and, when the object has a button, when the button is.
struct ScreenButton {
  engine::SceneObject* object = nullptr;
  // The names from the screen root's children down, joined by '/': "Panel/Buttons/Play".
  std::string path;
  bool enabled = false;
};
// The buttons under `root`, in the tree's order (each object before its children).
std::vector<ScreenButton> CollectButtons(engine::SceneObject& root);
// Whether `path` is `tail` or ends with "/" + `tail`.
bool PathEndsWith(std::string_view path, std::string_view tail);
// The first enabled button whose path ends with `tail`; none when no enabled one does.
const ScreenButton* FindButton(const std::vector<ScreenButton>& buttons, std::string_view tail);

// The tree under `root`, a line per active object indented by its depth: its path, its kind
// (sprite, label, image, widget, panel or object), a label's text, a button's state, and "hidden"
// for a widget that does not show (transparent, clipped, switched off).
std::string WidgetTreeText(engine::SceneObject& root);
