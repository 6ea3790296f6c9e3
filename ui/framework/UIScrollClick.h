// UI framework: a tap on a scrolled list, handed to the screen that owns the list as the message
// "ScrollClicked" with where the finger was.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"

// On the list's touch area.
class UIScrollClick : public engine::Component, public engine::ui::EventHandler {
 public:
  static constexpr const char* kMessage = "ScrollClicked";

  // Sends "ScrollClicked" with the touch position (engine::Vector2, pixels) to `target`; a target
  // that does not answer it is no error.
  void OnClick() override;

  engine::Handle<engine::SceneObject> target;
};
