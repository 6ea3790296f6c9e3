// Profile, tables and progression: the ownership rules of characters and outfits over what the
// profile records; GameDataInfo answers its ownership queries and the menu badge through them.
#pragma once

#include <cstdint>
#include <vector>

#include "profile/Characters.h"
#include "profile/OrderedDictionary.h"

// The profile's record of characters and outfits, and the balances the badge compares with.
struct CharacterOwnership {
  using UnlockedThemes = OrderedDictionary<Characters::CharacterType, std::vector<std::int32_t>>;

  const std::vector<std::int32_t>& collectedCharacterPrice;  // paid towards each character, by type
  const UnlockedThemes& characterThemesUnlocked;             // unlocked outfit indices (1 and up)
  std::int32_t coins = 0;
  std::int32_t keys = 0;
  std::int32_t fragments = 0;
};

class CharacterUnlocking {
 public:
  // Free, or paid in full. A character the table does not have is not owned.
  static bool IsCharacterTypeUnlock(const CharacterOwnership& owned, Characters::CharacterType character);
  static std::int32_t GetCollectedAmount(const CharacterOwnership& owned, Characters::CharacterType character);
  // Outfit 0 is always owned.
  static bool IsThemeUnlockedForCharacter(const CharacterOwnership& owned, Characters::CharacterType character,
                                          int index);
  // The price of every outfit still locked, whatever it is paid in.
  static int GetNeedFragmentsSum(const CharacterOwnership& owned);
  // The badge: some locked character, or some locked outfit of an owned character, costs strictly
  // less than the player holds of its currency. Characters earned by videos never count.
  static bool CanUnlockCharacterOrCTheme(const CharacterOwnership& owned);
  // 0 while no outfit is unlocked; otherwise the unlocked outfits plus the owned characters.
  static int HasUnlockedNumForCharacters(const CharacterOwnership& owned);

 private:
  // The balance a price in that currency is paid from; none for free and video unlocks.
  static const std::int32_t* Balance(const CharacterOwnership& owned, Characters::UnlockType currency);
};
