// Platform layer: the immediate-mode GUI of the developer tools (debug bars, the data panel).
// Headless: controls draw nothing; each GUI pass is recorded, and clicks and typing are queued.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Runtime.h"

namespace engine {

enum class GuiControl : std::uint8_t { Label, Button, TextField, SelectionGridCell, Toggle };

// One control as the last GUI pass drew it.
struct GuiDraw {
  GuiControl control = GuiControl::Label;
  Rect rect;
  std::string text;  // label, button caption, cell caption or field text
  Color color;       // the GUI colour at the time
  bool on = false;   // a toggle's state, a grid cell's selection, a button's click
};

// The GUI of one runtime. A pass opens after the routines and closes at the end of the frame;
// a click or a typed text queued for a pass is used by the first control that matches it and is
// dropped when the pass closes.
class GuiSystem : public Module {
 public:
  // Driver and test side.
  void QueueClick(std::string label);
  // Text typed into the field drawn at `field` (fields have no caption, so the rectangle names them).
  void QueueText(Rect field, std::string text);

  // The controls, in screen points from the top left (engine::Screen gives the screen's size).
  void Label(Rect rect, std::string_view text);
  // True when a click on `label` was queued for this pass.
  bool Button(Rect rect, std::string_view label);
  // The field's text after this pass: the queued text when there is one, else `text`.
  std::string TextField(Rect rect, std::string_view text);
  // Cells of rect.width / xCount by rect.height / rows, row by row; a click on a cell's caption
  // selects it. Returns the selected index.
  int SelectionGrid(Rect rect, int selected, std::span<const std::string> texts, int xCount);
  int SelectionGrid(Rect rect, int selected, std::span<const std::string_view> texts, int xCount);
  // A click on `label` flips the value.
  bool Toggle(Rect rect, bool value, std::string_view label);

  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }

  // What the current pass has drawn so far; after a frame, the whole last pass.
  std::span<const GuiDraw> LastPass() const { return {draws_.data(), count_}; }
  // The first control of the last pass with this text, or none.
  const GuiDraw* Find(std::string_view text) const;

  void BeginPass();
  void EndPass();
  void AfterRoutines() override { BeginPass(); }
  void EndOfFrame() override { EndPass(); }

 private:
  template <class Text>
  int Grid(Rect rect, int selected, std::span<const Text> texts, int xCount);
  bool TakeClick(std::string_view label);
  GuiDraw& Record(GuiControl control, const Rect& rect, std::string_view text, bool on);

  struct QueuedText {
    Rect field;
    std::string text;
  };
  std::vector<std::string> clicks_;
  std::vector<QueuedText> texts_;
  // Records are reused from pass to pass, so a steady GUI pass allocates nothing.
  std::vector<GuiDraw> draws_;
  std::size_t count_ = 0;
  Color color_ = Color::White();
};

// Reads the current runtime's GUI.
struct Gui {
  static GuiSystem& System();
  static void Label(Rect rect, std::string_view text) { System().Label(rect, text); }
  static bool Button(Rect rect, std::string_view label) { return System().Button(rect, label); }
  static std::string TextField(Rect rect, std::string_view text) { return System().TextField(rect, text); }
  static int SelectionGrid(Rect rect, int selected, std::span<const std::string> texts, int xCount) {
    return System().SelectionGrid(rect, selected, texts, xCount);
  }
  static int SelectionGrid(Rect rect, int selected, std::span<const std::string_view> texts, int xCount) {
    return System().SelectionGrid(rect, selected, texts, xCount);
  }
  static bool Toggle(Rect rect, bool value, std::string_view label) { return System().Toggle(rect, value, label); }
  static const Color& color() { return System().color(); }
  static void setColor(const Color& c) { System().setColor(c); }
  static void QueueClick(std::string label) { System().QueueClick(std::move(label)); }
  static void QueueText(Rect field, std::string text) { System().QueueText(field, std::move(text)); }
  static std::span<const GuiDraw> LastPass() { return System().LastPass(); }
  static const GuiDraw* Find(std::string_view text) { return System().Find(text); }
};

}  // namespace engine
