// UI framework: the message hub: template buttons send named messages into its object's tree,
// where the screen stack (and anything else that answers the name) receives them.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class MessageCenter : public engine::Component {
 public:
  // The hub made last, or the scene's first one; without any, logs "MessageCenter not found in
  // the scene." and gives none.
  static MessageCenter* Instance();
  // Whether a hub has made itself the instance (no search).
  static bool IsInstanced();

  // The sending steps of the buttons: `functionName` reaches every component of `target` and of
  // its active descendants (parents first) that answers it, with the sending button's object as
  // the one argument; a name nobody answers is dropped.
  static void Send(engine::SceneObject& target, std::string_view functionName, engine::SceneObject& sender);

  void OnCreated() override;
};
