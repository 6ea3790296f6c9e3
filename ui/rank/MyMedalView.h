// Screens and popups: the rank screen's medal tab: how many gold, silver and bronze medals the
// player has won in past weeks.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

class MyMedalView : public engine::Component {
 public:
  // Each count in decimal; -1 (not known) shows "--".
  void UpdateUI(int gold, int silver, int bronze);

  engine::Handle<engine::ui::Label> goldAmountLbl;
  engine::Handle<engine::ui::Label> sliverAmountLbl;
  engine::Handle<engine::ui::Label> bronzeAmountLbl;
};
