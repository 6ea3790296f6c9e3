// Run core: the developer panel: an immediate-mode GUI over the profile's currencies, upgrade
// tokens and any character's attribute tiers, switched on and off by the menu swipe sequence.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

class DebugData : public engine::Component {
 public:
  static DebugData* Instance();

  // str as a whole decimal number (an optional sign, blanks around it); def otherwise, also for
  // a number outside the 32-bit range.
  static std::int32_t StringParseToInt(std::string_view str, std::int32_t def);

  // Each time the panel opens it reads the character table again, so an edited table shows.
  void OnEnabled() override;
  void OnGui() override;

  // The character chosen in the grid, as a Characters::CharacterType number.
  std::int32_t id = 0;
  // A scene setting nothing reads.
  bool createDataToSave = false;

 private:
  // Draws a label and the field of one bound value; returns the value the field holds after the
  // pass (the current one when its text is no number).
  static std::int32_t BoundField(const engine::Rect& label, std::string_view caption, const engine::Rect& field,
                                 std::int32_t current);
  void DrawTiers();
};
