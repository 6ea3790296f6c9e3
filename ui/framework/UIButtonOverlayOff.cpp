// UI framework: the press animation and the state looks of the scheme-painted menu buttons, and
// their return to the normal look when a press is cut short.
#include "ui/framework/UIButtonOverlayOff.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Tween.h"
#include "ui/framework/GlobalColors.h"

namespace {
namespace ui = engine::ui;

ui::TweenColor* RunningTween(const ui::Widget* widget) {
  if (!widget) return nullptr;
  ui::TweenColor* tween = widget->object().GetComponent<ui::TweenColor>();
  return tween && tween->enabled() ? tween : nullptr;
}

// A colour set at once also ends the tween that would otherwise paint over it next frame.
void SetColorNow(ui::Widget& widget, const engine::Color& color) {
  if (ui::TweenColor* tween = RunningTween(&widget)) tween->setEnabled(false);
  widget.setColor(color);
}

void TweenTo(ui::Widget& widget, float duration, const engine::Color& color) {
  ui::TweenColor::Begin(widget.object(), duration, color);
}

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}
}  // namespace

const engine::EnumTable<UIButtonOverlayOff::ButtonType>& UIButtonOverlayOff::ButtonTypes() {
  static const engine::EnumTable<ButtonType> names{
      {ButtonType::Custom, "Custom"},
      {ButtonType::Primary, "Primary"},
      {ButtonType::Tertiary, "Tertiary"},
      {ButtonType::Footer_shop, "Footer_shop"},
  };
  return names;
}

std::string UIButtonOverlayOff::ButtonTypeName(ButtonType type) {
  const std::string_view name = ButtonTypes().NameOf(type);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
}

void UIButtonOverlayOff::OnCreated() {
  if (!_initDone) Init();
}

void UIButtonOverlayOff::Init() {
  _initDone = true;
  if (!fillSprite)
    if (engine::SceneObject* fill = fillWithPrimeColor.get()) fillSprite.reset(fill->GetComponent<ui::Widget>());
  if (!fillSprite) engine::Log::Warning(object().name() + ": the button has no fill to paint", &object());
  buttonColorScheme = GlobalColors::GetButtonColorScheme(buttonType, object());
  if (ui::Widget* fill = fillSprite.get()) {
    if (buttonColorScheme.original) SetColorNow(*fill, *buttonColorScheme.original);
    originalFillColor = fill->color();
  }
  if (ui::Sprite* light = overlay.get()) {
    light->setEnabled(true);
    if (buttonColorScheme.light) SetColorNow(*light, *buttonColorScheme.light);
  }
}

void UIButtonOverlayOff::ButtonPressed(bool isPressed) {
  if (!isActiveAndEnabled()) return;
  if (ui::Sprite* light = overlay.get(); light && buttonColorScheme.light)
    TweenTo(*light, DURATION, isPressed ? WithAlpha(*buttonColorScheme.light, 0) : *buttonColorScheme.light);
  if (ui::Widget* fill = fillSprite.get()) TweenTo(*fill, DURATION, isPressed ? PressedFillColor() : originalFillColor);
}

engine::Color UIButtonOverlayOff::PressedFillColor() const {
  constexpr float step = kPressDarkening / 255.0f;
  const auto lower = [](float part) { return std::clamp(part - step, 0.0f, 1.0f); };
  return {lower(originalFillColor.r), lower(originalFillColor.g), lower(originalFillColor.b), originalFillColor.a};
}

void UIButtonOverlayOff::SetTouchable(bool touchable) {
  if (ui::TouchArea* area = GetComponent<ui::TouchArea>()) area->setEnabled(touchable);
}

// The overlay takes its tint back at once too: a press cut short leaves it faded out otherwise.
void UIButtonOverlayOff::GoToNormalState() {
  if (_buttonStateLocked) return;
  SetTouchable(true);
  if (ui::Widget* fill = fillSprite.get()) SetColorNow(*fill, originalFillColor);
  if (ui::Sprite* light = overlay.get()) {
    light->setEnabled(true);
    if (buttonColorScheme.light) SetColorNow(*light, *buttonColorScheme.light);
  }
}

void UIButtonOverlayOff::GoToNotAvailableState() {
  if (_buttonStateLocked) return;
  SetTouchable(false);
  if (ui::Widget* fill = fillSprite.get(); fill && buttonColorScheme.unavailable)
    SetColorNow(*fill, *buttonColorScheme.unavailable);
}

void UIButtonOverlayOff::GoToSelectedState() {
  if (_buttonStateLocked) return;
  SetTouchable(false);
  if (!buttonColorScheme.selected) {
    engine::Log::Warning("No 'selected' color found for button type: " + ButtonTypeName(buttonType), &object());
    return;
  }
  if (ui::Widget* fill = fillSprite.get()) SetColorNow(*fill, *buttonColorScheme.selected);
}

void UIButtonOverlayOff::ResetTweens() {
  if (!isActiveAndEnabled()) return;
  if (ui::Sprite* light = overlay.get(); light && buttonColorScheme.light)
    TweenTo(*light, DURATION, *buttonColorScheme.light);
  if (ui::Widget* fill = fillSprite.get()) TweenTo(*fill, DURATION, originalFillColor);
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
  buttonType = type;
  Init();
  ButtonPressed(false);
}

bool UIButtonOverlayOff::Tweening() const {
  return RunningTween(fillSprite.get()) || RunningTween(overlay.get());
}

// A press still fading when the button goes (its screen closed under the finger) is not left
// half done: the tweens stop with their object and would finish when it comes back.
void UIButtonOverlayOff::OnDisabled() {
  const ui::Widget* fill = fillSprite.get();
  if (fill && (fill->color() != originalFillColor || Tweening())) GoToNormalState();
}
