// UI framework: the template buttons' trigger dispatch.
#include "ui/framework/UIBasicButton.h"

void UIBasicButton::OnClick() {
  if (trigger == Trigger::OnClick) Send();
}

// The flag picks which trigger has to match, so a button set to OnMouseOver stays silent when the
// pointer leaves.
void UIBasicButton::OnHover(bool isOver) {
  if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

void UIBasicButton::OnPress(bool isPressed) {
  if (trigger == (isPressed ? Trigger::OnPress : Trigger::OnRelease)) Send();
}
