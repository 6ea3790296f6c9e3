// Menus: the character screen's row of outfit buttons: the base look and the character's outfits,
// with a marker on the one shown. A press only changes what is shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "profile/CharacterThemes.h"
#include "ui/menus/CharacterThemeButton.h"

class CharacterThemesClothing : public engine::Component {
 public:
  static constexpr int themesMaxCount = 3;

  // Once, from the character screen's Init: the three buttons from their template.
  void InitThemeButtons();
  // Button 0 (the base look) always shows; buttons 1 and 2 show the character's first outfits.
  // Outfits beyond the buttons are left out, with a warning.
  void ChangeThemeButtonsStatusAccordingThemes(const std::vector<CharacterTheme>* themes);
  // Moves the marker onto the button of `themeId`; an index without a button leaves it.
  void SelectTheme(int themeId);
  // A button's press: marker, the shown outfit, and the manager's notice.
  void OnThemeButtonClick(int themeId);
  void UpdateUI(int themeId);

  // ---- Template settings ----
  std::string themeButtonPrefab;
  bool xShift = true;
  int xOffset = 120;
  bool yShift = false;
  int yOffset = 0;
  engine::Color defaultBgColor = engine::Color::White();
  engine::Color defaultIconColor = engine::Color::White();
  engine::Handle<engine::SceneObject> selectedTrans;

  // ---- Run-time state ----
  std::array<engine::Handle<CharacterThemeButton>, themesMaxCount> themeButtons;
  int currentThemeId = -1;
  int currentThemesCount = themesMaxCount;

 private:
  void ShowButton(int index, bool active) const;
};
