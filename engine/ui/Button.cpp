// Platform layer, UI toolkit: the button's states (colour, tweened or at once, and sprite on its
// target), its touch area switch, and its click event.
#include "engine/ui/Button.h"

#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
Button* gCurrent = nullptr;

SceneObject& TargetOf(const Button& b) {
  SceneObject* t = b.tweenTarget.get();
  return t ? *t : b.object();
}
}  // namespace

Button::Button(const Button& o)
    : Component(o),
      tweenTarget(o.tweenTarget),
      hover(o.hover),
      pressed(o.pressed),
      disabledColor(o.disabledColor),
      duration(o.duration),
      normalSprite(o.normalSprite),
      hoverSprite(o.hoverSprite),
      pressedSprite(o.pressedSprite),
      disabledSprite(o.disabledSprite),
      defaultsTaken_(o.defaultsTaken_),
      defaultColor_(o.defaultColor_),
      state_(o.state_ == State::Disabled ? State::Disabled : State::Normal) {}

Button* Button::current() { return gCurrent; }

void Button::TakeDefaults() const {
  if (defaultsTaken_) return;
  if (const Widget* w = TargetOf(*this).GetComponent<Widget>()) {
    defaultColor_ = w->color();
    defaultsTaken_ = true;
  }
}

Color Button::defaultColor() const {
  TakeDefaults();
  return defaultColor_;
}

void Button::setDefaultColor(const Color& c) {
  defaultColor_ = c;
  defaultsTaken_ = true;
  if (state_ == State::Normal) SetState(State::Normal, true);
}

bool Button::isEnabled() const {
  if (!enabled()) return false;
  // The touch area is the switch; a button without one keeps the state it was given.
  if (const TouchArea* area = GetComponent<TouchArea>()) return area->enabled();
  return state_ != State::Disabled;
}

void Button::setIsEnabled(bool enabled) {
  if (TouchArea* area = GetComponent<TouchArea>()) area->setEnabled(enabled);
  const State next = enabled ? (hovered_ ? State::Hover : State::Normal) : State::Disabled;
  if (next != state_) SetState(next, !isActiveAndEnabled());
}

void Button::SetState(State s, bool immediate) {
  TakeDefaults();
  SceneObject& target = TargetOf(*this);
  // The normal look is the target's own until a state first changes it: keep its sprite to go back to.
  if (state_ == State::Normal && normalSprite.empty())
    if (const Sprite* sp = target.GetComponent<Sprite>()) normalSprite = sp->spriteName();
  state_ = s;
  const Color* color = &defaultColor_;
  const std::string* sprite = &normalSprite;
  if (s == State::Hover) {
    color = &hover;
    sprite = &hoverSprite;
  } else if (s == State::Pressed) {
    color = &pressed;
    sprite = &pressedSprite;
  } else if (s == State::Disabled) {
    color = &disabledColor;
    sprite = &disabledSprite;
  }
  if (!sprite->empty())
    if (Sprite* sp = target.GetComponent<Sprite>()) sp->setSpriteName(*sprite);
  Widget* widget = target.GetComponent<Widget>();
  if (!widget) return;
  // A tween only runs on an active object; elsewhere the colour would never arrive.
  if (immediate || duration <= 0 || !target.activeInHierarchy()) {
    if (TweenColor* running = target.GetComponent<TweenColor>()) running->setEnabled(false);
    widget->setColor(*color);
    return;
  }
  TweenColor::Begin(target, duration, *color);
}

void Button::OnPress(bool isPressed) {
  if (!isEnabled()) return;
  SetState(isPressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal), false);
}

void Button::OnHover(bool over) {
  hovered_ = over;
  if (!isEnabled() || state_ == State::Pressed) return;
  SetState(over ? State::Hover : State::Normal, false);
}

void Button::OnDragStart() {
  // A drag that began on the button still holds it down: it looks pressed until the finger lifts.
  if (isEnabled() && state_ != State::Pressed) SetState(State::Pressed, false);
}

void Button::OnClick() {
  if (!isEnabled()) return;
  Button* previous = gCurrent;
  gCurrent = this;
  onClick.Raise();
  gCurrent = previous;
}

void Button::OnEnabled() {
  if (!isEnabled()) SetState(State::Disabled, true);
}

void Button::OnDisabled() {
  hovered_ = false;
  if (state_ == State::Hover || state_ == State::Pressed) SetState(State::Normal, true);
}

}  // namespace engine::ui
