// Screens and popups: a full-screen background behind the shop, shown and hidden with its screen.
// Nothing in the game shows it; it stays for templates that want one.
#pragma once

#include "engine/Handle.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"

class ShopBackgroundScreen : public UIBaseScreen {
 public:
  void Show() override {
    UIBaseScreen::Show();
    ShowBackground();
  }
  void Hide() override {
    UIBaseScreen::Hide();
    HideBackground();
  }
  void ShowBackground() { SetBackground(true); }
  void HideBackground() { SetBackground(false); }

  engine::Handle<engine::ui::Image> background;

 private:
  void SetBackground(bool shown) {
    if (engine::ui::Image* image = background.get()) image->setEnabled(shown);
  }
};
