// UI framework: the toast label: one line of text that shows for two seconds of game time,
// squashes to a line and goes, then asks the banner controller for the next toast.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

class UIMessageHelper : public engine::Component {
 public:
  UIMessageHelper() = default;
  UIMessageHelper(const UIMessageHelper&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  static constexpr int kFontSize = 40;
  static constexpr int kBigFontSize = 50;
  static constexpr float kShownSeconds = 2;
  static constexpr float kSquashSeconds = 0.2f;
  static constexpr float kGoneSeconds = 0.5f;

  void ShowMessage(const std::string& message, bool bigText);
  // Hides the label at once (a popup or a menu covers the run); the fade goes on unseen and the
  // next toast still follows it.
  void DisableShowLabel();
  void SetTemporaryHidden(bool hidden);

  engine::Handle<engine::ui::Label> _label;
  bool _wasPermanentlyHidden = false;
  engine::Color shownColor = engine::Color::White();

 protected:
  void OnCreated() override;

 private:
  engine::Routine Fade();
};
