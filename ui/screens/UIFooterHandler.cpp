// Screens and popups: the footer tabs' looks, from the sprite names of the UI constants.
#include "ui/screens/UIFooterHandler.h"

#include <string>

#include "engine/Format.h"
#include "engine/Log.h"
#include "ui/framework/UIPosScalesAndAtlas.h"

namespace {
// Dresses the footer's tabs by swapping sprite names built from the shared UI constants.
// InitButtonType gives every tab its normal look and OnButtonClick then changes the chosen one
// alone, so a new choice needs InitButtonType first to clear the old one.
constexpr int kSelectedBackground = 1;
constexpr int kNormalBackground = 2;
}  // namespace

void UIFooterHandler::InitButtonType() {
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  if (!constants) return;
  for (std::size_t i = 0; i < Bgs.size(); ++i) {
    if (engine::ui::Sprite* background = Bgs[i].get())
      background->setSpriteName(engine::Format(constants->footBgFormat, kNormalBackground));
    // Bgs sets the number of tabs; a shorter icon or name list leaves the later tabs' icons
    // untouched.
    if (i < Icons.size() && i < constants->footIconFormat.size())
      if (engine::ui::Sprite* icon = Icons[i].get()) icon->setSpriteName(constants->footIconFormat[i]);
  }
}

void UIFooterHandler::OnButtonClick(int selected) {
  if (selected < 0 || static_cast<std::size_t>(selected) >= Bgs.size()) {
    engine::Log::Warning("No button was selected in the footer?", &object());
    return;
  }
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  if (!constants) return;
  const std::size_t tab = static_cast<std::size_t>(selected);
  if (engine::ui::Sprite* background = Bgs[tab].get())
    background->setSpriteName(engine::Format(constants->footBgFormat, kSelectedBackground));
  // The selected icon is the normal name plus a suffix: "shop" would become "shop_02".
  if (tab < Icons.size() && tab < constants->footIconFormat.size())
    if (engine::ui::Sprite* icon = Icons[tab].get()) icon->setSpriteName(constants->footIconFormat[tab] + "_02");
}
