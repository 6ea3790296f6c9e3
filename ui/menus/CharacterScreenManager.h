// Menus: the character and outfit the character screen shows, kept for the process, and the
// selection of a character for play that the screen, its purchases and the run's ends ask for.
#pragma once

#include "engine/Event.h"
#include "profile/Characters.h"

// Browsing changes only the shown pair; the profile changes on Select or a purchase.
class CharacterScreenManager {
 public:
  // Made on first use and kept for the runtime.
  static CharacterScreenManager& Instance();

  // The shown character; `none` stands for the profile's current one and is resolved (and kept)
  // on the first read.
  Characters::CharacterType CurrentShowCharacterType();
  void CurrentShowCharacterType(Characters::CharacterType type) { currentShowCharacterType = type; }
  // The shown outfit index; -1 stands for the profile's current outfit.
  int CurrentShowCharacterThemeId();
  void CurrentShowCharacterThemeId(int themeId) { currentShowCharacterThemeId = themeId; }

  // The shown pair becomes the profile's character, then its outfit (the profile keeps the outfit
  // per character, so the order matters); the run's runner is dressed anew.
  void SelectCharacterForPlay();
  void SelectCharacter(Characters::CharacterType type, int themeId);
  // A character or outfit paid for: shown, selected, celebrated, counted towards the attribute
  // offer and saved.
  void CharacterPurchaseSuccessful(Characters::CharacterType type, int themeId, bool celebrate);
  void CharacterPurchaseFailure() {}
  void OnThemeButtonClick(int themeId);

  engine::Event<> onSelectCharacter;
  engine::Event<Characters::CharacterType, int> onUnlockCharacter;
  engine::Event<int> onThemeButtonClick;

  Characters::CharacterType currentShowCharacterType = Characters::CharacterType::none;
  int currentShowCharacterThemeId = -1;

 private:
  CharacterScreenManager() = default;
};
