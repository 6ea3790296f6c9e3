// Profile, tables and progression: the screens and platform services the progression rules
// call (the character screen's manager, the shortage offer), in one narrow place.
#pragma once

#include <cstdint>
#include <functional>

#include "profile/Characters.h"
#include "services/InAppData.h"

class MenuLink {
 public:
  // Filled by the screens and services that answer them; cleared with every runtime.
  struct Hooks {
    // InAppManager::SetupNativePopup: the offer for what is missing of a price.
    std::function<void(int price, int owned, InAppData::DataType type)> SetupNativePopup;
    // In place of the character screen's manager, for tests of the rules alone.
    std::function<Characters::CharacterType()> CurrentShowCharacterType;
    std::function<void(Characters::CharacterType character, int themeIndex, bool celebrate)>
        CharacterPurchaseSuccessful;
    std::function<void()> CharacterPurchaseFailure;
    std::function<void(Characters::CharacterType character, int themeIndex)> SelectCharacter;
  };
  static Hooks& hooks();

  // Without a hook: the in-app manager's shortage offer.
  static void SetupNativePopup(int price, int owned, InAppData::DataType type);
  // Without a hook, the character screen's manager (CharacterScreenManager): the shown
  // character, a purchase's answers, and a selection for play.
  static Characters::CharacterType CurrentShowCharacterType();
  static void CharacterPurchaseSuccessful(Characters::CharacterType character, int themeIndex, bool celebrate);
  static void CharacterPurchaseFailure();
  static void SelectCharacter(Characters::CharacterType character, int themeIndex);
};
