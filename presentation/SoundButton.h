// Presentation: the menus' sound switch (or music switch): shows its "on" or "off" object for its
// option and turns the option on or off when one of its buttons is clicked.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

class SoundButton : public engine::Component {
 public:
  // Which of the options the switch shows and sets.
  enum class Option { Sound, Music };

  void OnCreated() override;
  // Bound to the switch's buttons in its template.
  void ClickON();
  void ClickOFF();

  engine::Handle<engine::SceneObject> on;
  engine::Handle<engine::SceneObject> off;
  Option option = Option::Sound;

 private:
  bool IsOn() const;
  void Set(bool on);
  void Show(bool soundOn);
};
