// Menus: the character screen's set-up, showing a character, and stepping through the roster.
#include "ui/menus/CharacterScreen.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/CharacterThemes.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/menus/AttributeCellsHelp.h"
#include "ui/menus/CharacterScreenManager.h"
#include "ui/menus/CharacterSelectButton.h"
#include "ui/menus/CharacterThemesClothing.h"
#include "ui/menus/UIModelController.h"

namespace {

// Shows one character of the display order at a time and keeps the model, select button, outfits,
// attribute cells, dots and skill line in step with it. The shown character and outfit live in
// CharacterScreenManager, not here: the arrows write the pair there and then redraw everything
// from it, while outfit clicks and unlocks arrive as manager events and refresh only the parts
// they affect. Those events are heard from Show until Hide, and Init must have made the parts
// before they can be refreshed.
int OrderIndex(Characters::CharacterType type) {
  const std::vector<Characters::CharacterType>& order = Characters::characterOrder;
  const auto at = std::find(order.begin(), order.end(), type);
  return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

}  // namespace

void CharacterScreen::Init() {
  UIBaseScreen::Init();
  InitializeCoinbox(true, true);
  engine::ui::Binder parts(object());
  if (engine::ui::Button* left = parts.Get<engine::ui::Button>("LeftArrow"))
    left->onClick.Add(this, &CharacterScreen::OnLeftArrowClick);
  if (engine::ui::Button* right = parts.Get<engine::ui::Button>("RightArrow"))
    right->onClick.Add(this, &CharacterScreen::OnRightArrowClick);
  // One dot for each entry of the display order, so an index into that order is also the index of
  // its dot.
  if (SlotsHelp* dots = slotsHelp.get()) {
    dots->Init();
    dots->ChangeSlotsCount(static_cast<int>(Characters::characterOrder.size()));
  }
  InitCharacterUI();
}

// Makes the parts that depend on templates. A select button that cannot be made is logged and its
// handle stays empty, which is why later uses test it; the outfit buttons and attribute cells are
// still set up.
void CharacterScreen::InitCharacterUI() {
  engine::SceneObject* made = engine::Resources::Instantiate(characterSelectButtonPrefab, centerAnchor.get());
  CharacterSelectButton* button = made ? made->GetComponent<CharacterSelectButton>() : nullptr;
  if (button) {
    made->setName("SelectButton");
    if (const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance())
      made->transform().setLocalPosition(constants->characterScreenSelectedButtonPos);
    button->Init();
    _characterSelectButton.reset(button);
  } else {
    engine::Log::Error("The select button template '" + characterSelectButtonPrefab +
                           "' makes no CharacterSelectButton",
                       &object());
    // An instance without the expected component would otherwise stay under the anchor with
    // nothing referring to it.
    if (made) engine::Destroy(*made);
  }
  if (CharacterThemesClothing* clothing = _characterThemesClothing.get()) clothing->InitThemeButtons();
  if (AttributeCellsHelp* cells = _attributeCellsHelp.get()) cells->InitAttributeCells();
}

// Adds or removes the three handlers as a set. The flag makes repeated calls harmless: a second
// Show without a Hide does not add the handlers twice, so one event does not run them twice.
void CharacterScreen::Listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  CharacterScreenManager& manager = CharacterScreenManager::Instance();
  if (on) {
    manager.onThemeButtonClick.Add(this, &CharacterScreen::OnThemeButtonClick);
    manager.onUnlockCharacter.Add(this, &CharacterScreen::OnUnlockCharacter);
    Game::OnFreeViewShowForCharacter().Add(this, &CharacterScreen::OnFreeViewSuceessForCharacter);
  } else {
    manager.onThemeButtonClick.Remove(this, &CharacterScreen::OnThemeButtonClick);
    manager.onUnlockCharacter.Remove(this, &CharacterScreen::OnUnlockCharacter);
    Game::OnFreeViewShowForCharacter().Remove(this, &CharacterScreen::OnFreeViewSuceessForCharacter);
  }
}

void CharacterScreen::Show() {
  UIBaseScreen::Show();
  Listen(true);
  // Drawn afresh on each Show, since the manager's pair may have changed while the screen was
  // hidden and not listening.
  OnChangeCharacterType();
}

void CharacterScreen::Hide() {
  UIBaseScreen::Hide();
  Listen(false);
  if (UIModelController* models = UIModelController::Instance()) models->ClearModels();
}

void CharacterScreen::GainFocus() {
  UIBaseScreen::GainFocus();
  if (CharacterSelectButton* button = _characterSelectButton.get()) button->ReloadButton();
  if (AttributeCellsHelp* cells = _attributeCellsHelp.get())
    cells->UpdateMask(CharacterScreenManager::Instance().CurrentShowCharacterType());
}

// Redraws the whole screen from the manager's pair. Callers store the new pair first; nothing is
// passed in.
void CharacterScreen::OnChangeCharacterType() {
  CharacterScreenManager& manager = CharacterScreenManager::Instance();
  Characters::CharacterType type = manager.CurrentShowCharacterType();
  int index = OrderIndex(type);
  if (index < 0 && !Characters::characterOrder.empty()) {
    // A character the roster does not list (a damaged save, a changed table) gives way to the first.
    engine::Log::Warning("The character " + std::to_string(static_cast<int>(type)) +
                             " is not in the display order; the first is shown",
                         &object());
    type = Characters::characterOrder.front();
    index = 0;
    // The replacement is written back, so that the manager and the parts reading from it agree
    // with what is drawn. The outfit goes with it, because the old outfit index belonged to the
    // other character.
    manager.CurrentShowCharacterType(type);
    manager.CurrentShowCharacterThemeId(GameDataInfo::Instance().GetIndexForLastSelectedTheme(type));
  }
  // Read after the fallback above, which may have changed the outfit.
  const int themeId = manager.CurrentShowCharacterThemeId();

  DisplayCharacter3DModel(type, themeId);
  if (CharacterSelectButton* button = _characterSelectButton.get()) button->ReloadButton();

  if (CharacterThemesClothing* clothing = _characterThemesClothing.get()) {
    clothing->object().SetActive(true);
    clothing->ChangeThemeButtonsStatusAccordingThemes(CharacterThemes::TryGetCustomThemesForChar(type));
    // The outfit is selected only when it differs from the one the clothing part holds; the id is
    // stored before the call, so it is already current while SelectTheme runs.
    if (themeId != clothing->currentThemeId) {
      clothing->currentThemeId = themeId;
      clothing->SelectTheme(themeId);
    }
  }
  if (AttributeCellsHelp* cells = _attributeCellsHelp.get()) {
    cells->UpdateAttributeCells(type);
    cells->UpdateMask(type);
  }
  // The index is still -1 when the display order is empty, and then no dot is selected.
  if (SlotsHelp* dots = slotsHelp.get(); dots && index >= 0) dots->ChangeSelected(index);

  const Characters::Model* model = Characters::TryGetModel(type);
  const std::string skill = model ? SkillText(*model) : std::string();
  // A character missing from the tables counts as having no skill. The line is then hidden and its
  // label keeps the old text, which is replaced before a skill is next seen.
  const bool hasSkill = model && model->ability != Characters::CharacterAbility::None;
  if (engine::SceneObject* line = skillGo.get()) line->SetActive(hasSkill);
  if (hasSkill)
    if (engine::ui::Label* describe = skillDecribe.get()) describe->setText(skill);
}

// Only AutoRevive has a text: a reviveCount of 2 picks entry 1 and gives "Revive twice free". The
// range test keeps the index inside the four words.
std::string CharacterScreen::SkillText(const Characters::Model& model) {
  if (model.ability != Characters::CharacterAbility::AutoRevive) return {};
  static constexpr const char* kTimes[] = {"once", "twice", "thrice", "quartic"};
  const char* times = model.reviveCount >= 1 && model.reviveCount <= 4 ? kTimes[model.reviveCount - 1] : "";
  return engine::Format("Revive {0} free", times);
}

// The remainder is taken twice because C++ keeps the sign of a negative one: with 5 characters,
// stepping -1 from index 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last. An empty order
// returns early, which also avoids a remainder by zero.
void CharacterScreen::OnArrowClick(int add) {
  const std::vector<Characters::CharacterType>& order = Characters::characterOrder;
  if (order.empty()) return;
  CharacterScreenManager& manager = CharacterScreenManager::Instance();
  const int n = static_cast<int>(order.size());
  const int index = OrderIndex(manager.CurrentShowCharacterType());
  // Wrapped by the order's own length: the table may hold characters the order leaves out.
  const int next = index < 0 ? 0 : ((index + add) % n + n) % n;
  const Characters::CharacterType type = order[static_cast<std::size_t>(next)];
  manager.CurrentShowCharacterType(type);
  // Each character comes back with the outfit last selected for it; both halves of the pair must
  // be set before the redraw reads them.
  manager.CurrentShowCharacterThemeId(GameDataInfo::Instance().GetIndexForLastSelectedTheme(type));
  OnChangeCharacterType();
}

// The manager has stored the outfit before it raises this event, so the button reloads against the
// new pair. The rest of the screen depends on the character alone and is left as it is.
void CharacterScreen::OnThemeButtonClick(int themeId) {
  DisplayCharacter3DModel(CharacterScreenManager::Instance().CurrentShowCharacterType(), themeId);
  if (CharacterSelectButton* button = _characterSelectButton.get()) button->ReloadButton();
}

// The outfit id is not needed here: an unlock changes the button and the cover, not the model
// shown.
void CharacterScreen::OnUnlockCharacter(Characters::CharacterType type, int) {
  if (CharacterSelectButton* button = _characterSelectButton.get()) button->ReloadButton();
  if (AttributeCellsHelp* cells = _attributeCellsHelp.get()) cells->UpdateMask(type);
}

void CharacterScreen::OnFreeViewSuceessForCharacter() {
  if (CharacterSelectButton* button = _characterSelectButton.get()) button->ReloadButton();
}

void CharacterScreen::DisplayCharacter3DModel(Characters::CharacterType type, int themeId) {
  if (UIModelController* models = UIModelController::Instance()) models->ShowMenuCharacterModel(type, themeId);
}
