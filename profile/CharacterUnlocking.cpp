// Profile, tables and progression: which characters and outfits the player owns, what is
// still locked, and when the character badge shows.
#include "profile/CharacterUnlocking.h"

#include <algorithm>

#include "profile/CharacterThemes.h"

namespace {
// Works out from a player's ownership record and the loaded tables what is owned, what the locked
// outfits add up to and whether something locked is within reach of a balance. The record is only
// read, and no result is stored, so each call reflects the record and tables as they are at that
// moment. A character is owned through the amount collected towards its price, an outfit through
// its number being listed for the character. The character and outfit tables have to be loaded
// before the answers mean anything.
bool Listed(const std::vector<std::int32_t>* list, int index) {
  return list != nullptr && std::find(list->begin(), list->end(), index) != list->end();
}
}  // namespace

std::int32_t CharacterUnlocking::GetCollectedAmount(const CharacterOwnership& owned,
                                                    Characters::CharacterType character) {
  const auto index = static_cast<std::size_t>(character);
  // The collected list may be shorter than the range of characters; a number past its end counts
  // as nothing collected.
  return index < owned.collectedCharacterPrice.size() ? owned.collectedCharacterPrice[index] : 0;
}

bool CharacterUnlocking::IsCharacterTypeUnlock(const CharacterOwnership& owned, Characters::CharacterType character) {
  const Characters::Model* model = Characters::TryGetModel(character);
  if (model == nullptr) return false;
  // With a price of 500, a collected amount of 300 leaves the character locked and 500 unlocks it;
  // a free one needs no collected amount.
  return model->unlockType == Characters::UnlockType::free || GetCollectedAmount(owned, character) >= model->Price;
}

bool CharacterUnlocking::IsThemeUnlockedForCharacter(const CharacterOwnership& owned,
                                                     Characters::CharacterType character, int index) {
  // Outfit 0 is accepted before the list is consulted, so it counts as unlocked even for a
  // character with no entry there.
  return index == 0 || Listed(owned.characterThemesUnlocked.Find(character), index);
}

int CharacterUnlocking::GetNeedFragmentsSum(const CharacterOwnership& owned) {
  int sum = 0;
  for (const auto& [character, themes] : CharacterThemes::characterCustomThemes) {
    // Outfits listed under `none` belong to nobody and can never be unlocked.
    if (character > Characters::CharacterType::quembar) continue;
    const std::vector<std::int32_t>* unlocked = owned.characterThemesUnlocked.Find(character);
    for (std::size_t i = 0; i < themes.size(); ++i) {
      // The list holds outfit numbers from 1, hence the + 1. With prices 10, 20 and 30 and outfit
      // 2 listed, the sum is 10 + 30 = 40.
      if (!Listed(unlocked, static_cast<int>(i) + 1)) sum += themes[i].price;
    }
  }
  return sum;
}

// Null means that the unlock type is not paid from one of these three balances, which a returned 0
// could not tell apart from an empty balance. The pointer leads into the record passed in and is
// valid only as long as that record.
const std::int32_t* CharacterUnlocking::Balance(const CharacterOwnership& owned, Characters::UnlockType currency) {
  switch (currency) {
    case Characters::UnlockType::fragments: return &owned.fragments;
    case Characters::UnlockType::coins: return &owned.coins;
    case Characters::UnlockType::keys: return &owned.keys;
    default: return nullptr;
  }
}

bool CharacterUnlocking::CanUnlockCharacterOrCTheme(const CharacterOwnership& owned) {
  const int count = Characters::GetCharacterCount();
  for (int c = 0; c < count; ++c) {
    const auto character = static_cast<Characters::CharacterType>(c);
    // A table with gaps has no record for some numbers.
    const Characters::Model* model = Characters::TryGetModel(character);
    if (model == nullptr) continue;
    // A locked character is judged by its own price alone; its outfits are looked at only once the
    // character is owned.
    if (!IsCharacterTypeUnlock(owned, character)) {
      const std::int32_t* balance = Balance(owned, model->unlockType);
      if (balance != nullptr && model->Price < *balance) return true;
      continue;
    }
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(character);
    if (themes == nullptr) continue;
    for (std::size_t i = 0; i < themes->size(); ++i) {
      const CharacterTheme& theme = (*themes)[i];
      if (IsThemeUnlockedForCharacter(owned, character, static_cast<int>(i) + 1)) continue;
      const std::int32_t* balance = Balance(owned, theme.unlockType);
      if (balance != nullptr && theme.price < *balance) return true;
    }
  }
  return false;
}

int CharacterUnlocking::HasUnlockedNumForCharacters(const CharacterOwnership& owned) {
  int outfits = 0;
  for (const auto& entry : owned.characterThemesUnlocked) outfits += static_cast<int>(entry.second.size());
  // Characters are added only when at least one outfit is listed: 2 outfits and 5 owned characters
  // give 7, but no outfits give 0 however many characters are owned.
  if (outfits == 0) return 0;
  int characters = 0;
  // Free characters count as owned here too, since IsCharacterTypeUnlock accepts them without any
  // collected amount.
  for (const auto& entry : Characters::characterData) characters += IsCharacterTypeUnlock(owned, entry.first) ? 1 : 0;
  return outfits + characters;
}
