// Platform layer, UI toolkit: the button: a touchable object whose target widget shows its state
// by colour (and sprite), with a click event; disabling it stops its touches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class Button : public Component, public EventHandler {
 public:
  enum class State : std::uint8_t { Normal, Hover, Pressed, Disabled };

  Button() = default;
  Button(const Button& o);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // The object whose widget shows the state; the button's own object when not set.
  Handle<SceneObject> tweenTarget;
  Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
  Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  // Seconds a state's colour takes to show.
  float duration = 0.2f;
  // Sprite names per state on the target's sprite; empty keeps the sprite as it is.
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;

  // The target's colour in the normal state (taken from the target when first needed).
  Color defaultColor() const;
  void setDefaultColor(const Color& c);

  // Touchable and in a live state; false shows the disabled look and turns the touch area off.
  bool isEnabled() const;
  void setIsEnabled(bool enabled);
  State state() const { return state_; }
  void SetState(State s, bool immediate);

  Event<> onClick;
  // The button whose onClick is being raised.
  static Button* current();

  void OnPress(bool isPressed) override;
  void OnHover(bool over) override;
  void OnClick() override;
  void OnDragStart() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void TakeDefaults() const;
  mutable bool defaultsTaken_ = false;
  mutable Color defaultColor_ = Color::White();
  State state_ = State::Normal;
  bool hovered_ = false;
};

}  // namespace engine::ui
