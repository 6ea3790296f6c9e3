// Screens and popups: the chest screen's set-up and show.
#include "ui/menus/ChestScreen.h"

void ChestScreen::Init() {
  UIBaseScreen::Init();
  InitializeCoinbox(true, true);
}

void ChestScreen::Show() {
  UIBaseScreen::Show();
  if (SliverChestContainerHelp* sliver = sliverHelp.get()) sliver->Show();
  if (CopperChestHelp* copper = copperHelp.get()) copper->RefreshState();
  if (GoldChestHelp* gold = goldHelp.get()) gold->Show();
}
