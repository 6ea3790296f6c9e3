// Menus: the shown character and outfit, and selecting or buying one for play.
#include "ui/menus/CharacterScreenManager.h"

#include <memory>

#include "core/Character.h"
#include "core/Game.h"
#include "core/RuntimeReset.h"
#include "presentation/CharacterModel.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"
#include "ui/framework/UIScreenController.h"

namespace {
// Holds the character and outfit being shown, apart from the pair saved for play in GameDataInfo.
// Browsing changes only the shown pair; selecting or buying copies it to the profile and tells
// listeners through events. The single instance is made on first use.
std::unique_ptr<CharacterScreenManager> manager;
bool managerReset = false;
}  // namespace

CharacterScreenManager& CharacterScreenManager::Instance() {
  if (!manager) {
    manager.reset(new CharacterScreenManager());
    // The reset drops the instance with its pair and its listeners; the next call makes a new one.
    RuntimeReset::Once(managerReset, [] { manager.reset(); });
  }
  return *manager;
}

// The value none means nothing has been shown yet, so the profile's character is taken and kept
// from then on.
Characters::CharacterType CharacterScreenManager::CurrentShowCharacterType() {
  if (currentShowCharacterType == Characters::CharacterType::none)
    currentShowCharacterType = static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
  return currentShowCharacterType;
}

int CharacterScreenManager::CurrentShowCharacterThemeId() {
  if (currentShowCharacterThemeId == -1) currentShowCharacterThemeId = GameDataInfo::Instance().currentThemeIndex();
  return currentShowCharacterThemeId;
}

// Read through the getters, so an unset half is filled from the profile first. A runner already in
// the game changes its model at once.
void CharacterScreenManager::SelectCharacterForPlay() {
  GameDataInfo& profile = GameDataInfo::Instance();
  const Characters::CharacterType type = CurrentShowCharacterType();
  const int themeId = CurrentShowCharacterThemeId();
  profile.currentCharacter(static_cast<std::int32_t>(type));
  profile.currentThemeIndex(themeId);
  if (Game::Instance())
    if (Character* runner = Character::Instance())
      if (CharacterModel* model = runner->characterModel.get()) model->ChangeCharacterOfPlayByPlayerInfo();
}

void CharacterScreenManager::SelectCharacter(Characters::CharacterType type, int themeId) {
  currentShowCharacterType = type;
  currentShowCharacterThemeId = themeId;
  SelectCharacterForPlay();
  onSelectCharacter.Raise();
}

// The pair is stored and selected before the event, so handlers already see the new character. The
// save comes last to take in both the selection and the raised attribute count.
void CharacterScreenManager::CharacterPurchaseSuccessful(Characters::CharacterType type, int themeId, bool celebrate) {
  currentShowCharacterType = type;
  currentShowCharacterThemeId = themeId;
  SelectCharacterForPlay();
  if (celebrate)
    if (UIScreenController* screens = UIScreenController::Instance())
      screens->ShowUnlockAnimationForCharacter(type, themeId);
  onUnlockCharacter.Raise(type, themeId);
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.UpgradeCharacterAttributeCount(SaturatingAdd(profile.UpgradeCharacterAttributeCount(), 3));
  profile.SaveIfDirty();
}

// Stored before the event because handlers read the pair back; the profile is not touched.
void CharacterScreenManager::OnThemeButtonClick(int themeId) {
  currentShowCharacterThemeId = themeId;
  onThemeButtonClick.Raise(themeId);
}
