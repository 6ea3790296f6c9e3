// UI framework: shortens a label whose text does not fit,
// ending it with "...".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

class UILabelLimiter : public engine::Component {
 public:
  UILabelLimiter() = default;
  UILabelLimiter(const UILabelLimiter&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // The text as it should read: `processed` (what the label can show) less its last three UTF-16
  // code units and "..." when it differs from `text` and is longer than three; `text` otherwise.
  // A surrogate pair at the cut goes whole.
  static std::string Limited(std::string_view text, std::string_view processed);

  engine::Handle<engine::ui::Label> _label;

 protected:
  void OnCreated() override;
  void OnStarted() override;
};
