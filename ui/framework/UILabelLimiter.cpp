// UI framework: the label limiter's cut, in UTF-16 code units
// as every text length of the game.
#include "ui/framework/UILabelLimiter.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"

namespace {
// Cuts a label's text once, at start: OnCreated finds the label, and OnStarted compares its full
// text with what it can show and writes back the shortened form.
constexpr std::size_t kEllipsisUnits = 3;
}  // namespace

std::string UILabelLimiter::Limited(std::string_view text, std::string_view processed) {
  const std::size_t units = engine::Utf16Length(processed);
  if (processed == text || units <= kEllipsisUnits) return std::string(text);
  // The dots take the place of the units cut: "Hello wor" has 9 units, so 6 stay and the result is
  // again 9 long.
  return engine::Utf16Cut(processed, units - kEllipsisUnits) + "...";
}

void UILabelLimiter::OnCreated() {
  _label.reset(GetComponent<engine::ui::Label>());
  if (!_label) engine::Log::Error("UILabelLimiter is not attached to an object with a label", &object());
}

void UILabelLimiter::OnStarted() {
  engine::ui::Label* label = _label.get();
  if (!label) return;
  const std::string& processed = label->processedText();
  if (processed == label->text()) return;
  label->setText(Limited(label->text(), processed));
}
