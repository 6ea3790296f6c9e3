// Menus: making, showing and marking the outfit buttons.
#include "ui/menus/CharacterThemesClothing.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "ui/menus/CharacterScreenManager.h"

// Builds the row of outfit buttons, fits it to a character's outfits and keeps a marker on the
// chosen one. InitThemeButtons has to run first, because the other methods work on the buttons it
// stores by index. A press travels from the button to OnThemeButtonClick, which moves the marker
// through UpdateUI and then informs CharacterScreenManager.
void CharacterThemesClothing::InitThemeButtons() {
  // No real index equals -1, so the first UpdateUI call with index 0 is not taken for a repeat.
  currentThemeId = -1;
  for (int i = 0; i < themesMaxCount; ++i) {
    engine::SceneObject* made = engine::Resources::Instantiate(themeButtonPrefab, &object());
    CharacterThemeButton* button = made ? made->GetComponent<CharacterThemeButton>() : nullptr;
    if (!button) {
      engine::Log::Error("The outfit button template '" + themeButtonPrefab + "' makes no CharacterThemeButton",
                         &object());
      if (made) engine::Destroy(*made);
      // The slot's handle stays as it was and the loop goes on, so later buttons keep their own
      // index and position.
      continue;
    }
    made->setName("Theme" + engine::ToText(i));
    made->transform().setLocalPosition(engine::Vector3(xShift ? static_cast<float>(xOffset * i) : 0.0f,
                                                       yShift ? static_cast<float>(i * yOffset) : 0.0f, -1.0f));
    button->Init(i, this);
    button->ChangeColor(defaultBgColor, defaultIconColor);
    themeButtons[static_cast<std::size_t>(i)].reset(button);
  }
  currentThemesCount = themesMaxCount;
}

// The index is not checked here, so callers must stay within 0 to 2.
void CharacterThemesClothing::ShowButton(int index, bool active) const {
  if (CharacterThemeButton* button = themeButtons[static_cast<std::size_t>(index)].get())
    button->object().SetActive(active);
}

void CharacterThemesClothing::ChangeThemeButtonsStatusAccordingThemes(const std::vector<CharacterTheme>* themes) {
  ShowButton(1, false);
  ShowButton(2, false);
  if (!themes) return;
  // Button 0 is kept for the base look, which leaves 3 - 1 = 2. Four outfits would show two and
  // warn about two more.
  const int room = themesMaxCount - 1;
  const int count = static_cast<int>(themes->size());
  if (count > room)
    engine::Log::Warning("The outfit row has buttons for " + engine::ToText(room) + " outfits; " +
                             engine::ToText(count - room) + " more are not shown",
                         &object());
  const int shown = std::min(count, room);
  for (int k = 0; k < shown; ++k) {
    const CharacterTheme& theme = (*themes)[static_cast<std::size_t>(k)];
    ShowButton(k + 1, true);
    if (CharacterThemeButton* button = themeButtons[static_cast<std::size_t>(k + 1)].get())
      button->ChangeColor(theme.buttonBgColor.ToColor(), theme.buttonIconColor.ToColor());
  }
  currentThemesCount = shown;
}

void CharacterThemesClothing::SelectTheme(int themeId) {
  // The count leaves out the base look, so an index equal to it is valid: with one outfit, 0 and 1
  // pass and 2 is refused. The last test protects the array while the count is still 3 from
  // InitThemeButtons.
  if (themeId < 0 || themeId > currentThemesCount || themeId >= themesMaxCount) return;
  CharacterThemeButton* button = themeButtons[static_cast<std::size_t>(themeId)].get();
  engine::SceneObject* marker = selectedTrans.get();
  if (!button || !marker) return;
  marker->transform().setLocalPosition(button->transform().localPosition());
}

void CharacterThemesClothing::OnThemeButtonClick(int themeId) {
  UpdateUI(themeId);
  CharacterScreenManager::Instance().OnThemeButtonClick(themeId);
}

void CharacterThemesClothing::UpdateUI(int themeId) {
  // A repeated index leaves the marker alone, though OnThemeButtonClick still informs the manager.
  if (themeId == currentThemeId) return;
  currentThemeId = themeId;
  SelectTheme(themeId);
}
