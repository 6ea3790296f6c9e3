// Presentation: the menus' sound switch: shows its "on" or "off" object for the sound option and
// turns the option on or off when one of its buttons is clicked.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

class SoundButton : public engine::Component {
 public:
  void OnCreated() override;
  // Bound to the switch's buttons in its template.
  void ClickON();
  void ClickOFF();

  engine::Handle<engine::SceneObject> on;
  engine::Handle<engine::SceneObject> off;

 private:
  void Show(bool soundOn);
};
