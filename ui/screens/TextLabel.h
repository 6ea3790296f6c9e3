// Screens and popups: a headless text label for the screens' read-outs: its text, shown while the
// component is enabled, sized by its object's scale. The UI toolkit's label takes its place later.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

class TextLabel : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void SetText(std::string_view value) {
    if (text != value) text = value;
    shownNumber = kNoNumber;
  }
  // Rewrites the text only when the number changes, so a per-frame read-out builds no string.
  void SetNumber(int value) {
    if (value == shownNumber) return;
    shownNumber = value;
    text = std::to_string(value);
  }

  std::string text;

 private:
  static constexpr int kNoNumber = -2147483647 - 1;
  int shownNumber = kNoNumber;
};
