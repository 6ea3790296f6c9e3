// Profile, tables and progression: the screen and service calls of the progression rules,
// forwarded where a hook is set.
#include "profile/MenuLink.h"

#include "core/RuntimeReset.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"
#include "services/InAppManager.h"
#include "ui/framework/UIScreenController.h"

namespace {
MenuLink::Hooks installed;
bool hooksReset = false;
}  // namespace

MenuLink::Hooks& MenuLink::hooks() {
  RuntimeReset::Once(hooksReset, [] { installed = Hooks(); });
  return installed;
}

void MenuLink::SetupNativePopup(int price, int owned, InAppData::DataType type) {
  if (hooks().SetupNativePopup) return hooks().SetupNativePopup(price, owned, type);
  InAppManager::instance().SetupNativePopup(price, owned, type);
}

Characters::CharacterType MenuLink::CurrentShowCharacterType() {
  if (hooks().CurrentShowCharacterType) return hooks().CurrentShowCharacterType();
  return static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
}

// Until the character screen answers, its profile side stands in: the bought look is selected,
// celebrated and saved at once.
void MenuLink::CharacterPurchaseSuccessful(Characters::CharacterType character, int themeIndex, bool celebrate) {
  if (hooks().CharacterPurchaseSuccessful) return hooks().CharacterPurchaseSuccessful(character, themeIndex, celebrate);
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.currentCharacter(static_cast<std::int32_t>(character));
  profile.currentThemeIndex(themeIndex);
  if (celebrate)
    if (UIScreenController* screens = UIScreenController::Instance())
      screens->ShowUnlockAnimationForCharacter(character, themeIndex);
  profile.UpgradeCharacterAttributeCount(SaturatingAdd(profile.UpgradeCharacterAttributeCount(), 3));
  profile.SaveIfDirty();
}

void MenuLink::CharacterPurchaseFailure() {
  if (hooks().CharacterPurchaseFailure) hooks().CharacterPurchaseFailure();
}

void MenuLink::SelectCharacter(Characters::CharacterType character, int themeIndex) {
  if (hooks().SelectCharacter) return hooks().SelectCharacter(character, themeIndex);
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.currentCharacter(static_cast<std::int32_t>(character));
  profile.currentThemeIndex(themeIndex);
}
