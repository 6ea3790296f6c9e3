// Screens and popups: one button of the start-of-run consumable offers: its plate that lights
// under the finger, the amount the player owns, and the press that hands over to its stack.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/PropType.h"
#include "ui/framework/UIButtonSender.h"

namespace engine::ui {
class TouchArea;
}  // namespace engine::ui

class SlideinPowerupHelper;

class SlideinPowerupButton : public UIButtonSender {
 public:
  // The click: marks the tap as a button's, then asks the stack for the consumable's effect.
  void Send() override;
  // The press and its release tint the plate.
  void OnPress(bool isPressed) override;
  void OnPressButton();
  void OnReleaseButton();

  // Only the first call counts: the button belongs to one stack for the life of the display.
  void InitSlideinButton(SlideinPowerupHelper& helper, int buttonIndex, PropType type,
                         const engine::Vector3& hiddenPosition);
  // Touchable again, at the hidden place and springing to the shown one.
  void Show(const engine::Vector3& hidden, const engine::Vector3& shown);
  // Untouchable at once; at the hidden place now, or springing there.
  void Hide(bool instant, const engine::Vector3& hidden);
  // The amount label follows the profile.
  void UpdateAmount();
  void ResetPowerupButtonColor();
  // False: the pressed colour at once; true: fades from it to the rest colour in half a second.
  void SetPowerupColor(bool animateIn);
  // The touch area is on: the button is in, or on its way in.
  bool IsTouchable() const;

  engine::Handle<engine::ui::Sprite> _background;
  engine::Handle<engine::ui::Label> _amount;
  int index = -1;
  PropType propType = PropType::_notset;
  engine::Handle<SlideinPowerupHelper> _helper;
  bool hasInit = false;

  static constexpr engine::Color32 INACTIVE_BUTTON_BACKGROUND_COLOR{0, 0, 0, 128};
  static constexpr engine::Color32 ACTIVE_BUTTON_BACKGROUND_COLOR{253, 225, 15, 229};

 protected:
  void OnDisabled() override;

 private:
  engine::Routine FadeToRest();
  engine::ui::TouchArea* Touch() const;
  void SetTouchable(bool touchable);
  void SetPlate(const engine::Color& colour);
};
