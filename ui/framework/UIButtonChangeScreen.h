// UI framework: the screen-change button of the templates: it asks the screen stack, by a named
// message into the hub's tree, to push, switch, queue or close the screen or popup it names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIBasicButton.h"

class UIButtonChangeScreen : public UIBasicButton {
 public:
  enum class ScreenChangeType : std::int32_t {
    PushScreen = 0,
    SwitchScreen = 1,
    ClosePopupSwitchScreen = 2,
    // Sent, but no operation of the screen stack answers it.
    BackToPrevious = 3,
    QueuePopup = 4,
    ClosePopup = 5,
    PushPopup = 6,
    CloseAndPushPopup = 7,
  };
  // The message a kind sends, which is the name of the screen stack's operation.
  static const char* MessageOf(ScreenChangeType kind);

  // The message follows the kind, unless the button only carries a name.
  void AnalyzeScreenChangeType();
  // The button carries `name` for whoever reads it and sends nothing from now on.
  void SetScreenNameWithoutSending(std::string name);
  void ResetScreenChangeAndTypeScreenName(ScreenChangeType kind, std::string name);
  void Send() override;

  std::string functionName;
  ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
  std::string ScreenNameToOpen;
  // None: the hub's object, remembered here at the first send.
  engine::Handle<engine::SceneObject> target;
  bool useSend = true;

 protected:
  void OnCreated() override;
};
