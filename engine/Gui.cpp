// Platform layer: the headless immediate-mode GUI: recorded passes, queued clicks and typing.
#include "engine/Gui.h"

#include <algorithm>

namespace engine {

GuiSystem& Gui::System() { return Runtime::Current().Get<GuiSystem>(); }

void GuiSystem::QueueClick(std::string label) { clicks_.push_back(std::move(label)); }

void GuiSystem::QueueText(Rect field, std::string text) { texts_.push_back({field, std::move(text)}); }

void GuiSystem::BeginPass() { count_ = 0; }

void GuiSystem::EndPass() {
  clicks_.clear();
  texts_.clear();
}

GuiDraw& GuiSystem::Record(GuiControl control, const Rect& rect, std::string_view text, bool on) {
  if (count_ == draws_.size()) draws_.emplace_back();
  GuiDraw& d = draws_[count_++];
  d.control = control;
  d.rect = rect;
  d.text.assign(text);
  d.color = color_;
  d.on = on;
  return d;
}

bool GuiSystem::TakeClick(std::string_view label) {
  auto it = std::find(clicks_.begin(), clicks_.end(), label);
  if (it == clicks_.end()) return false;
  clicks_.erase(it);
  return true;
}

const GuiDraw* GuiSystem::Find(std::string_view text) const {
  for (const GuiDraw& d : LastPass())
    if (d.text == text) return &d;
  return nullptr;
}

void GuiSystem::Label(Rect rect, std::string_view text) { Record(GuiControl::Label, rect, text, false); }

bool GuiSystem::Button(Rect rect, std::string_view label) {
  const bool clicked = TakeClick(label);
  Record(GuiControl::Button, rect, label, clicked);
  return clicked;
}

std::string GuiSystem::TextField(Rect rect, std::string_view text) {
  std::string result(text);
  auto it = std::find_if(texts_.begin(), texts_.end(), [&](const QueuedText& q) { return q.field == rect; });
  if (it != texts_.end()) {
    result = std::move(it->text);
    texts_.erase(it);
  }
  Record(GuiControl::TextField, rect, result, false);
  return result;
}

template <class Text>
int GuiSystem::Grid(Rect rect, int selected, std::span<const Text> texts, int xCount) {
  const int n = static_cast<int>(texts.size());
  if (n == 0) return selected;
  xCount = std::clamp(xCount, 1, n);
  const int rows = (n + xCount - 1) / xCount;
  const float w = rect.width / static_cast<float>(xCount);
  const float h = rect.height / static_cast<float>(rows);
  int chosen = selected;
  for (int i = 0; i < n; ++i)
    if (TakeClick(texts[static_cast<std::size_t>(i)])) {
      chosen = i;
      break;
    }
  for (int i = 0; i < n; ++i) {
    const Rect cell{rect.x + w * static_cast<float>(i % xCount), rect.y + h * static_cast<float>(i / xCount), w, h};
    Record(GuiControl::SelectionGridCell, cell, texts[static_cast<std::size_t>(i)], i == chosen);
  }
  return chosen;
}

int GuiSystem::SelectionGrid(Rect rect, int selected, std::span<const std::string> texts, int xCount) {
  return Grid(rect, selected, texts, xCount);
}

int GuiSystem::SelectionGrid(Rect rect, int selected, std::span<const std::string_view> texts, int xCount) {
  return Grid(rect, selected, texts, xCount);
}

bool GuiSystem::Toggle(Rect rect, bool value, std::string_view label) {
  if (TakeClick(label)) value = !value;
  Record(GuiControl::Toggle, rect, label, value);
  return value;
}

}  // namespace engine
