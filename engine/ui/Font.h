// Platform layer, UI toolkit: the dynamic font. Headless there are no glyphs to render, so asking
// for them ahead of use only counts the request; a window backend renders them.
#pragma once

#include <string_view>

#include "engine/ui/Label.h"

namespace engine::ui {

struct Font {
  static void RequestCharacters(std::string_view fontName, std::string_view text, int size,
                                Label::FontStyle style = Label::FontStyle::Normal);
  static int requestCount();
};

}  // namespace engine::ui
