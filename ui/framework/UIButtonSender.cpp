// UI framework: the pressed-flag button base's trigger dispatch.
#include "ui/framework/UIButtonSender.h"

void UIButtonSender::OnClick() {
  if (trigger == Trigger::OnClick) Send();
}

void UIButtonSender::OnHover(bool isOver) {
  if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) Send();
}

void UIButtonSender::OnPress(bool isPressed) {
  if (trigger == Trigger::OnPress) Send(isPressed);
}
