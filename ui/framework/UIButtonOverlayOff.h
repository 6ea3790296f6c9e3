// UI framework: a menu button painted from its colour scheme: the fill darkens and the light
// overlay fades out while the finger is down; normal, unavailable and selected looks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"
#include "engine/ui/Widget.h"
#include "ui/framework/ButtonColorScheme.h"

class UIButtonOverlayOff : public engine::Component, public engine::ui::EventHandler {
 public:
  enum class ButtonType : std::int32_t { Custom = 0, Primary = 1, Tertiary = 2, Footer_shop = 3 };
  static const engine::EnumTable<ButtonType>& ButtonTypes();
  // The type's name, or its number when it has none.
  static std::string ButtonTypeName(ButtonType type);
  // How much a press takes off each of red, green and blue, in 8-bit steps.
  static constexpr int kPressDarkening = 30;

  UIButtonOverlayOff() = default;
  UIButtonOverlayOff(const UIButtonOverlayOff& o) = default;
  std::unique_ptr<Component> Clone() const override { return engine::CloneAs(*this); }

  // The toolkit's press notice.
  void OnPress(bool isPressed) override { ButtonPressed(isPressed); }
  // Pressed: the overlay fades to its tint at alpha 0 and the fill darkens; released: both return.
  void ButtonPressed(bool isPressed);
  // Takes the scheme of `buttonType`, paints the fill and overlay, and keeps the fill's colour.
  void Init();
  // The state looks; each does nothing while the state is locked.
  void GoToNormalState();
  void GoToNotAvailableState();
  void GoToSelectedState();
  void LockState(bool locked) { _buttonStateLocked = locked; }
  // Back to the released look over DURATION.
  void ResetTweens();
  void SetButtonType(ButtonType type);

  // Template settings.
  engine::Handle<engine::SceneObject> fillWithPrimeColor;
  engine::Handle<engine::ui::Sprite> overlay;
  ButtonType buttonType = ButtonType::Custom;
  float DURATION = 0.1f;

  bool _buttonStateLocked = false;
  bool _initDone = false;
  ButtonColorScheme buttonColorScheme;
  engine::Handle<engine::ui::Widget> fillSprite;
  engine::Color originalFillColor = engine::Color::White();

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  // The fill's pressed colour: each of red, green and blue lowered by kPressDarkening, at least 0.
  engine::Color PressedFillColor() const;
  // Whether one of the button's colour tweens still runs.
  bool Tweening() const;
  void SetTouchable(bool touchable);
};
