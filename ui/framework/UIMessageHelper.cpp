// UI framework: the toast label's showing and its fade on game time, which freezes while the
// game is paused.
#include "ui/framework/UIMessageHelper.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISliderInController.h"

// Shows one toast at a time: ShowMessage wakes the object and starts Fade, which squashes the
// label, empties it, switches the object off and calls ReadyForNextMessage. Hiding touches only
// the label's enabled flag, so Fade runs on.
void UIMessageHelper::OnCreated() {
  _label.reset(GetComponent<engine::ui::Label>());
  if (_label) _label->setAlpha(0);
  object().SetActive(false);
}

void UIMessageHelper::ShowMessage(const std::string& message, bool bigText) {
  _wasPermanentlyHidden = false;
  object().SetActive(true);
  if (engine::ui::Label* label = _label.get()) {
    label->setEnabled(true);
    label->setText(message);
    label->setColor(shownColor);
    label->setFontSize(bigText ? kBigFontSize : kFontSize);
  }
  // Stopped by name first, so an earlier fade cannot blank the new message.
  StopRoutine("Fade");
  StartRoutine(Fade(), "Fade");
}

engine::Routine UIMessageHelper::Fade() {
  co_yield engine::Wait::Seconds(kShownSeconds);
  engine::Transform& t = transform();
  const engine::Vector3 scale = t.localScale();
  const engine::Vector3 flat{scale.x, 0, scale.z};
  float fraction = 0;
  while (fraction < 1) {
    fraction += engine::Time::deltaTime() / kSquashSeconds;
    // At 0.05 s a frame the fraction grows by 0.25, so y is flat after about four steps.
    t.setLocalScale(engine::Vector3::Lerp(scale, flat, fraction));
    co_yield nullptr;
  }
  co_yield engine::Wait::Seconds(kGoneSeconds);
  if (engine::ui::Label* label = _label.get()) label->setText("");
  // Restored before the object goes inactive, or the next toast would start flat.
  t.setLocalScale(scale);
  object().SetActive(false);
  if (UISliderInController* controller = UISliderInController::Instance()) controller->ReadyForNextMessage();
}

void UIMessageHelper::DisableShowLabel() {
  if (engine::ui::Label* label = _label.get()) {
    _wasPermanentlyHidden = !label->text().empty();
    label->setEnabled(false);
  }
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
  if (engine::ui::Label* label = _label.get()) label->setEnabled(!hidden && !_wasPermanentlyHidden);
}
