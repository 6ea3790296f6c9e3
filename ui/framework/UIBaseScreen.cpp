// UI framework: the base screen's show and hide.
#include "ui/framework/UIBaseScreen.h"

#include "engine/Screen.h"

bool UIBaseScreen::IsOutOfProportion() {
  const int width = engine::Screen::width();
  return width > 0 && static_cast<float>(engine::Screen::height()) / static_cast<float>(width) > 1.7777778f;
}

void UIBaseScreen::Show() {
  isActive = true;
  object().SetActive(true);
}

void UIBaseScreen::Hide() {
  isActive = false;
  object().SetActive(false);
}
