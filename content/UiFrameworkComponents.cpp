// The scene contract: the settings of the screen framework's template components.
#include "content/UiFrameworkComponents.h"

#include <string>
#include <type_traits>
#include <typeinfo>

#include "content/UiComponents.h"
#include "engine/Json.h"
#include "engine/ui/Bind.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIButtonMessageCenter.h"
#include "ui/framework/UIButtonSender.h"
#include "ui/screens/CoinBoxSizer.h"
#include "ui/screens/UIFooterHandler.h"

namespace {

using engine::SceneObject;
using Kind = UIButtonChangeScreen::ScreenChangeType;

// The strings "screenChangeType" accepts. Any other value is reported with the list of these
// names, and the button keeps the type it had. That list is built by trying the values 0 to 63, so
// an enumerator outside that range would parse yet be missing from the message.
const engine::EnumTable<Kind> kChangeTypes{
    {Kind::PushScreen, "PushScreen"},       {Kind::SwitchScreen, "SwitchScreen"},
    {Kind::ClosePopupSwitchScreen, "ClosePopupSwitchScreen"}, {Kind::BackToPrevious, "BackToPrevious"},
    {Kind::QueuePopup, "QueuePopup"},       {Kind::ClosePopup, "ClosePopup"},
    {Kind::PushPopup, "PushPopup"},         {Kind::CloseAndPushPopup, "CloseAndPushPopup"},
};

// All or nothing: the whole list is checked before a single text is copied, so ["A", ""] is
// reported and leaves `out` as it was. Good texts are appended, so entries already in `out` stay
// in front of them; an empty list is accepted and adds nothing.
void ReadTexts(UiSettings& s, std::string_view key, std::vector<std::string>& out) {
  const engine::Json* value = s.Take(key);
  if (!value) return;
  bool texts = value->is_array();
  // Only an array is walked. In the loop the && chain tests is_string before get_ref, which must
  // not be asked for a string on another kind of value; once one entry fails, the rest are not
  // looked at.
  if (texts)
    for (const engine::Json& text : *value) texts = texts && text.is_string() && !text.get_ref<const std::string&>().empty();
  if (!texts) {
    s.BadValue(key, *value, "a list of template paths");
    return;
  }
  for (const engine::Json& text : *value) out.push_back(text.get<std::string>());
}

}  // namespace

// Registering only stores the lambdas. Each one runs later, whenever a template names its
// component, on a component that AddComponent has just made; a key that is absent or of the wrong
// kind therefore leaves the field's initial value standing.
void RegisterScreenFrameworkComponents(UiComponentRegistry& r) {
  r.Register<UIBaseScreen>("UIBaseScreen", [](UIBaseScreen& screen, UiSettings& s) {
    ReadTexts(s, "dynamicallyLoadedElements", screen.dynamicallyLoadedElements);
    s.Read("footer", screen.footerTemplate);
    s.Read("selectedFooterButton", screen.selectedFooterButton);
  });
  r.Register<UIButtonChangeScreen>("UIButtonChangeScreen", [](UIButtonChangeScreen& button, UiSettings& s) {
    s.Read("trigger", button.trigger, ButtonTriggerNames());
    s.Read("screenChangeType", button.screenChangeType, kChangeTypes);
    s.Read("ScreenNameToOpen", button.ScreenNameToOpen);
    s.Read("functionName", button.functionName);
    s.Read("useSend", button.useSend);
    // Unlike the reads above, this does not fill the field now: the path is resolved once the
    // whole tree stands, so `target` must not be used inside this lambda. If the object found
    // lacks the needed component, that is reported and the handle stays as it was.
    Refer(s, "target", button, &UIButtonChangeScreen::target);
  });
  r.Register<UIButtonMessageCenter>("UIButtonMessageCenter", [](UIButtonMessageCenter& button, UiSettings& s) {
    s.Read("trigger", button.trigger, ButtonTriggerNames());
    s.Read("functionName", button.functionName);
    Refer(s, "target", button, &UIButtonMessageCenter::target);
  });
  r.Register<UIButtonSender>("UIButtonSender",
                             [](UIButtonSender& button, UiSettings& s) { s.Read("trigger", button.trigger, ButtonTriggerNames()); });
  r.Register<UIFooterHandler>("UIFooterHandler", [](UIFooterHandler& footer, UiSettings& s) {
    // Positions in the list are kept: with three paths whose second object lacks the component,
    // the list still has three entries and the second handle is null. Code that walks these lists
    // has to allow for such gaps.
    ReferAll(s, "Bgs", footer, &UIFooterHandler::Bgs);
    ReferAll(s, "Icons", footer, &UIFooterHandler::Icons);
  });
  r.Register<CoinBoxSizer>("CoinBoxSizer", [](CoinBoxSizer& box, UiSettings& s) {
    Refer(s, "_coinsParent", box, &CoinBoxSizer::_coinsParent);
    Refer(s, "_keysParent", box, &CoinBoxSizer::_keysParent);
    Refer(s, "coinAmountLabel", box, &CoinBoxSizer::coinAmountLabel);
    Refer(s, "keyAmountLabel", box, &CoinBoxSizer::keyAmountLabel);
    s.Read("_depthOffset_default", box._depthOffset_default);
  });
}
