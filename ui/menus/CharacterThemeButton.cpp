// Menus: an outfit button's colours and its press.
#include "ui/menus/CharacterThemeButton.h"

#include "engine/ui/Widget.h"
#include "ui/menus/CharacterThemesClothing.h"

// Ties an outfit button to its index and its row, so that a press reaches the row's
// OnThemeButtonClick; Init must run first, since without a row a press does nothing.
void CharacterThemeButton::Init(int buttonIndex, CharacterThemesClothing* row) {
  index = buttonIndex;
  clothing.reset(row);
}

void CharacterThemeButton::ChangeColor(const engine::Color& bgClr, const engine::Color& iconClr) {
  if (engine::ui::Sprite* background = bgSpr.get()) background->setColor(bgClr);
  if (engine::ui::Sprite* icon = IconSpr.get()) icon->setColor(iconClr);
}

void CharacterThemeButton::OnClick() {
  if (CharacterThemesClothing* row = clothing.get()) row->OnThemeButtonClick(index);
}
