// Menus: one outfit button of the character screen's outfit row, tinted in its outfit's colours.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"

namespace engine::ui {
class Sprite;
}
class CharacterThemesClothing;

class CharacterThemeButton : public engine::Component, public engine::ui::EventHandler {
 public:
  void Init(int buttonIndex, CharacterThemesClothing* row);
  // Colours the background and the icon, each only when present.
  void ChangeColor(const engine::Color& bgClr, const engine::Color& iconClr);
  // Passes its outfit index to the row.
  void OnClick() override;

  // ---- Template settings ----
  engine::Handle<engine::ui::Sprite> bgSpr;
  engine::Handle<engine::ui::Sprite> IconSpr;

  // ---- Run-time state ----
  int index = 0;
  engine::Handle<CharacterThemesClothing> clothing;
};
