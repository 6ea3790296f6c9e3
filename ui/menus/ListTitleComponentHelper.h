// Screens and popups: the two-label title row of the shop's lists: a large title over a smaller
// description, both in one colour.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Label.h"

class ListTitleComponentHelper : public engine::Component {
 public:
  void Setup(const std::string& text, const std::string& descripe, const engine::Color& color);

  engine::Handle<engine::ui::Label> bigLabel;
  engine::Handle<engine::ui::Label> smallLabel;
};
