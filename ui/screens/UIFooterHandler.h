// Screens and popups: the footer tab bar that the base screen adds to menu screens: one
// background and one icon sprite per tab, the chosen tab in its selected look.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Widget.h"

class UIFooterHandler : public engine::Component {
 public:
  // Every tab in its normal look.
  void InitButtonType();
  // Tab `selected` in its selected look; the others keep theirs. An index outside the tabs warns.
  void OnButtonClick(int selected);

  // One entry per tab, in tab order.
  std::vector<engine::Handle<engine::ui::Sprite>> Bgs;
  std::vector<engine::Handle<engine::ui::Sprite>> Icons;
};
