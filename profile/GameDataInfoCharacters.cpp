// Profile, tables and progression: what the player owns of the roster: amounts paid towards
// characters, unlocked outfits and boards, the last chosen outfits, and the character badge.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/CharacterThemes.h"
#include "profile/CharacterUnlocking.h"
#include "profile/GameDataInfo.h"
#include "profile/Saturating.h"

using NotificationType = NotificationsObserver::NotificationType;

CharacterOwnership GameDataInfo::Ownership() const {
  // The braces fill the result by position, so this list must follow the order of the members in
  // CharacterOwnership. Two swapped amounts of the same type would still compile.
  return {_collectedCharacterPrice, _characterThemesUnlocked, _amountOfCoins, _amountOfKeys, _amountOfFragments};
}

bool GameDataInfo::IsCharacterTypeUnlock(Characters::CharacterType character) const {
  return CharacterUnlocking::IsCharacterTypeUnlock(Ownership(), character);
}

std::int32_t GameDataInfo::GetCollectedAmount(Characters::CharacterType character) const {
  return CharacterUnlocking::GetCollectedAmount(Ownership(), character);
}

void GameDataInfo::CollectCharacterPrice(Characters::CharacterType character, std::int32_t amount) {
  const auto index = static_cast<std::size_t>(character);
  // A negative character value turns into a very large unsigned index, so this one comparison
  // covers both ends of the range.
  if (index >= _collectedCharacterPrice.size()) {
    engine::Log::Error("GameDataInfo: a payment towards the character " +
                       engine::ToText(static_cast<std::int32_t>(character)) + ", which the roster does not have");
    return;
  }
  _collectedCharacterPrice[index] = SaturatingAdd(_collectedCharacterPrice[index], amount);
  onNotificationDataChanged.Raise(NotificationType::CharacterCanUnlock);
  _dirty = true;
  OnSymbolCollected.Raise(character);
}

void GameDataInfo::DecreaseCollectedCharacterPrice(Characters::CharacterType character, std::int32_t amount) {
  const auto index = static_cast<std::size_t>(character);
  if (index >= _collectedCharacterPrice.size()) return;
  // The subtraction is done in 64 bits, where no pair of 32-bit values can overflow. 5 less 8
  // gives -3 and is stored as 0, and a negative amount raises the price collected up to INT32_MAX
  // at most.
  const std::int64_t left = static_cast<std::int64_t>(_collectedCharacterPrice[index]) - amount;
  _collectedCharacterPrice[index] = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

bool GameDataInfo::IsFragmentUseful(Characters::CharacterType character) const {
  const Characters::Model* model = Characters::TryGetModel(character);
  // The comparison is strict: with a price of 50, 49 fragments give true and 50 give false. A
  // character missing from the roster gives false.
  return model != nullptr && _amountOfFragments < model->Price;
}

int GameDataInfo::GetNeedFragmentsSum() const { return CharacterUnlocking::GetNeedFragmentsSum(Ownership()); }

bool GameDataInfo::IsThemeUnlockedForCharacter(Characters::CharacterType character, int index) const {
  return CharacterUnlocking::IsThemeUnlockedForCharacter(Ownership(), character, index);
}

void GameDataInfo::UnlockCharacterTheme(Characters::CharacterType character, int index) {
  // Outfit 0 is owned from the start; listing it, or a negative one, would count as an unlock.
  if (index < 1) {
    engine::Log::Error("GameDataInfo: the outfit " + engine::ToText(index) + " cannot be unlocked");
    return;
  }
  // The three ways through are a character with no list yet, one whose list already holds the
  // outfit, and one whose list lacks it. The second leaves early, so a repeated unlock adds no
  // duplicate and raises neither the notification nor the event.
  std::vector<std::int32_t>* unlocked = _characterThemesUnlocked.Find(character);
  if (!unlocked) {
    _characterThemesUnlocked.Set(character, {});
    // Looked up again because the pointer from the first search is null; the push below needs the
    // list that was just stored.
    unlocked = _characterThemesUnlocked.Find(character);
  } else if (std::find(unlocked->begin(), unlocked->end(), index) != unlocked->end()) {
    return;
  }
  unlocked->push_back(index);
  onNotificationDataChanged.Raise(NotificationType::CharacterCanUnlock);
  _dirty = true;
  OnCharacterOutfitUnlocked.Raise(character);
}

void GameDataInfo::UnlockHelmet(Helmets::HelmType type) {
  _helmetUnlockStatus.Set(type, true);
  OnHelmUnlocked.Raise(type);
  _dirty = true;
}

bool GameDataInfo::CanUnlockCharacterOrCTheme() const {
  return CharacterUnlocking::CanUnlockCharacterOrCTheme(Ownership());
}

int GameDataInfo::HasUnlockedNumForCharacters() const {
  return CharacterUnlocking::HasUnlockedNumForCharacters(Ownership());
}

std::int32_t GameDataInfo::GetIndexForLastSelectedTheme(Characters::CharacterType character) const {
  const std::int32_t* stored = _lastSelectedThemes.Find(character);
  if (!stored || *stored < 1) return 0;
  // The count itself is a valid index, since outfits are numbered from 1 and 0 stands for the one
  // owned from the start. With a count of 3, a stored 3 is returned and a stored 4 falls back to
  // 0.
  if (*stored > CharacterThemes::GetThemeCount(character)) return 0;
  return *stored;
}

void GameDataInfo::SetLastSelectedTheme(Characters::CharacterType character, std::int32_t index) {
  if (index < 0 || index > CharacterThemes::GetThemeCount(character)) {
    const Characters::Model* model = Characters::TryGetModel(character);
    engine::Log::Warning("The theme index is too great " + engine::ToText(index) +
                         " for player: " + (model ? model->name : std::string()));
  }
  // Outfit 0 is kept as the absence of an entry, which GetIndexForLastSelectedTheme reads back as
  // 0. The old entry therefore goes first, and a new one is set only for a positive index.
  _lastSelectedThemes.Remove(character);
  if (index > 0) _lastSelectedThemes.Set(character, index);
  _dirty = true;
}
