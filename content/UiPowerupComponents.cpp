// The scene contract: the power-up offers and timers as UI templates name them; their parts are
// paths in the template, the consumables and corners are names.
#include "content/UiPowerupComponents.h"

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "content/UiComponents.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SlideinPowerupButton.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "ui/screens/UIPowerupHandler.h"
#include "ui/screens/UIPowerupHelper.h"

namespace {

// Kept apart from kSides because the two settings take different enums: "Center" is valid for
// "childAlignment" but is reported for "startCorner".
const engine::EnumTable<UIPowerupHandler::StartSide> kStartSides{
    {UIPowerupHandler::StartSide::BottomLeft, "BottomLeft"},
    {UIPowerupHandler::StartSide::BottomRight, "BottomRight"},
};
// The nine names for "childAlignment". Two of them are spelled as in kStartSides but map to
// another type, so the tables cannot stand in for each other.
const engine::EnumTable<UIPowerupHandler::Side> kSides{
    {UIPowerupHandler::Side::BottomLeft, "BottomLeft"},   {UIPowerupHandler::Side::Left, "Left"},
    {UIPowerupHandler::Side::TopLeft, "TopLeft"},         {UIPowerupHandler::Side::Top, "Top"},
    {UIPowerupHandler::Side::TopRight, "TopRight"},       {UIPowerupHandler::Side::Right, "Right"},
    {UIPowerupHandler::Side::BottomRight, "BottomRight"}, {UIPowerupHandler::Side::Bottom, "Bottom"},
    {UIPowerupHandler::Side::Center, "Center"},
};
// The names for "startAxis"; any other text is reported and the handler keeps its axis.
const engine::EnumTable<UIPowerupHandler::Axis> kAxes{
    {UIPowerupHandler::Axis::Horizontal, "Horizontal"},
    {UIPowerupHandler::Axis::Vertical, "Vertical"},
};

// "types": a list of consumable names, one per button.
void ReadTypes(UiSettings& s, std::vector<PropType>& types) {
  // Take marks the key as read even if its value turns out bad, so a faulty list is reported once
  // as a bad value and not again as an unknown key. Without the key, `types` is untouched.
  const engine::Json* value = s.Take("types");
  if (!value) return;
  // Names gather in a scratch list so that a bad entry cannot leave `types` half replaced. With
  // one known and one unknown name, `read` holds one type, `good` is false and `types` keeps its
  // old content.
  std::vector<PropType> read;
  bool good = value->is_array();
  if (good)
    for (const engine::Json& name : *value) {
      // An entry that is not text becomes an empty optional and so fails the same way as an
      // unknown name, without get_ref being asked for a string.
      const std::optional<PropType> type =
          name.is_string() ? PropTypeNames().Parse(name.get_ref<const std::string&>()) : std::nullopt;
      // Once false, `good` stays false; the loop still runs to the end, but what it gathers is
      // dropped.
      good = good && type.has_value();
      if (type) read.push_back(*type);
    }
  // The new list replaces the old one, unlike ReadTexts, which appends. An empty array passes the
  // check and so clears `types`.
  if (good)
    types = std::move(read);
  else
    s.BadValue("types", *value, "a list of power-up names (\"headsprint\", \"scorebooster\" ...)");
}

// Both offer components are registered here; the stack reaches its buttons through paths, so the
// buttons are objects of the same template with a component of their own.
void RegisterOffers(UiComponentRegistry& r) {
  r.Register<SlideinPowerupHelper>("SlideinPowerupHelper", [](SlideinPowerupHelper& stack, UiSettings& s) {
    // ReferAll puts each button at its path's index, even when an earlier one lacks the component,
    // which keeps the buttons in step with the names in `types`.
    ReferAll(s, "powerupButtons", stack, &SlideinPowerupHelper::powerupButtons);
    ReadTypes(s, stack.types);
    s.Read("positionOff", stack.positionOff);
    s.Read("positionOn", stack.positionOn);
    s.Read("yOff", stack.yOff);
  });
  r.Register<SlideinPowerupButton>("SlideinPowerupButton", [](SlideinPowerupButton& button, UiSettings& s) {
    Refer(s, "_background", button, &SlideinPowerupButton::_background);
    Refer(s, "_amount", button, &SlideinPowerupButton::_amount);
    s.Read("trigger", button.trigger, ButtonTriggerNames());
  });
}

// Registers the handler and the single indicator separately; the handler refers to its indicator
// by a template name, not by a path to an object.
void RegisterTimers(UiComponentRegistry& r) {
  r.Register<UIPowerupHandler>("UIPowerupHandler", [](UIPowerupHandler& handler, UiSettings& s) {
    // Each of these three settings has its own table, and the enum type of the field has to match
    // the table's or the call does not compile.
    s.Read("startCorner", handler.startCorner, kStartSides);
    s.Read("startAxis", handler.startAxis, kAxes);
    s.Read("childAlignment", handler.childAlignment, kSides);
    s.Read("padding", handler.padding);
    s.Read("constraintRowCount", handler.constraintRowCount);
    s.Read("spacing", handler.spacing);
    s.Read("_offScreenPosition", handler._offScreenPosition);
    // Read as plain text: nothing is looked up at this point, so a wrong name is not noticed by
    // this reader.
    s.Read("indicatorTemplate", handler.indicatorTemplate);
    Refer(s, "ingameScreen", handler, &UIPowerupHandler::ingameScreen);
  });
  r.Register<UIPowerupHelper>("UIPowerupHelper", [](UIPowerupHelper& indicator, UiSettings& s) {
    Refer(s, "slider", indicator, &UIPowerupHelper::slider);
    // The two totals are lists of paths even where one object is meant, so a template writes
    // ["Bar"] rather than "Bar".
    ReferAll(s, "totalWidth", indicator, &UIPowerupHelper::totalWidth);
    ReferAll(s, "totalHeight", indicator, &UIPowerupHelper::totalHeight);
    Refer(s, "icon", indicator, &UIPowerupHelper::icon);
    Refer(s, "iconBG", indicator, &UIPowerupHelper::iconBG);
    Refer(s, "anchor", indicator, &UIPowerupHelper::anchor);
  });
}

}  // namespace

// The two calls register different names and do not use each other's results, so their order is
// free.
void RegisterPowerupComponents(UiComponentRegistry& registry) {
  RegisterOffers(registry);
  RegisterTimers(registry);
}
