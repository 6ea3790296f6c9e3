// UI framework: the screen-change button's message.
#include "ui/framework/UIButtonChangeScreen.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "ui/framework/MessageCenter.h"

const char* UIButtonChangeScreen::MessageOf(ScreenChangeType kind) {
  switch (kind) {
    case ScreenChangeType::PushScreen: return "PushScreen";
    case ScreenChangeType::SwitchScreen: return "SwitchScreen";
    case ScreenChangeType::ClosePopupSwitchScreen: return "ClosePopupSwitchScreen";
    case ScreenChangeType::BackToPrevious: return "BackToPrevious";
    case ScreenChangeType::QueuePopup: return "QueuePopup";
    case ScreenChangeType::ClosePopup: return "ClosePopup";
    case ScreenChangeType::PushPopup: return "PushPopup";
    case ScreenChangeType::CloseAndPushPopup: return "CloseAndPushPopup";
  }
  // Reached only by a number outside the enumerators, which a cast can produce.
  return "";
}

void UIButtonChangeScreen::OnCreated() { AnalyzeScreenChangeType(); }

void UIButtonChangeScreen::AnalyzeScreenChangeType() {
  if (useSend) functionName = MessageOf(screenChangeType);
}

// The old functionName stays, but Send stops at its useSend test before using it. The pause mark
// at the top of Send is still made for a button that carries "PauseUI".
void UIButtonChangeScreen::SetScreenNameWithoutSending(std::string name) {
  ScreenNameToOpen = std::move(name);
  useSend = false;
}

// Does not turn useSend back on: after SetScreenNameWithoutSending the new kind and name are
// stored, but functionName keeps its old value and nothing is sent.
void UIButtonChangeScreen::ResetScreenChangeAndTypeScreenName(ScreenChangeType kind, std::string name) {
  screenChangeType = kind;
  ScreenNameToOpen = std::move(name);
  AnalyzeScreenChangeType();
}

void UIButtonChangeScreen::Send() {
  // A pause asked for by a button is marked even when the button itself is switched off, so the
  // tap is not also taken as half of a double tap.
  if (ScreenNameToOpen == "PauseUI")
    if (Game* game = Game::Instance()) game->wasButtonClicked = true;
  if (!useSend || !enabled() || !object().activeInHierarchy()) return;
  const bool needsName = screenChangeType == ScreenChangeType::PushScreen ||
                         screenChangeType == ScreenChangeType::SwitchScreen ||
                         screenChangeType == ScreenChangeType::QueuePopup;
  // Only logged; the message still goes out, with the empty name on the button.
  if (needsName && ScreenNameToOpen.empty())
    engine::Log::Error(name() + " tried to send an empty Change Screen message", &object());
  // A target set in the template wins. Otherwise the hub is looked up now rather than at creation,
  // so the button may exist before the hub does.
  if (!target) {
    MessageCenter* hub = MessageCenter::Instance();
    if (!hub) return;
    target.reset(&hub->object());
  }
  // The argument is the button's object, not the screen name, so a receiver has to read
  // ScreenNameToOpen from the button.
  MessageCenter::Send(*target, functionName, object());
}
