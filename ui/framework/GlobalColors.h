// UI framework: the menu buttons' shared palette (primary green, tertiary blue, shop footer) and
// the colour scheme each kind of button takes from it.
#pragma once

#include <map>
#include <optional>

#include "engine/Math.h"
#include "ui/framework/UIButtonOverlayOff.h"

namespace engine {
class SceneObject;
}

class GlobalColors {
 public:
  static constexpr engine::Color32 PRIMARY_ACTION_COLOR{70, 157, 43, 255};
  static constexpr engine::Color32 PRIMARY_ACTION_COLOR_LIGHT{139, 194, 62, 255};
  static constexpr engine::Color32 PRIMARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
  static constexpr engine::Color32 PRIMARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
  static constexpr engine::Color32 TERTIARY_ACTION_COLOR{54, 137, 190, 255};
  static constexpr engine::Color32 TERTIARY_ACTION_COLOR_LIGHT{183, 227, 245, 112};
  static constexpr engine::Color32 TERTIARY_ACTION_COLOR_SELECTED{54, 137, 190, 255};
  static constexpr engine::Color32 TERTIARY_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};
  static constexpr engine::Color32 FOOTER_ACTION_COLOR{239, 239, 239, 255};
  static constexpr engine::Color32 FOOTER_ACTION_COLOR_LIGHT{255, 255, 255, 255};
  static constexpr engine::Color32 FOOTER_ACTION_COLOR_SELECTED{255, 174, 0, 255};
  static constexpr engine::Color32 FOOTER_ACTION_COLOR_UNAVAILABLE{118, 118, 118, 255};

  using ButtonType = UIButtonOverlayOff::ButtonType;

  // Made once, on first use; Custom sets no colour at all.
  static const std::map<ButtonType, ButtonColorScheme>& buttonColorData();
  // The scheme of the type; a type without one is an error naming it and the button, and gets
  // the Custom scheme.
  static const ButtonColorScheme& GetButtonColorScheme(ButtonType type, const engine::SceneObject& object);
};
