// Platform layer, UI toolkit: the toggle: a touchable on/off value shown by a widget, and in a
// group, one of several (turning one on turns the others off).
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class Widget;

class Toggle : public Component, public EventHandler {
 public:
  Toggle();
  Toggle(const Toggle& o);
  ~Toggle() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // 0: on its own; toggles sharing another number are one choice.
  int group = 0;
  // Shown (alpha 1) while on, hidden (alpha 0) while off.
  Handle<Widget> activeSprite;
  bool startsActive = false;
  // In a group, whether a click may turn the one that is on off.
  bool optionCanBeNone = false;

  bool value() const { return value_; }
  void setValue(bool v) { Set(v, true); }
  // Changes the value; a change raises onChange when `notify` (with current() set to this one).
  void Set(bool v, bool notify = true);

  Event<> onChange;
  // The toggle whose onChange is being raised.
  static Toggle* current();
  // The toggle of a group that is on, if any.
  static Toggle* GetActiveToggle(int group);

  void OnClick() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;

 private:
  bool value_ = false;
  bool valueSet_ = false;
};

}  // namespace engine::ui
