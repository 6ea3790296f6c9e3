// Menus: the character screen ("CharacterScreen"): the characters in display order, stepped by
// two arrows or a swipe, shown as a model with their outfits, attributes, skill and one
// select-or-buy button.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "profile/Characters.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Label;
}
class AttributeCellsHelp;
class CharacterSelectButton;
class CharacterThemesClothing;
class SlotsHelp;

class CharacterScreen : public UIBaseScreen {
 public:
  // Binds the arrows "LeftArrow" and "RightArrow"; makes the select button, outfit buttons and
  // attribute cells.
  void Init() override;
  void Show() override;
  void Hide() override;
  // A popup over the screen has closed: what it did (a celebration's unlock, a purchase in the
  // shop) shows on the button and the cover.
  void GainFocus() override;

  // Shows the manager's pair: model, button, outfits, attributes, dot and skill line.
  void OnChangeCharacterType();
  // Steps `add` characters through the display order, wrapping at both ends; a character outside
  // the order steps to the first. Nothing is selected for play by browsing.
  void OnArrowClick(int add);
  void OnLeftArrowClick() { OnArrowClick(-1); }
  void OnRightArrowClick() { OnArrowClick(1); }
  void OnThemeButtonClick(int themeId);
  void OnUnlockCharacter(Characters::CharacterType type, int themeId);
  void OnFreeViewSuceessForCharacter();
  void DisplayCharacter3DModel(Characters::CharacterType type, int themeId);

  // The skill line of a record; empty for a character without a skill.
  static std::string SkillText(const Characters::Model& model);

  // ---- Template settings ----
  engine::Handle<engine::SceneObject> centerAnchor;
  engine::Handle<SlotsHelp> slotsHelp;
  std::string characterSelectButtonPrefab;
  engine::Handle<CharacterThemesClothing> _characterThemesClothing;
  engine::Handle<AttributeCellsHelp> _attributeCellsHelp;
  engine::Handle<engine::SceneObject> skillGo;
  engine::Handle<engine::ui::Label> skillDecribe;

  // ---- Run-time state ----
  engine::Handle<CharacterSelectButton> _characterSelectButton;

 private:
  void InitCharacterUI();
  void Listen(bool on);
  bool listening_ = false;
};
