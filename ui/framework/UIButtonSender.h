// UI framework: the button base for buttons that want the press and its release as one call
// with the pressed flag (the slide-in power-up buttons), beside the plain click and hover sends.
#pragma once

#include "engine/Component.h"
#include "engine/ui/Events.h"
#include "ui/framework/UIBasicButton.h"

class UIButtonSender : public engine::Component, public engine::ui::EventHandler {
 public:
  // The same choices as every template button.
  using Trigger = UIBasicButton::Trigger;

  void OnClick() override;
  void OnHover(bool isOver) override;
  // With OnPress, both the press and the release send, with the flag; OnRelease never sends.
  void OnPress(bool isPressed) override;
  // What the button does; the base does nothing.
  virtual void Send() {}
  virtual void Send(bool isPressed) {}

  Trigger trigger = Trigger::OnClick;
};
