// Screens and popups: the chest screen ("ChestScreen"): the silver chest container with its slot
// list, the copper chest panel and the gold chest panel, under a coin and key box.
#pragma once

#include "engine/Handle.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/menus/CopperChestHelp.h"
#include "ui/menus/GoldChestHelp.h"
#include "ui/menus/SliverChestContainerHelp.h"

class ChestScreen : public UIBaseScreen {
 public:
  void Init() override;
  void Show() override;

  engine::Handle<SliverChestContainerHelp> sliverHelp;
  engine::Handle<CopperChestHelp> copperHelp;
  engine::Handle<GoldChestHelp> goldHelp;
};
