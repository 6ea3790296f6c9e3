// Screens and popups: the save-me popup ("SaveMePopup"): its 10-second clock and cancel button,
// either of which gives the run up. The button layout by price and video comes later.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/framework/UIBaseScreen.h"

class SaveMePopup : public UIBaseScreen {
 public:
  static constexpr float ANIMATION_DURATION = 10;

  // Binds the parts of the template: the key button "UseKeysBtn" and the video button
  // "WatchVideoBtn", each with its "Price" label, and the "CancelBtn"; each answers its click.
  void Init() override;
  void Show() override;
  // Another popup over this one stops the clock with the game; its closing starts both again.
  void GainFocus() override;
  void LooseFocus() override;

  float getAnimationTimeLeft() const { return timeLeft; }
  float getAnimationDuration() const { return ANIMATION_DURATION; }

  float timeLeft = 0;

 private:
  engine::Routine Clock();
};

class SaveMeCancelButton : public engine::Component {
 public:
  // Does nothing during the popup's first second.
  void OnClick();
  // Ends the save-me without a revive.
  static void CloseSaveMe();

  engine::Handle<SaveMePopup> saveMePopup;
};
