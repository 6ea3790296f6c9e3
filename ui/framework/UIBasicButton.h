// UI framework: the base of the template buttons: it turns the toolkit's click, hover and press
// notices into one Send, on the trigger the template chose.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/ui/Events.h"

class UIBasicButton : public engine::Component, public engine::ui::EventHandler {
 public:
  enum class Trigger : std::int32_t {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
  };

  void OnClick() override;
  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  // What the button does; the base does nothing.
  virtual void Send() {}

  Trigger trigger = Trigger::OnClick;
};
