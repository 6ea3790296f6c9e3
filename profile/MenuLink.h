// Profile, tables and progression: the screens and platform services the progression rules
// call (the character screen, the shortage offer), in one narrow place, hooked until they land.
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
    // CharacterScreenManager.
    std::function<Characters::CharacterType()> CurrentShowCharacterType;
    std::function<void(Characters::CharacterType character, int themeIndex, bool celebrate)>
        CharacterPurchaseSuccessful;
    std::function<void()> CharacterPurchaseFailure;
    std::function<void(Characters::CharacterType character, int themeIndex)> SelectCharacter;
  };
  static Hooks& hooks();

  // Without a hook: the in-app manager's shortage offer.
  static void SetupNativePopup(int price, int owned, InAppData::DataType type);
  // Without a hook: the profile's current character.
  static Characters::CharacterType CurrentShowCharacterType();
  // Without a hook: selects the look, queues its celebration, counts 3 towards the attribute
  // offer and saves.
  static void CharacterPurchaseSuccessful(Characters::CharacterType character, int themeIndex, bool celebrate);
  static void CharacterPurchaseFailure();
  // Without a hook: the pair becomes the profile's current character and outfit.
  static void SelectCharacter(Characters::CharacterType character, int themeIndex);
};
