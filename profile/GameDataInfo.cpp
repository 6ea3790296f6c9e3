// Profile, tables and progression: creating the profile, its payload, the load that falls back to
// older copies and then to a new profile, the new profile and the save.
#include "profile/GameDataInfo.h"

#include <algorithm>
#include <exception>

#include "engine/BinaryStream.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"
#include "profile/FileUtil.h"
#include "profile/Globals.h"
#include "profile/RunCoreLink.h"

using Vornu::Common::FileUtil;
using Key = GameDataInfo::Key;

// Keeps the single player profile and moves it between its fields and a binary payload. Instance
// constructs the object and runs Load, which offers stored copies to ReadPayload until one yields
// a complete Snapshot; Apply then sets the fields from it, or InitNew sets the starting values.
// Saving runs the other way: Save calls BuildPayload, which collects the key texts through
// WriteKey in kSaveOrder and appends the two amount dictionaries. The reading and writing sides
// must agree on the sequence of parts and on the key used for each field. _loading, _saveWaiting
// and _dirty tie the two directions together, so that a save requested in the middle of a load is
// postponed.
std::unique_ptr<GameDataInfo> GameDataInfo::_instance;
// Non-owning pointer to the profile that Instance is still building, null at other times. It lets
// a nested call to Instance find the object before _instance owns it.
GameDataInfo* GameDataInfo::_underConstruction = nullptr;

namespace {

// Files written with one salt verify only with the same one, so the built-in value stays the
// default for good; a build that wants its own sets the setting.
constexpr std::string_view kBuiltInSalt = "M0XvqZjxTW3xvboSRt5Mh3dAwVtRMflhbmuaptt0Azn0DNRUQxA";
// Pins the length at compile time, so an edit that drops or adds a character stops the build
// instead of leaving existing files unable to verify. A change that keeps the length is not
// caught.
static_assert(kBuiltInSalt.size() == 51);

// Sequence in which BuildKeyDictionary hands keys to WriteKey. It is not the numeric order:
// TopRunHadUp has number 75 but stands fifth. A new saved value needs its enum entry and name, a
// place here, a case in WriteKey, a read in Apply and a starting value in InitNew.
constexpr Key kSaveOrder[] = {
    Key::AmountOfCoins,
    Key::AllCoinsCollectByRun,
    Key::HighestScore,
    Key::RaceHighestScore,
    Key::TopRunHadUp,
    Key::DailyWord,
    Key::DailyWordUnlockMask,
    Key::DailyWordExpireTime,
    Key::DailyWordPayedOut,
    Key::DailyLandingPayedOut,
    Key::CurrentCharacter,
    Key::CurrentMissionSet,
    Key::SliverChestContainerCount,
    Key::AmountOfSliverChestsOpened,
    Key::LastSliverOpenTime,
    Key::SliverChestOpenTime,
    Key::AmountOfSuperMysteryBoxesOpened,
    Key::IsFirstOpenKey,
    Key::CopperChestOpenTime,
    Key::CopperChestNextTime,
    Key::CopperChestCountInday,
    Key::TimeOfEndless,
    Key::CanOpenNow,
    Key::TutorialCompleted,
    Key::HasRemoveAds,
    Key::MenuSliderShow,
    Key::DieAdShowCount,
    Key::RemoveAdShowCount,
    Key::HasBuySpecialPack,
    Key::CoinAbove1000Coin,
    Key::DoubleAdShowCount,
    Key::ReviveCount,
    Key::UpgradeCharacterAttributeCount,
    Key::DoubleCoinForever,
    Key::PendingTopRunList,
    Key::TopRunData,
    Key::NumberOfRunsSinceLastGuideline,
    Key::HasShownHoverboardPopup,
    Key::WeeklyHighestScore,
    Key::ShouldShowHoverboardPopup,
    Key::HasShownMissionPopup,
    Key::ShouldShowMissionPopup,
    Key::ShouldShownPlayerMenuPopup,
    Key::HasShownPlayerMenuPopup,
    Key::CurrentMissionSetProgress,
    Key::CollectedCharacterTokens,
    Key::AchievementProgress,
    Key::AchievementReward,
    Key::DailyWordInRow,
    Key::DailyLandingInRow,
    Key::DailyWordLastPayoutDayOfYear,
    Key::DailyLandingLastPayoutDayOfYear,
    Key::MissionCompletedSum,
    Key::UnlockedHoverboardTypes,
    Key::CurrentHoverboard,
    Key::CharacterAttribute,
    Key::AmountOfKeys,
    Key::AmountOfFragments,
    Key::CharacterThemesUnlocked,
    Key::CharacterLastSelectedThemes,
    Key::PendingRewards,
    Key::IsSaveMePopupEnabled,
    Key::WatchvideoForCharacter,
    Key::HasRated,
    Key::NumberOfRuns,
    Key::NumberOfRunSinceLastRate,
    Key::FirstInstallDate,
    Key::LastShowRemoveAdDate,
    Key::LastShowDoubleCoinAdDate,
    Key::LastShowUpgradeCharacterAttributeAdDate,
    Key::LastShowSpecialPackAdDate,
    Key::AttributeFreeViewCount,
    Key::LastAttributerFreeViewDate,
    Key::AmountOfCopperChestsOpened,
    Key::LastShowHelmetPopupDate,
};
// KeyCount is 79 and four names are never written, which leaves 75. The check notices an entry
// added or lost here, but not one key listed twice in place of another.
static_assert(std::size(kSaveOrder) == 75);

// A stored array fills the front of a fixed one; surplus values are dropped, missing ones stay 0.
template <class Fixed, class Stored>
void CopyInto(Fixed& fixed, const std::optional<Stored>& stored) {
  // Clearing first means that old contents never survive: with nothing stored, the whole container
  // ends up 0 or false, which is how InitNew uses this function.
  std::fill(fixed.begin(), fixed.end(), typename Fixed::value_type{});
  if (!stored) return;
  // The smaller size bounds the copy on both sides. With 20 places and 12 stored values, the first
  // 12 are copied and the last 8 stay 0; with 25 stored values, the last 5 are ignored.
  const std::size_t count = std::min(fixed.size(), stored->size());
  std::copy_n(stored->begin(), count, fixed.begin());
}

// An entry whose kind the game no longer knows would make every later save fail, so it is left
// out of the file (and said so) rather than costing the whole profile.
template <class E>
OrderedDictionary<E, std::int32_t> DefinedOnly(const OrderedDictionary<E, std::int32_t>& amounts,
                                               const engine::EnumTable<E>& names) {
  // The filter works on a copy, so the unknown entry stays in the profile's memory and is reported
  // again at each later save.
  OrderedDictionary<E, std::int32_t> defined;
  for (const auto& [kind, amount] : amounts) {
    // An empty name means that the table has no text for this kind, and the payload identifies
    // kinds by name.
    if (names.NameOf(kind).empty()) {
      engine::Log::Error("GameDataInfo: an amount of the unknown kind " +
                         engine::ToText(static_cast<std::int32_t>(kind)) + " is not saved");
      continue;
    }
    defined.Set(kind, amount);
  }
  return defined;
}

}  // namespace

// Everything a payload holds, read in full before any of it reaches the profile.
struct GameDataInfo::Snapshot {
  // Raw texts by key. Apply parses them, mostly through readers that fall back to a default, so
  // one damaged number here costs that value and not the copy.
  KeyDictionary keys;
  UpgradeAmounts upgrades;
  TokenAmounts tokens;
  // These four arrays are parsed before Apply because an element that does not parse throws. None
  // stands for a missing key or an empty text, which is not an error.
  std::optional<std::vector<std::int32_t>> taskProgress;
  std::optional<std::vector<std::int32_t>> collectedCharacterPrice;
  std::optional<std::vector<std::int32_t>> achievementProgress;
  std::optional<std::vector<bool>> achievementReward;
};

// Gives the full list, including CurrentMissionSetProgress, even at times when BuildKeyDictionary
// leaves that key out.
std::span<const Key> GameDataInfo::SaveOrder() { return kSaveOrder; }

// Returns the finished profile if there is one, then the one being loaded, and only then creates
// one. The object becomes _instance only after Load returns, so Existing() answers null during the
// load.
GameDataInfo& GameDataInfo::Instance() {
  if (_instance) return *_instance;
  // Code reached from Load may ask for the profile again. Without this branch such a call would
  // construct and load another profile, which could ask again without end.
  if (_underConstruction) {
    engine::Log::Warning("GameDataInfo: the profile was asked for while it loads; answering the profile being loaded");
    return *_underConstruction;
  }
  std::unique_ptr<GameDataInfo> created(new GameDataInfo());
  _underConstruction = created.get();
  // Clears the pointer on every way out, including an exception from Load, which would otherwise
  // leave it pointing at a destroyed object. Being declared after `created`, the guard is
  // destroyed before it.
  struct Finished {
    ~Finished() { _underConstruction = nullptr; }
  } finished;
  created->Load();
  // Moving the unique_ptr passes on ownership but does not move the object, so references handed
  // out during the load stay valid.
  _instance = std::move(created);
  // A runtime reset destroys the profile, and the next call to Instance reads it from disk again.
  engine::Runtime::Current().AddResetHook([] { _instance.reset(); });
  // Connecting comes after _instance is set, so a call to Instance made from there gets the loaded
  // profile through the first check.
  RunCoreLink::Connect();
  return *_instance;
}

// Gives each known token and consumable kind an entry of 0. Apply only overwrites the kinds it
// finds in the file, so a kind absent from an older file keeps this 0, and InitNew resets the
// consumables by walking the entries that exist.
GameDataInfo::GameDataInfo() : topRunData(true) {
  for (const AttributeType kind : {AttributeType::CM, AttributeType::DM, AttributeType::DC, AttributeType::FP}) {
    _attributeTokenTypeAmounts.Set(kind, 0);
  }
  for (const PropType kind : {PropType::helmet, PropType::headsprint, PropType::sliverChest, PropType::scorebooster}) {
    _upgradeAmounts.Set(kind, 0);
  }
  // Fixes the number of price slots at the size of the character table; CopyInto later fills them
  // without resizing. The lower bound of 0 matters because a negative count cast to size_t would
  // become an enormous length.
  _collectedCharacterPrice.assign(static_cast<std::size_t>(std::max(0, Characters::GetCharacterCount())), 0);
}

std::filesystem::path GameDataInfo::GetSavePath() { return engine::Storage::DataPath() / "playerdata"; }

// Reports the save path, clears any alternate path and succeeds in every case, which is why Load
// does not look at the result.
bool GameDataInfo::TryGetLoadPaths(std::filesystem::path& path, std::optional<std::filesystem::path>& alternatePath) {
  path = GetSavePath();
  alternatePath.reset();
  return true;
}

// Load and Save both obtain the salt here at the moment of use, so a changed setting affects the
// very next read or write.
std::string GameDataInfo::Salt() {
  return engine::Runtime::Current().Setting(std::string(SaltSetting), std::string(kBuiltInSalt));
}

// Works in three stages: find a copy that reads whole, fill the fields from it or from the
// starting values, then release whatever had to wait. Failures while finding a copy are caught
// here and lead to a new profile.
void GameDataInfo::Load() {
  std::optional<Snapshot> read;
  // The keys of the newest copy that got as far as its key dictionary: when no copy reads whole,
  // its leaderboard record still gives the player their name and medals.
  std::optional<KeyDictionary> partlyRead;
  // Set before any field changes. While it is true, Save only records the request, so setters and
  // event listeners that run during the load cannot write a mixture of old and new values.
  _loading = true;
  try {
    std::filesystem::path path;
    std::optional<std::filesystem::path> alternatePath;
    TryGetLoadPaths(path, alternatePath);
    // The callback's answer decides what happens next: true accepts the copy, false refuses it so
    // that an older one is tried. It can therefore run several times in one load.
    FileUtil::Load(path, Salt(), alternatePath, true, [&read, &partlyRead](std::span<const std::uint8_t> payload) {
      // Filled by ReadPayload as soon as the key dictionary is complete, so it may hold a value
      // even when a later part of the same copy throws.
      std::optional<KeyDictionary> keys;
      try {
        // The assignment happens only if ReadPayload returns. A copy that fails halfway leaves
        // `read` empty, and no part of it reaches the profile.
        read = ReadPayload(payload, &keys);
        return true;
      } catch (const std::exception& e) {
        // Only the first refused copy with readable keys is kept; an older one met later does not
        // replace it.
        if (!partlyRead && keys) partlyRead = std::move(keys);
        engine::Log::Warning(std::string("GameDataInfo: a save copy verifies but does not read (") + e.what() +
                             "); trying an older copy");
        return false;
      }
    });
  } catch (const Vornu::Common::FileNotFoundError&) {
    // The first launch: nothing to say.
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GameDataInfo: no save copy could be read (") + e.what() +
                       "); starting a new profile");
  }

  if (read) {
    // The move takes the Snapshot's contents but leaves the optional engaged, so `read` still
    // tests true when the country code is requested at the end.
    Apply(std::move(*read));
    // Apply goes through the currency setters, which mark the profile dirty even though it now
    // matches the file. Clearing the mark avoids a needless write after each load.
    _dirty = false;
  } else {
    // InitNew marks the new profile dirty and leaves the leaderboard fields alone, so the record
    // rescued from a partly read copy can be put in afterwards.
    InitNew();
    if (partlyRead) {
      LoadTopRun(*partlyRead);
      engine::Log::Warning("GameDataInfo: the new profile keeps the leaderboard record of the copy that did not read");
    }
  }
  _loading = false;
  // A save requested during the load becomes a dirty mark, not an immediate write; the next
  // SaveIfDirty does the writing. This has to follow the clearing of _dirty above, or the request
  // would be lost.
  if (_saveWaiting) {
    _saveWaiting = false;
    _dirty = true;
  }
  // Only now, with the profile whole: the lookup's answer may save it.
  if (read || partlyRead) topRunData.RequestCountryCode();
}

void GameDataInfo::LoadTopRun(const KeyDictionary& d) {
  // The leaderboard texts come from the server: a damaged one costs only itself.
  _pendingTopRun.PopulateFromString(LoadString(d, Key::PendingTopRunList, ""));
  const std::string* topRunText = d.Find(Key::TopRunData);
  try {
    // When the key is missing, the record is given its own JSON back, so both cases take the same
    // path and the values it already holds remain.
    topRunData.ApplyJson(topRunText ? std::string_view(*topRunText) : std::string_view(topRunData.ToJson()));
  } catch (const engine::RecordError& e) {
    engine::Log::Warning(std::string("GameDataInfo: the leaderboard record does not read (") + e.what() +
                         "); starting a new one");
    // The leading :: selects the type. Inside this class the plain name means the member function
    // TopRunData().
    topRunData = ::TopRunData(true);
  }
}

// Reads the parts in exactly the order BuildPayload writes them: version, key texts, consumable
// amounts, token amounts. The format version must be consumed although its value is not used,
// because the dictionary starts right after it.
GameDataInfo::Snapshot GameDataInfo::ReadPayload(std::span<const std::uint8_t> payload,
                                                 std::optional<KeyDictionary>* keysRead) {
  engine::BinaryReader reader(payload);
  reader.ReadInt32();  // the format version; there has only ever been one
  Snapshot read;
  read.keys = FileUtil::ReadEnumStringDictionary(reader, KeyNames());
  // Copied out before the remaining parts are read, so the caller has the keys even if one of
  // those parts throws.
  if (keysRead) *keysRead = read.keys;
  read.upgrades = FileUtil::ReadEnumFromIntOfDict(reader, PropTypeNames());
  read.tokens = FileUtil::ReadEnumFromIntOfDict(reader, AttributeTypeNames());
  // The strict texts are read here, so that a damaged one refuses the whole copy.
  read.taskProgress = LoadIntArray(read.keys, Key::CurrentMissionSetProgress);
  read.collectedCharacterPrice = LoadIntArray(read.keys, Key::CollectedCharacterTokens);
  read.achievementProgress = LoadIntArray(read.keys, Key::AchievementProgress);
  read.achievementReward = LoadBoolArray(read.keys, Key::AchievementReward);
  return read;
}

// Sets the fields from a Snapshot that read completely. Each default applies when a key is missing
// or its text does not parse, and it should match the starting value in InitNew, so that a file
// lacking a key behaves like a new profile for that value.
void GameDataInfo::Apply(Snapshot&& read) {
  const KeyDictionary& d = read.keys;
  // Taken once, so all timers missing from the file start from the same instant.
  const engine::DateTime now = engine::WallClock::UtcNow();
  const engine::DateTime today = engine::WallClock::UtcToday();

  // The setter is used instead of the field so that a negative stored amount becomes 0; it also
  // raises the coins event during the load. Keys and fragments below are treated the same way.
  amountOfCoins(LoadInt(d, Key::AmountOfCoins, 0));
  _allCoinsCollectByRun = LoadInt(d, Key::AllCoinsCollectByRun, 0);
  _highestScore = LoadInt(d, Key::HighestScore, 0);
  // The race best keeps the lowest value, so the default has to be high: any result under 100000
  // replaces it, whereas a default of 0 would block every positive result.
  _raceHighestScore = LoadInt(d, Key::RaceHighestScore, 100000);
  _dailyWord = LoadString(d, Key::DailyWord, "");
  _dailyWordUnlockedMask = IntMask(LoadInt(d, Key::DailyWordUnlockMask, 0));
  _dailyWordExpireTime = LoadDateTime(d, Key::DailyWordExpireTime, now);
  _dailyWordPayedOut = LoadBool(d, Key::DailyWordPayedOut, false);
  _dailyLandingPayedOut = LoadBool(d, Key::DailyLandingPayedOut, false);
  _currentCharacter = LoadInt(d, Key::CurrentCharacter, 0);
  // -1 means that no task set is current. BuildKeyDictionary then omits the task progress, and the
  // first real set is 0.
  _currentTaskSet = LoadInt(d, Key::CurrentMissionSet, -1);
  _sliverChestContainerCount = LoadInt(d, Key::SliverChestContainerCount, 3);
  _amountOfSliverChestsOpened = LoadInt(d, Key::AmountOfSliverChestsOpened, 0);
  _topRunHadUp = LoadBool(d, Key::TopRunHadUp, false);
  _lastOpenSliverTime = LoadDateTime(d, Key::LastSliverOpenTime, now);
  _sliverChestOpenTime = LoadDateTime(d, Key::SliverChestOpenTime, now);
  _isFirstOpenKey = LoadBool(d, Key::IsFirstOpenKey, false);
  _amountOfGoldChestsOpened = LoadInt(d, Key::AmountOfSuperMysteryBoxesOpened, 0);
  _amountOfCopperChestsOpened = LoadInt(d, Key::AmountOfCopperChestsOpened, 0);
  _copperChestOpenTime = LoadDateTime(d, Key::CopperChestOpenTime, now);
  // The key and the field have different names but belong together; WriteKey uses the same pair.
  // Existing files depend on the key's name, so it cannot be changed to match the field.
  _copperChestLastFreeViewTime = LoadDateTime(d, Key::CopperChestNextTime, now);
  _viewOfCopperChestOpendCountInDay = LoadInt(d, Key::CopperChestCountInday, 0);
  _timeOfEndless = LoadInt(d, Key::TimeOfEndless, 0);
  _canOpenNow = LoadBool(d, Key::CanOpenNow, true);
  _tutorialCompleted = LoadBool(d, Key::TutorialCompleted, false);
  _hasRemoveAds = LoadBool(d, Key::HasRemoveAds, false);
  _menuSliderShow = LoadBool(d, Key::MenuSliderShow, true);
  _dieAdShowCount = LoadInt(d, Key::DieAdShowCount, 0);
  _removeAdShowCount = LoadInt(d, Key::RemoveAdShowCount, 0);
  _doubleCoinForever = LoadBool(d, Key::DoubleCoinForever, false);
  _doubleAdShowCount = LoadInt(d, Key::DoubleAdShowCount, 0);
  _hasBuySpecialPack = LoadBool(d, Key::HasBuySpecialPack, false);
  _upgradeCharacterAttributeCount = LoadInt(d, Key::UpgradeCharacterAttributeCount, 0);
  _reviveCount = LoadInt(d, Key::ReviveCount, 0);
  _coinAbove1000Count = LoadInt(d, Key::CoinAbove1000Coin, 0);

  LoadTopRun(d);

  _numberOfRunsSinceLastGuide = LoadInt(d, Key::NumberOfRunsSinceLastGuideline, 0);
  _hasShownHelmetPopup = LoadBool(d, Key::HasShownHoverboardPopup, false);
  _weeklyHighestScore = LoadInt(d, Key::WeeklyHighestScore, 0);
  _shouldShowHelmetPopup = LoadBool(d, Key::ShouldShowHoverboardPopup, false);
  _hasShownTaskPopup = LoadBool(d, Key::HasShownMissionPopup, false);
  _shouldShowTaskPopup = LoadBool(d, Key::ShouldShowMissionPopup, false);
  _shouldShownPlayerMenuPopup = LoadBool(d, Key::ShouldShownPlayerMenuPopup, false);
  _hasShownPlayerMenuPopup = LoadBool(d, Key::HasShownPlayerMenuPopup, false);
  amountOfKeys(LoadInt(d, Key::AmountOfKeys, 5));
  amountOfFragments(LoadInt(d, Key::AmountOfFragments, 0));

  _pendingRewards = GetRewardsFromString(LoadString(d, Key::PendingRewards, ""));
  // The default is the tutorial flag, so this line must stay after the one that loads
  // _tutorialCompleted. A file without this key that has the tutorial completed turns the popup
  // on.
  _isSaveMePopupEnabled = LoadBool(d, Key::IsSaveMePopupEnabled, _tutorialCompleted);
  _watchvideoForCharacter = LoadInt(d, Key::WatchvideoForCharacter, 0);
  _numberOfRuns = LoadInt(d, Key::NumberOfRuns, 0);
  _hasRated = LoadBool(d, Key::HasRated, false);
  _numberOfRunsSinceLastRate = LoadInt(d, Key::NumberOfRunSinceLastRate, 0);
  _firstInstallDate = LoadDateTime(d, Key::FirstInstallDate, engine::DateTime::MinValue());
  _lastShowRemoveAdDate = LoadDateTime(d, Key::LastShowRemoveAdDate, today);
  _lastShowDoubleCoinAdDate = LoadDateTime(d, Key::LastShowDoubleCoinAdDate, today);
  _lastShowUpgradeCharacterAttributeAdDate = LoadDateTime(d, Key::LastShowUpgradeCharacterAttributeAdDate, today);
  _lastShowSpecialPackAdDate = LoadDateTime(d, Key::LastShowSpecialPackAdDate, today);
  _attributeFreeViewCount = LoadInt(d, Key::AttributeFreeViewCount, 2);
  _lastAttributerFreeViewDate = LoadDateTime(d, Key::LastAttributerFreeViewDate, today);
  _lastShowHelmetPopupDate = LoadDateTime(d, Key::LastShowHelmetPopupDate, today);

  // Moved as it is, so none stays none instead of becoming zeros. `d` refers to read.keys, which
  // is not moved from, so the reads below remain valid.
  _currentTaskProgress = std::move(read.taskProgress);
  // Fits the stored prices to the current character table: if characters were added since the
  // save, their slots start at 0.
  CopyInto(_collectedCharacterPrice, read.collectedCharacterPrice);
  CopyInto(_achievementProgress, read.achievementProgress);
  CopyInto(_achievementReward, read.achievementReward);

  _dailyWordInRow = LoadInt(d, Key::DailyWordInRow, 0);
  _dailyLandingInRow = LoadInt(d, Key::DailyLandingInRow, 0);
  _dailyWordLastPayoutDayOfYear = LoadInt(d, Key::DailyWordLastPayoutDayOfYear, 0);
  _dailyLandingLastPayoutDayOfYear = LoadInt(d, Key::DailyLandingLastPayoutDayOfYear, 0);
  _taskCompletedSum = LoadInt(d, Key::MissionCompletedSum, 0);

  _helmetUnlockStatus = Globals::ConvertStringToEnumToBoolOfDict(LoadString(d, Key::UnlockedHoverboardTypes, ""),
                                                                 Helmets::HelmTypeNames());
  // A helmet name the table does not know falls back to the normal helmet.
  _currentHelmet = LoadEnum(d, Key::CurrentHoverboard, Helmets::HelmType::normal, Helmets::HelmTypeNames());
  _characterAttributeTiers = Globals::ConvertStringToEnumToIntArrayOfDict(LoadString(d, Key::CharacterAttribute, ""),
                                                                          Characters::CharacterTypeNames());
  _characterThemesUnlocked = Globals::ConvertStringToEnumToIntArrayOfDict(
      LoadString(d, Key::CharacterThemesUnlocked, ""), Characters::CharacterTypeNames());
  _lastSelectedThemes = Globals::ConvertStringToEnumToIntOfDict(LoadString(d, Key::CharacterLastSelectedThemes, ""),
                                                                Characters::CharacterTypeNames());

  // Sets only the kinds named in the file. A file that holds just helmets, for example, leaves the
  // other three consumables at the amounts they already had, which is 0 after construction.
  for (const auto& [kind, amount] : read.upgrades) _upgradeAmounts.Set(kind, amount);
  for (const auto& [kind, amount] : read.tokens) _attributeTokenTypeAmounts.Set(kind, amount);
}

// Sets the starting values in memory and writes nothing itself. Because it also has to work on an
// object already in use, it resets the containers as well as the plain fields.
void GameDataInfo::InitNew() {
  const engine::DateTime now = engine::WallClock::UtcNow();
  const engine::DateTime today = engine::WallClock::UtcToday();

  amountOfCoins(0);
  _allCoinsCollectByRun = 0;
  _highestScore = 0;
  _raceHighestScore = 100000;
  _dailyWord.clear();
  _dailyWordUnlockedMask = IntMask(0);
  _dailyWordExpireTime = now;
  _dailyWordPayedOut = false;
  _dailyLandingPayedOut = false;
  _currentCharacter = 0;
  _currentTaskSet = -1;
  _sliverChestContainerCount = 3;
  // None, not an empty list: without a current task set there is no progress to hold.
  _currentTaskProgress.reset();
  _amountOfSliverChestsOpened = 0;
  _tutorialCompleted = false;
  _hasRemoveAds = false;
  _menuSliderShow = true;
  _dieAdShowCount = 0;
  _removeAdShowCount = 0;
  _doubleCoinForever = false;
  _doubleAdShowCount = 0;
  _hasBuySpecialPack = false;
  _upgradeCharacterAttributeCount = 0;
  _reviveCount = 0;
  _coinAbove1000Count = 0;
  _dailyWordInRow = 0;
  _dailyLandingInRow = 0;
  _taskCompletedSum = 0;
  _numberOfRunsSinceLastGuide = 0;
  _hasShownHelmetPopup = false;
  _weeklyHighestScore = 0;
  _hasShownPlayerMenuPopup = false;
  _shouldShownPlayerMenuPopup = false;
  _shouldShowHelmetPopup = false;
  _hasShownTaskPopup = false;
  _shouldShowTaskPopup = false;
  _dailyWordLastPayoutDayOfYear = 0;
  _dailyLandingLastPayoutDayOfYear = 0;
  _amountOfGoldChestsOpened = 0;
  _sliverChestOpenTime = now;
  _lastOpenSliverTime = now;
  _copperChestOpenTime = now;
  _copperChestLastFreeViewTime = now;
  _viewOfCopperChestOpendCountInDay = 0;
  _timeOfEndless = 0;
  _canOpenNow = true;
  _isFirstOpenKey = false;
  _isSaveMePopupEnabled = false;
  _numberOfRuns = 0;
  _numberOfRunsSinceLastRate = 0;
  _hasRated = false;
  _firstInstallDate = engine::DateTime::MinValue();
  _lastShowRemoveAdDate = today;
  _lastShowDoubleCoinAdDate = today;
  _lastShowUpgradeCharacterAttributeAdDate = today;
  _lastShowSpecialPackAdDate = today;
  _attributeFreeViewCount = 2;
  _lastAttributerFreeViewDate = today;
  _topRunHadUp = false;
  _amountOfCopperChestsOpened = 0;
  _lastShowHelmetPopupDate = today;
  _watchvideoForCharacter = 0;

  amountOfFragments(0);
  amountOfKeys(5);
  // These two belong to the running game and are not in the save, so Apply has no counterpart for
  // them.
  _doubleScore = false;
  _doubleCoins = false;
  // An empty optional makes CopyInto fill the container with 0 or false while its length stays the
  // same.
  CopyInto(_achievementProgress, std::optional<std::vector<std::int32_t>>());
  CopyInto(_achievementReward, std::optional<std::vector<bool>>());
  CopyInto(_collectedCharacterPrice, std::optional<std::vector<std::int32_t>>());

  // Builds the reset amounts in a second dictionary, so the one being walked is not modified
  // during the loop. Every kind held goes to 0, then helmets are raised to 3, the only consumable
  // a new player owns.
  UpgradeAmounts upgrades;
  for (const auto& [kind, amount] : _upgradeAmounts) upgrades.Set(kind, 0);
  upgrades.Set(PropType::helmet, 3);
  _upgradeAmounts = std::move(upgrades);
  // A profile that starts again starts with no tokens either.
  _attributeTokenTypeAmounts.Clear();
  for (const AttributeType kind : {AttributeType::CM, AttributeType::DM, AttributeType::DC, AttributeType::FP}) {
    _attributeTokenTypeAmounts.Set(kind, 0);
  }

  _helmetUnlockStatus.Clear();
  _currentHelmet = Helmets::HelmType::normal;
  _characterAttributeTiers.Clear();
  // Visits the character numbers from 0 to quembar inclusive and skips those without a model. A
  // character numbered after quembar would get no tier entry here, and raising tiers is refused
  // without one, so the bound has to follow the enum.
  for (int number = 0; number <= static_cast<int>(Characters::CharacterType::quembar); ++number) {
    const auto type = static_cast<Characters::CharacterType>(number);
    const Characters::Model* model = Characters::TryGetModel(type);
    if (!model) continue;
    std::vector<std::int32_t> minimums;
    // Tiers are kept by position in the model's attribute list. A model whose minimums are 0, 1
    // and 0 starts with the tiers 0, 1, 0.
    for (const Characters::CharacterAttribute& attribute : model->attributes) minimums.push_back(attribute.min);
    _characterAttributeTiers.Set(type, std::move(minimums));
  }
  _characterThemesUnlocked.Clear();
  _lastSelectedThemes.Clear();
  _pendingRewards.clear();
  // Makes the next SaveIfDirty write the new profile, even if the player changes nothing.
  _dirty = true;
}

// Writes the profile whether or not it is dirty, and reports failure through the log and
// saveError() instead of throwing.
void GameDataInfo::Save() {
  if (_loading) {
    _saveWaiting = true;
    return;
  }
  // Building the payload is inside the try as well, so a value that cannot be encoded is handled
  // like a failed write. _dirty is cleared only after the write returns.
  try {
    const std::vector<std::uint8_t> payload = BuildPayload();
    FileUtil::Save(GetSavePath(), payload, Salt(), 0, static_cast<int>(payload.size()), Redundancy, Slots);
    _dirty = false;
    _saveError.clear();
  } catch (const std::exception& e) {
    // The text remains until a later save succeeds. _dirty keeps its value, so changes that were
    // pending are tried again by the next SaveIfDirty.
    _saveError = e.what();
    engine::Log::Error(std::string("Error saving player info: ") + e.what());
  }
}

void GameDataInfo::SaveIfDirty() {
  if (_dirty) Save();
}

void GameDataInfo::TopRunDataHasChanged() {
  // Marked before saving, so the change stays pending if the write fails. During a load, Save only
  // sets _saveWaiting, and Load restores the mark at the end.
  _dirty = true;
  Save();
}

GameDataInfo::KeyDictionary GameDataInfo::BuildKeyDictionary() const {
  KeyDictionary dict;
  dict.Reserve(std::size(kSaveOrder));
  for (const Key key : kSaveOrder) {
    // Progress without a current set has no meaning, so the key is omitted: with set -1, 74 of the
    // 75 keys go to WriteKey, with set 0 or higher all 75. On reading, the missing key gives none.
    if (key == Key::CurrentMissionSetProgress && _currentTaskSet < 0) continue;
    WriteKey(dict, key);
  }
  return dict;
}

// Changes nothing in the profile. The order of these writes is the file format, and ReadPayload
// has to be changed together with it.
std::vector<std::uint8_t> GameDataInfo::BuildPayload() const {
  engine::BinaryWriter writer(8192);
  writer.WriteInt32(FileVersion);
  FileUtil::WriteEnumStringDictionary(writer, BuildKeyDictionary(), KeyNames());
  // Filtered first because an amount without a name would make the write fail and block every
  // later save.
  FileUtil::WriteEnumToIntOfDict(writer, DefinedOnly(_upgradeAmounts, PropTypeNames()), PropTypeNames());
  FileUtil::WriteEnumToIntOfDict(writer, DefinedOnly(_attributeTokenTypeAmounts, AttributeTypeNames()),
                                 AttributeTypeNames());
  return writer.ToBytes();
}

// Pairs each key with the field that Apply reads from it; both sides must use the same key and the
// same kind of codec. Some keys carry other words than their fields, such as Mission for task and
// Hoverboard for helmet, and files are matched by those key names.
void GameDataInfo::WriteKey(KeyDictionary& d, Key key) const {
  switch (key) {
    case Key::AmountOfCoins: return SaveInt(d, key, _amountOfCoins);
    case Key::AllCoinsCollectByRun: return SaveInt(d, key, _allCoinsCollectByRun);
    case Key::HighestScore: return SaveInt(d, key, _highestScore);
    case Key::RaceHighestScore: return SaveInt(d, key, _raceHighestScore);
    case Key::TopRunHadUp: return SaveBool(d, key, _topRunHadUp);
    case Key::DailyWord: return SaveString(d, key, _dailyWord);
    case Key::DailyWordUnlockMask: return SaveInt(d, key, _dailyWordUnlockedMask.mask);
    case Key::DailyWordExpireTime: return SaveDateTime(d, key, _dailyWordExpireTime);
    case Key::DailyWordPayedOut: return SaveBool(d, key, _dailyWordPayedOut);
    case Key::DailyLandingPayedOut: return SaveBool(d, key, _dailyLandingPayedOut);
    case Key::CurrentCharacter: return SaveInt(d, key, _currentCharacter);
    case Key::CurrentMissionSet: return SaveInt(d, key, _currentTaskSet);
    case Key::SliverChestContainerCount: return SaveInt(d, key, _sliverChestContainerCount);
    case Key::AmountOfSliverChestsOpened: return SaveInt(d, key, _amountOfSliverChestsOpened);
    case Key::LastSliverOpenTime: return SaveDateTime(d, key, _lastOpenSliverTime);
    case Key::SliverChestOpenTime: return SaveDateTime(d, key, _sliverChestOpenTime);
    // The gold chest count is stored under this name, and Apply reads it back from the same key.
    case Key::AmountOfSuperMysteryBoxesOpened: return SaveInt(d, key, _amountOfGoldChestsOpened);
    case Key::IsFirstOpenKey: return SaveBool(d, key, _isFirstOpenKey);
    case Key::CopperChestOpenTime: return SaveDateTime(d, key, _copperChestOpenTime);
    case Key::CopperChestNextTime: return SaveDateTime(d, key, _copperChestLastFreeViewTime);
    case Key::CopperChestCountInday: return SaveInt(d, key, _viewOfCopperChestOpendCountInDay);
    case Key::TimeOfEndless: return SaveInt(d, key, _timeOfEndless);
    case Key::CanOpenNow: return SaveBool(d, key, _canOpenNow);
    case Key::TutorialCompleted: return SaveBool(d, key, _tutorialCompleted);
    case Key::HasRemoveAds: return SaveBool(d, key, _hasRemoveAds);
    case Key::MenuSliderShow: return SaveBool(d, key, _menuSliderShow);
    case Key::DieAdShowCount: return SaveInt(d, key, _dieAdShowCount);
    case Key::RemoveAdShowCount: return SaveInt(d, key, _removeAdShowCount);
    case Key::HasBuySpecialPack: return SaveBool(d, key, _hasBuySpecialPack);
    case Key::CoinAbove1000Coin: return SaveInt(d, key, _coinAbove1000Count);
    case Key::DoubleAdShowCount: return SaveInt(d, key, _doubleAdShowCount);
    case Key::ReviveCount: return SaveInt(d, key, _reviveCount);
    case Key::UpgradeCharacterAttributeCount: return SaveInt(d, key, _upgradeCharacterAttributeCount);
    case Key::DoubleCoinForever: return SaveBool(d, key, _doubleCoinForever);
    case Key::PendingTopRunList: return SaveString(d, key, _pendingTopRun.ToString());
    case Key::TopRunData: return SaveString(d, key, topRunData.ToJson());
    case Key::NumberOfRunsSinceLastGuideline: return SaveInt(d, key, _numberOfRunsSinceLastGuide);
    case Key::HasShownHoverboardPopup: return SaveBool(d, key, _hasShownHelmetPopup);
    case Key::WeeklyHighestScore: return SaveInt(d, key, _weeklyHighestScore);
    case Key::ShouldShowHoverboardPopup: return SaveBool(d, key, _shouldShowHelmetPopup);
    case Key::HasShownMissionPopup: return SaveBool(d, key, _hasShownTaskPopup);
    case Key::ShouldShowMissionPopup: return SaveBool(d, key, _shouldShowTaskPopup);
    case Key::ShouldShownPlayerMenuPopup: return SaveBool(d, key, _shouldShownPlayerMenuPopup);
    case Key::HasShownPlayerMenuPopup: return SaveBool(d, key, _hasShownPlayerMenuPopup);
    case Key::CurrentMissionSetProgress:
      // A current set without a progress list is written as an empty array, which reads back as
      // none, so the difference between none and a list of values survives a save.
      return SaveIntArray(d, key,
                          _currentTaskProgress ? std::span<const std::int32_t>(*_currentTaskProgress)
                                               : std::span<const std::int32_t>());
    case Key::CollectedCharacterTokens: return SaveIntArray(d, key, _collectedCharacterPrice);
    case Key::AchievementProgress: return SaveIntArray(d, key, _achievementProgress);
    case Key::AchievementReward:
      // The profile keeps a fixed array, while the codec takes a vector<bool>, so the 20 flags are
      // copied into one first.
      return SaveBoolArray(d, key, std::vector<bool>(_achievementReward.begin(), _achievementReward.end()));
    case Key::DailyWordInRow: return SaveInt(d, key, _dailyWordInRow);
    case Key::DailyLandingInRow: return SaveInt(d, key, _dailyLandingInRow);
    case Key::DailyWordLastPayoutDayOfYear: return SaveInt(d, key, _dailyWordLastPayoutDayOfYear);
    case Key::DailyLandingLastPayoutDayOfYear: return SaveInt(d, key, _dailyLandingLastPayoutDayOfYear);
    case Key::MissionCompletedSum: return SaveInt(d, key, _taskCompletedSum);
    case Key::UnlockedHoverboardTypes:
      return SaveString(d, key, Globals::ConvertEnumAndBoolDictToString(_helmetUnlockStatus, Helmets::HelmTypeNames()));
    case Key::CurrentHoverboard: return SaveEnum(d, key, _currentHelmet, Helmets::HelmTypeNames());
    case Key::CharacterAttribute:
      return SaveString(
          d, key,
          Globals::ConvertEnumAndIntArrayOfDictToString(_characterAttributeTiers, Characters::CharacterTypeNames()));
    case Key::AmountOfKeys: return SaveInt(d, key, _amountOfKeys);
    case Key::AmountOfFragments: return SaveInt(d, key, _amountOfFragments);
    case Key::CharacterThemesUnlocked:
      return SaveString(
          d, key,
          Globals::ConvertEnumAndIntArrayOfDictToString(_characterThemesUnlocked, Characters::CharacterTypeNames()));
    case Key::CharacterLastSelectedThemes:
      return SaveString(d, key,
                        Globals::ConvertEnumAndIntDictToString(_lastSelectedThemes, Characters::CharacterTypeNames()));
    // The list is flattened to a single text that Apply hands to GetRewardsFromString. One record
    // that does not parse empties the whole list there, so the two conversions have to change
    // together.
    case Key::PendingRewards: return SaveString(d, key, GetStringFromRewards(_pendingRewards));
    case Key::IsSaveMePopupEnabled: return SaveBool(d, key, _isSaveMePopupEnabled);
    case Key::WatchvideoForCharacter: return SaveInt(d, key, _watchvideoForCharacter);
    case Key::HasRated: return SaveBool(d, key, _hasRated);
    case Key::NumberOfRuns: return SaveInt(d, key, _numberOfRuns);
    case Key::NumberOfRunSinceLastRate: return SaveInt(d, key, _numberOfRunsSinceLastRate);
    case Key::FirstInstallDate: return SaveDateTime(d, key, _firstInstallDate);
    case Key::LastShowRemoveAdDate: return SaveDateTime(d, key, _lastShowRemoveAdDate);
    case Key::LastShowDoubleCoinAdDate: return SaveDateTime(d, key, _lastShowDoubleCoinAdDate);
    case Key::LastShowUpgradeCharacterAttributeAdDate:
      return SaveDateTime(d, key, _lastShowUpgradeCharacterAttributeAdDate);
    case Key::LastShowSpecialPackAdDate: return SaveDateTime(d, key, _lastShowSpecialPackAdDate);
    case Key::AttributeFreeViewCount: return SaveInt(d, key, _attributeFreeViewCount);
    case Key::LastAttributerFreeViewDate: return SaveDateTime(d, key, _lastAttributerFreeViewDate);
    case Key::AmountOfCopperChestsOpened: return SaveInt(d, key, _amountOfCopperChestsOpened);
    case Key::LastShowHelmetPopupDate: return SaveDateTime(d, key, _lastShowHelmetPopupDate);
    case Key::UnlockedTrophies:
    case Key::ShouldRestoreAfterEvent:
    case Key::AmountOfSeasonalEggs:
    case Key::HasCollectedFromFriends: return;  // names kept for the numbering; never written
  }
}
