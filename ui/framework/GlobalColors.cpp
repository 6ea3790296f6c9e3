// UI framework: the scheme table of the menu buttons, and the Custom fallback for a type the
// table does not know.
#include "ui/framework/GlobalColors.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {
// Builds the table that gives each known button type its four colours, and looks schemes up in it.
// Scheme turns the byte colours of the palette into the float colours a ButtonColorScheme holds,
// in that struct's field order, so its arguments must keep the order light, selected, unavailable,
// original.
ButtonColorScheme Scheme(engine::Color32 light, engine::Color32 selected, engine::Color32 unavailable,
                         engine::Color32 original) {
  return {light.ToColor(), selected.ToColor(), unavailable.ToColor(), original.ToColor()};
}
}  // namespace

const std::map<GlobalColors::ButtonType, ButtonColorScheme>& GlobalColors::buttonColorData() {
  // A function-local static is built on the first call and lives until the program ends, so
  // references handed out from it stay valid.
  static const std::map<ButtonType, ButtonColorScheme> schemes{
      {ButtonType::Custom, ButtonColorScheme{}},
      {ButtonType::Primary, Scheme(PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED,
                                   PRIMARY_ACTION_COLOR_UNAVAILABLE, PRIMARY_ACTION_COLOR)},
      {ButtonType::Tertiary, Scheme(TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED,
                                    TERTIARY_ACTION_COLOR_UNAVAILABLE, TERTIARY_ACTION_COLOR)},
      {ButtonType::Footer_shop, Scheme(FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED,
                                       FOOTER_ACTION_COLOR_UNAVAILABLE, FOOTER_ACTION_COLOR)},
  };
  return schemes;
}

const ButtonColorScheme& GlobalColors::GetButtonColorScheme(ButtonType type, const engine::SceneObject& object) {
  const auto& schemes = buttonColorData();
  if (const auto found = schemes.find(type); found != schemes.end()) return found->second;
  engine::Log::Error("No color scheme for button type: " + UIButtonOverlayOff::ButtonTypeName(type) + " " +
                         object.name(),
                     &object);
  // The table always holds a Custom entry, so this lookup cannot throw; removing that entry would
  // break the fallback.
  return schemes.at(ButtonType::Custom);
}
