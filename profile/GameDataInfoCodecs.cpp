// Profile, tables and progression: the key names and the value codecs of the profile's key
// dictionary, and the text of the pending-reward list.
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "profile/Globals.h"

using Key = GameDataInfo::Key;

// The strings are the text form of the keys, so their exact spelling, odd ones such as
// SliverChestOpenTime and CopperChestCountInday included, is part of the saved format. Text
// written under one spelling is not found under another. A new key needs its row here to have a
// name.
const engine::EnumTable<Key>& GameDataInfo::KeyNames() {
  // A function-local static is built on the first call and lives until the program ends, so the
  // returned reference stays valid and the table does not depend on the order in which other
  // globals are set up.
  static const engine::EnumTable<Key> names{
      {Key::AmountOfCoins, "AmountOfCoins"},
      {Key::AllCoinsCollectByRun, "AllCoinsCollectByRun"},
      {Key::HighestScore, "HighestScore"},
      {Key::RaceHighestScore, "RaceHighestScore"},
      {Key::DailyWord, "DailyWord"},
      {Key::DailyWordUnlockMask, "DailyWordUnlockMask"},
      {Key::DailyWordExpireTime, "DailyWordExpireTime"},
      {Key::DailyWordPayedOut, "DailyWordPayedOut"},
      {Key::DailyLandingPayedOut, "DailyLandingPayedOut"},
      {Key::CurrentCharacter, "CurrentCharacter"},
      {Key::CurrentMissionSet, "CurrentMissionSet"},
      {Key::SliverChestContainerCount, "SliverChestContainerCount"},
      {Key::CurrentMissionSetProgress, "CurrentMissionSetProgress"},
      {Key::CollectedCharacterTokens, "CollectedCharacterTokens"},
      {Key::AmountOfSliverChestsOpened, "AmountOfSliverChestsOpened"},
      {Key::TutorialCompleted, "TutorialCompleted"},
      {Key::HasRemoveAds, "HasRemoveAds"},
      {Key::MenuSliderShow, "MenuSliderShow"},
      {Key::DieAdShowCount, "DieAdShowCount"},
      {Key::RemoveAdShowCount, "RemoveAdShowCount"},
      {Key::DoubleCoinForever, "DoubleCoinForever"},
      {Key::DoubleAdShowCount, "DoubleAdShowCount"},
      {Key::HasBuySpecialPack, "HasBuySpecialPack"},
      {Key::UpgradeCharacterAttributeCount, "UpgradeCharacterAttributeCount"},
      {Key::ReviveCount, "ReviveCount"},
      {Key::CoinAbove1000Coin, "CoinAbove1000Coin"},
      {Key::PendingTopRunList, "PendingTopRunList"},
      {Key::TopRunData, "TopRunData"},
      {Key::UnlockedTrophies, "UnlockedTrophies"},
      {Key::AchievementProgress, "AchievementProgress"},
      {Key::AchievementReward, "AchievementReward"},
      {Key::DailyWordInRow, "DailyWordInRow"},
      {Key::DailyLandingInRow, "DailyLandingInRow"},
      {Key::MissionCompletedSum, "MissionCompletedSum"},
      {Key::NumberOfRunsSinceLastGuideline, "NumberOfRunsSinceLastGuideline"},
      {Key::HasShownHoverboardPopup, "HasShownHoverboardPopup"},
      {Key::WeeklyHighestScore, "WeeklyHighestScore"},
      {Key::HasShownPlayerMenuPopup, "HasShownPlayerMenuPopup"},
      {Key::ShouldShownPlayerMenuPopup, "ShouldShownPlayerMenuPopup"},
      {Key::ShouldShowHoverboardPopup, "ShouldShowHoverboardPopup"},
      {Key::HasShownMissionPopup, "HasShownMissionPopup"},
      {Key::ShouldShowMissionPopup, "ShouldShowMissionPopup"},
      {Key::DailyWordLastPayoutDayOfYear, "DailyWordLastPayoutDayOfYear"},
      {Key::DailyLandingLastPayoutDayOfYear, "DailyLandingLastPayoutDayOfYear"},
      {Key::AmountOfSuperMysteryBoxesOpened, "AmountOfSuperMysteryBoxesOpened"},
      {Key::UnlockedHoverboardTypes, "UnlockedHoverboardTypes"},
      {Key::CurrentHoverboard, "CurrentHoverboard"},
      {Key::ShouldRestoreAfterEvent, "ShouldRestoreAfterEvent"},
      {Key::CharacterAttribute, "CharacterAttribute"},
      {Key::SliverChestOpenTime, "SliverChestOpenTime"},
      {Key::LastSliverOpenTime, "LastSliverOpenTime"},
      {Key::CopperChestOpenTime, "CopperChestOpenTime"},
      {Key::CopperChestNextTime, "CopperChestNextTime"},
      {Key::CopperChestCountInday, "CopperChestCountInday"},
      {Key::TimeOfEndless, "TimeOfEndless"},
      {Key::CanOpenNow, "CanOpenNow"},
      {Key::AmountOfSeasonalEggs, "AmountOfSeasonalEggs"},
      {Key::HasCollectedFromFriends, "HasCollectedFromFriends"},
      {Key::AmountOfKeys, "AmountOfKeys"},
      {Key::AmountOfFragments, "AmountOfFragments"},
      {Key::IsFirstOpenKey, "IsFirstOpenKey"},
      {Key::CharacterThemesUnlocked, "CharacterThemesUnlocked"},
      {Key::CharacterLastSelectedThemes, "CharacterLastSelectedThemes"},
      {Key::PendingRewards, "PendingRewards"},
      {Key::IsSaveMePopupEnabled, "IsSaveMePopupEnabled"},
      {Key::NumberOfRuns, "NumberOfRuns"},
      {Key::NumberOfRunSinceLastRate, "NumberOfRunSinceLastRate"},
      {Key::HasRated, "HasRated"},
      {Key::FirstInstallDate, "FirstInstallDate"},
      {Key::LastShowRemoveAdDate, "LastShowRemoveAdDate"},
      {Key::LastShowDoubleCoinAdDate, "LastShowDoubleCoinAdDate"},
      {Key::LastShowUpgradeCharacterAttributeAdDate, "LastShowUpgradeCharacterAttributeAdDate"},
      {Key::LastShowSpecialPackAdDate, "LastShowSpecialPackAdDate"},
      {Key::AttributeFreeViewCount, "AttributeFreeViewCount"},
      {Key::LastAttributerFreeViewDate, "LastAttributerFreeViewDate"},
      {Key::TopRunHadUp, "TopRunHadUp"},
      {Key::AmountOfCopperChestsOpened, "AmountOfCopperChestsOpened"},
      {Key::LastShowHelmetPopupDate, "LastShowHelmetPopupDate"},
      {Key::WatchvideoForCharacter, "WatchvideoForCharacter"},
  };
  return names;
}

// A missing key and a text that does not parse both give the default, so a caller cannot tell one
// from the other. LoadLong and LoadBool follow the same pattern.
std::int32_t GameDataInfo::LoadInt(const KeyDictionary& dict, Key key, std::int32_t defaultValue) {
  const std::string* text = dict.Find(key);
  return text ? engine::ParseInt32(*text).value_or(defaultValue) : defaultValue;
}

// The number is stored as text, and LoadInt must be able to parse what is written here. A change
// to the format has to be made on both sides.
void GameDataInfo::SaveInt(KeyDictionary& dict, Key key, std::int32_t value) { dict.Set(key, engine::ToText(value)); }

// Values written by SaveLong belong to this reader: 3000000000 fits in 64 bits but lies above the
// 32-bit limit of 2147483647, so LoadInt cannot represent it.
std::int64_t GameDataInfo::LoadLong(const KeyDictionary& dict, Key key, std::int64_t defaultValue) {
  const std::string* text = dict.Find(key);
  return text ? engine::ParseInt64(*text).value_or(defaultValue) : defaultValue;
}

void GameDataInfo::SaveLong(KeyDictionary& dict, Key key, std::int64_t value) { dict.Set(key, engine::ToText(value)); }

bool GameDataInfo::LoadBool(const KeyDictionary& dict, Key key, bool defaultValue) {
  const std::string* text = dict.Find(key);
  return text ? engine::ParseBool(*text).value_or(defaultValue) : defaultValue;
}

void GameDataInfo::SaveBool(KeyDictionary& dict, Key key, bool value) { dict.Set(key, engine::ToText(value)); }

// There is nothing to parse, so the default stands in only for a missing key. A stored empty text
// comes back empty, unlike in the array readers, which treat it as no value.
std::string GameDataInfo::LoadString(const KeyDictionary& dict, Key key, std::string_view defaultValue) {
  const std::string* text = dict.Find(key);
  return text ? *text : std::string(defaultValue);
}

void GameDataInfo::SaveString(KeyDictionary& dict, Key key, std::string_view value) {
  // The view is copied into a string of its own, so the dictionary does not depend on the caller's
  // buffer.
  dict.Set(key, std::string(value));
}

engine::DateTime GameDataInfo::LoadDateTime(const KeyDictionary& dict, Key key, engine::DateTime defaultValue) {
  const std::string* text = dict.Find(key);
  // The default serves twice: here for a missing key, and inside StringToDateTime, which is handed
  // it along with the text.
  return text ? Utils::StringToDateTime(*text, defaultValue) : defaultValue;
}

void GameDataInfo::SaveDateTime(KeyDictionary& dict, Key key, engine::DateTime value) {
  // The invariant form does not follow the device's language or region, so a date saved under one
  // setting can be read under another.
  dict.Set(key, value.ToInvariantText());
}

// Reads the comma-separated form that SaveIntArray writes, such as 3,0,2 for three values. No
// value is returned for a missing key or an empty text, which leaves the choice of a fallback to
// the caller.
std::optional<std::vector<std::int32_t>> GameDataInfo::LoadIntArray(const KeyDictionary& dict, Key key) {
  const std::string* text = dict.Find(key);
  if (!text || text->empty()) return std::nullopt;
  return Globals::convertAllStringToInt(engine::Split(*text, ","));
}

void GameDataInfo::SaveIntArray(KeyDictionary& dict, Key key, std::span<const std::int32_t> values) {
  // Joining no values gives an empty text, so an empty array does not survive the round trip as
  // such: LoadIntArray reports it as no value.
  dict.Set(key, engine::Join(",", Globals::convertAllIntToString(values)));
}

// Has the same rules as LoadIntArray: commas between the values, and no value for a missing key or
// an empty text.
std::optional<std::vector<bool>> GameDataInfo::LoadBoolArray(const KeyDictionary& dict, Key key) {
  const std::string* text = dict.Find(key);
  if (!text || text->empty()) return std::nullopt;
  return Globals::convertAllStringToBool(engine::Split(*text, ","));
}

// Takes the vector itself and not a span as SaveIntArray does, because std::vector<bool> may pack
// its elements into bits and offers no array of bool to point at.
void GameDataInfo::SaveBoolArray(KeyDictionary& dict, Key key, const std::vector<bool>& values) {
  dict.Set(key, engine::Join(",", Globals::convertAllBoolToString(values)));
}

// The semicolon stands between rewards and not after the last, so two rewards give one separator
// and an empty list gives an empty text. A reward's own text must not contain a semicolon, or
// GetRewardsFromString would cut it in two.
std::string GameDataInfo::GetStringFromRewards(const std::vector<CelebrationReward>& rewards) {
  std::string text;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i > 0) text += ';';
    text += rewards[i].ToString();
  }
  return text;
}

// Reads the list all or nothing: either each non-empty piece parses and the rewards keep their
// order, or the result is empty.
std::vector<CelebrationReward> GameDataInfo::GetRewardsFromString(std::string_view text) {
  std::vector<CelebrationReward> rewards;
  if (text.empty()) return rewards;
  for (const std::string& piece : engine::Split(text, ";")) {
    // Empty pieces, as left by a doubled or trailing semicolon, are passed over and do not count
    // as unreadable rewards.
    if (piece.empty()) continue;
    // The reward is placed in the list first and filled there. A piece that fails leaves a
    // half-filled element behind, which goes away with the whole list.
    CelebrationReward& reward = rewards.emplace_back();
    if (!reward.PopulateFromString(piece)) {
      engine::Log::Warning("GameDataInfo: a pending reward does not read (\"" + piece +
                           "\"); the pending list is dropped");
      // Gives up the rewards already read as well: if the third of four fails, the first two are
      // lost too. Apart from the log line, the caller sees the same result as for an empty text.
      return {};
    }
  }
  return rewards;
}
