// The runner executable: the top-most screen, its buttons by path and its widget tree as the
// driver's press command and --ui-dump read them.
#include "app/ScreenInspector.h"

#include <algorithm>
#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIScreenController.h"

namespace {

// The empty prefix is the case of the root's own children: they become "Panel", not "/Panel", and
// the root's name stays out of every path.
std::string Joined(const std::string& prefix, const std::string& name) {
  return prefix.empty() ? name : prefix + "/" + name;
}

// Walks the tree depth first. An inactive child is skipped with everything below it, while an
// active one without a touch area is not listed but still adds its name to the paths of its
// descendants. Disabled buttons are listed too; FindButton passes over them.
void AddButtons(engine::SceneObject& parent, const std::string& prefix, std::vector<ScreenButton>& out) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::SceneObject& child = parent.child(i);
    if (!child.activeInHierarchy()) continue;
    std::string path = Joined(prefix, child.name());
    if (const engine::ui::TouchArea* area = child.GetComponent<engine::ui::TouchArea>()) {
      const engine::ui::Button* button = child.GetComponent<engine::ui::Button>();
      out.push_back({&child, path, area->isActiveAndEnabled() && (!button || button->isEnabled())});
    }
    AddButtons(child, path, out);
  }
}

// The widget is asked first, so an object with both a widget and a panel is named after its
// widget. A kind outside the four cases falls through to the panel test.
const char* KindOf(const engine::SceneObject& object) {
  if (const engine::ui::Widget* widget = object.GetComponent<engine::ui::Widget>()) {
    switch (widget->kind()) {
      case engine::ui::WidgetKind::Sprite: return "sprite";
      case engine::ui::WidgetKind::Label: return "label";
      case engine::ui::WidgetKind::Image: return "image";
      case engine::ui::WidgetKind::Widget: return "widget";
    }
  }
  if (object.GetComponent<engine::ui::Panel>()) return "panel";
  return "object";
}

// A label's text on one line, quoted, with what would break the line escaped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        // The cast keeps bytes of 0x80 and up, as in UTF-8 text, from counting as negative where
        // char is signed; they are copied unchanged. A control byte such as 0x1b becomes the four
        // characters \x1b.
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Rows are kept in parts until the whole tree is walked, because the column of the kind depends on
// the longest head.
struct TreeLine {
  std::string head;  // indent and path
  const char* kind;
  std::string details;
};

// Visits the same objects in the same order as AddButtons, so the paths shown here are the ones a
// button is found by. The depth only sets the indent, two spaces a level.
void AddLines(engine::SceneObject& parent, const std::string& prefix, int depth, std::vector<TreeLine>& out) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::SceneObject& child = parent.child(i);
    if (!child.activeInHierarchy()) continue;
    TreeLine line{std::string(static_cast<std::size_t>(depth) * 2, ' ') + Joined(prefix, child.name()),
                  KindOf(child), {}};
    // Puts the two separating spaces only between details, so the first one starts right at its
    // column.
    auto add = [&line](std::string_view detail) {
      if (!line.details.empty()) line.details += "  ";
      line.details += detail;
    };
    if (const engine::ui::Label* label = child.GetComponent<engine::ui::Label>()) add(Quoted(label->text()));
    if (const engine::ui::TouchArea* area = child.GetComponent<engine::ui::TouchArea>()) {
      const engine::ui::Button* button = child.GetComponent<engine::ui::Button>();
      add(area->isActiveAndEnabled() && (!button || button->isEnabled()) ? "button enabled" : "button disabled");
    }
    if (const engine::ui::Widget* widget = child.GetComponent<engine::ui::Widget>(); widget && !widget->isVisible())
      add("hidden");
    out.push_back(std::move(line));
    AddLines(child, Joined(prefix, child.name()), depth + 1, out);
  }
}

}  // namespace

TopScreen CurrentTopScreen() {
  TopScreen top;
  const UIScreenController* screens = UIScreenController::Instance();
  if (!screens) return top;
  top.popup = !screens->IsPopupQueueEmpty();
  top.name = top.popup ? &screens->GetCurrentPopupName() : &screens->GetTopScreenName();
  return top;
}

engine::SceneObject* TopScreenRoot(const TopScreen& top) {
  // A name that shows was taken from the screen stack, so the stack is used below without another
  // test. Pass a TopScreen just read, as its name points into that stack.
  if (!top.shows()) return nullptr;
  const UIBaseScreen* screen = UIScreenController::Instance()->GetScreenFromCache(*top.name);
  return screen ? &screen->object() : nullptr;
}

std::vector<ScreenButton> CollectButtons(engine::SceneObject& root) {
  std::vector<ScreenButton> buttons;
  AddButtons(root, {}, buttons);
  return buttons;
}

// The tail has to start at a whole name: "Play" matches "Panel/Play" but not "Panel/AutoPlay",
// where the character before it is 'o'. An empty tail is refused because every path ends with it.
// Comparing the sizes first keeps the index from going below zero when both are equal.
bool PathEndsWith(std::string_view path, std::string_view tail) {
  if (tail.empty() || !path.ends_with(tail)) return false;
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

// The result points into `buttons` and lasts only as long as that vector is unchanged. A disabled
// match does not hide an enabled one further on.
const ScreenButton* FindButton(const std::vector<ScreenButton>& buttons, std::string_view tail) {
  for (const ScreenButton& button : buttons)
    if (button.enabled && PathEndsWith(button.path, tail)) return &button;
  return nullptr;
}

std::string WidgetTreeText(engine::SceneObject& root) {
  std::vector<TreeLine> lines;
  AddLines(root, {}, 1, lines);
  // The widest head sets the columns. At 20 bytes the kind starts at column 22 and the details at
  // 30; the longest kinds have six letters, so the field of 8 leaves two spaces. A kind longer
  // than 8 would be cut by the second resize.
  std::size_t headWidth = 0;
  for (const TreeLine& line : lines) headWidth = std::max(headWidth, line.head.size());
  std::string text;
  for (const TreeLine& line : lines) {
    std::string row = line.head;
    row.resize(headWidth + 2, ' ');
    row += line.kind;
    if (!line.details.empty()) {
      row.resize(headWidth + 2 + 8, ' ');
      row += line.details;
    }
    text += row;
    text += '\n';
  }
  return text;
}
