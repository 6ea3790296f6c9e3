// Screens and popups: the list title's texts and colour.
#include "ui/menus/ListTitleComponentHelper.h"

void ListTitleComponentHelper::Setup(const std::string& text, const std::string& descripe, const engine::Color& color) {
  if (engine::ui::Label* big = bigLabel.get()) {
    big->setText(text);
    big->setColor(color);
  }
  if (engine::ui::Label* small = smallLabel.get()) {
    small->setText(descripe);
    small->setColor(color);
  }
}
