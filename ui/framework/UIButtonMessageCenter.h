// UI framework: the general message button of the templates: it sends the message its template
// names into the hub's tree (or its own target's), with its own object as the argument.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIBasicButton.h"

class UIButtonMessageCenter : public UIBasicButton {
 public:
  void Send() override;

  std::string functionName;
  // None: the hub's object, when a hub has made itself the instance.
  engine::Handle<engine::SceneObject> target;
};
