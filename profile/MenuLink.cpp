// Profile, tables and progression: the screen and service calls of the progression rules,
// forwarded to the character screen's manager and the in-app manager (or a test's hook).
#include "profile/MenuLink.h"

#include "core/RuntimeReset.h"
#include "services/InAppManager.h"
#include "ui/menus/CharacterScreenManager.h"

namespace {
// Every call looks first in one shared set of hooks. A hook that is present takes over the whole
// call, and an empty one lets it through to the manager's singleton. The hooks are independent, so
// a test can replace one answer and leave the rest live.
MenuLink::Hooks installed;
bool hooksReset = false;
}  // namespace

MenuLink::Hooks& MenuLink::hooks() {
  // The clearing is registered before the reference is handed out, so a hook cannot be installed
  // without also being dropped at the reset.
  RuntimeReset::Once(hooksReset, [] { installed = Hooks(); });
  return installed;
}

void MenuLink::SetupNativePopup(int price, int owned, InAppData::DataType type) {
  // An empty std::function tests false; calling it unchecked would throw std::bad_function_call.
  if (hooks().SetupNativePopup) return hooks().SetupNativePopup(price, owned, type);
  InAppManager::instance().SetupNativePopup(price, owned, type);
}

Characters::CharacterType MenuLink::CurrentShowCharacterType() {
  if (hooks().CurrentShowCharacterType) return hooks().CurrentShowCharacterType();
  return CharacterScreenManager::Instance().CurrentShowCharacterType();
}

void MenuLink::CharacterPurchaseSuccessful(Characters::CharacterType character, int themeIndex, bool celebrate) {
  if (hooks().CharacterPurchaseSuccessful) return hooks().CharacterPurchaseSuccessful(character, themeIndex, celebrate);
  CharacterScreenManager::Instance().CharacterPurchaseSuccessful(character, themeIndex, celebrate);
}

void MenuLink::CharacterPurchaseFailure() {
  if (hooks().CharacterPurchaseFailure) return hooks().CharacterPurchaseFailure();
  CharacterScreenManager::Instance().CharacterPurchaseFailure();
}

void MenuLink::SelectCharacter(Characters::CharacterType character, int themeIndex) {
  if (hooks().SelectCharacter) return hooks().SelectCharacter(character, themeIndex);
  CharacterScreenManager::Instance().SelectCharacter(character, themeIndex);
}
