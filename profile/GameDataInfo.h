// Profile, tables and progression: the player's persistent profile (currencies, scores, unlocks,
// progress, timers and flags), its save payload, its load with fall-backs and its change events.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/IntMask.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "profile/AttributeType.h"
#include "profile/CelebrationReward.h"
#include "profile/CharacterUnlocking.h"
#include "profile/Characters.h"
#include "profile/Chest.h"
#include "profile/EnumText.h"
#include "profile/Helmets.h"
#include "profile/OrderedDictionary.h"
#include "profile/PropType.h"
#include "profile/Saturating.h"
#include "profile/TaskTarget.h"
#include "services/TopRunData.h"
#include "services/TopRunListAdapter.h"
#include "ui/framework/NotificationsObserver.h"

// Properties are a getter and a setter of the same name; each setter's rule (clamp, change,
// always, raise, lower) decides whether it stores, marks the profile dirty and raises its event.
// No setter saves: a dirty profile is written by the next SaveIfDirty.
class GameDataInfo {
 public:
  // The names under which values are saved; the file stores the names, the numbers are positions.
  enum class Key : std::int32_t {
    AmountOfCoins = 0,
    AllCoinsCollectByRun = 1,
    HighestScore = 2,
    RaceHighestScore = 3,
    DailyWord = 4,
    DailyWordUnlockMask = 5,
    DailyWordExpireTime = 6,
    DailyWordPayedOut = 7,
    DailyLandingPayedOut = 8,
    CurrentCharacter = 9,
    CurrentMissionSet = 10,
    SliverChestContainerCount = 11,
    CurrentMissionSetProgress = 12,
    CollectedCharacterTokens = 13,
    AmountOfSliverChestsOpened = 14,
    TutorialCompleted = 15,
    HasRemoveAds = 16,
    MenuSliderShow = 17,
    DieAdShowCount = 18,
    RemoveAdShowCount = 19,
    DoubleCoinForever = 20,
    DoubleAdShowCount = 21,
    HasBuySpecialPack = 22,
    UpgradeCharacterAttributeCount = 23,
    ReviveCount = 24,
    CoinAbove1000Coin = 25,
    PendingTopRunList = 26,
    TopRunData = 27,
    UnlockedTrophies = 28,
    AchievementProgress = 29,
    AchievementReward = 30,
    DailyWordInRow = 31,
    DailyLandingInRow = 32,
    MissionCompletedSum = 33,
    NumberOfRunsSinceLastGuideline = 34,
    HasShownHoverboardPopup = 35,
    WeeklyHighestScore = 36,
    HasShownPlayerMenuPopup = 37,
    ShouldShownPlayerMenuPopup = 38,
    ShouldShowHoverboardPopup = 39,
    HasShownMissionPopup = 40,
    ShouldShowMissionPopup = 41,
    DailyWordLastPayoutDayOfYear = 42,
    DailyLandingLastPayoutDayOfYear = 43,
    AmountOfSuperMysteryBoxesOpened = 44,
    UnlockedHoverboardTypes = 45,
    CurrentHoverboard = 46,
    ShouldRestoreAfterEvent = 47,
    CharacterAttribute = 48,
    SliverChestOpenTime = 49,
    LastSliverOpenTime = 50,
    CopperChestOpenTime = 51,
    CopperChestNextTime = 52,
    CopperChestCountInday = 53,
    TimeOfEndless = 54,
    CanOpenNow = 55,
    AmountOfSeasonalEggs = 56,
    HasCollectedFromFriends = 57,
    AmountOfKeys = 58,
    AmountOfFragments = 59,
    IsFirstOpenKey = 60,
    CharacterThemesUnlocked = 61,
    CharacterLastSelectedThemes = 62,
    PendingRewards = 63,
    IsSaveMePopupEnabled = 64,
    NumberOfRuns = 65,
    NumberOfRunSinceLastRate = 66,
    HasRated = 67,
    FirstInstallDate = 68,
    LastShowRemoveAdDate = 69,
    LastShowDoubleCoinAdDate = 70,
    LastShowUpgradeCharacterAttributeAdDate = 71,
    LastShowSpecialPackAdDate = 72,
    AttributeFreeViewCount = 73,
    LastAttributerFreeViewDate = 74,
    TopRunHadUp = 75,
    AmountOfCopperChestsOpened = 76,
    LastShowHelmetPopupDate = 77,
    WatchvideoForCharacter = 78,
  };
  static constexpr int KeyCount = 79;
  static const engine::EnumTable<Key>& KeyNames();
  // The keys in the order the payload writes them; CurrentMissionSetProgress only while a task
  // set is current. Four keys are never written.
  static std::span<const Key> SaveOrder();

  using KeyDictionary = OrderedDictionary<Key, std::string>;
  using UpgradeAmounts = OrderedDictionary<PropType, std::int32_t>;
  using TokenAmounts = OrderedDictionary<AttributeType, std::int32_t>;
  using CharacterArrays = OrderedDictionary<Characters::CharacterType, std::vector<std::int32_t>>;

  static constexpr std::int32_t FileVersion = 1;
  static constexpr int Redundancy = 1;  // two slot files per save
  static constexpr int Slots = 5;
  static constexpr int AchievementCount = 20;
  // The setting that overrides the built-in salt; files verify only with the salt they were written with.
  static constexpr std::string_view SaltSetting = "ProfileSalt";

  // The profile, created on first use (which loads the save file). Asked for while that load
  // runs, it answers the profile being loaded rather than starting a second one.
  static GameDataInfo& Instance();
  // The profile when it has been made, without making it.
  static const GameDataInfo* Existing() { return _instance.get(); }
  static std::filesystem::path GetSavePath();
  static bool TryGetLoadPaths(std::filesystem::path& path, std::optional<std::filesystem::path>& alternatePath);

  // The newest save copy that verifies and reads; when none does, a new profile.
  void Load();
  void InitNew();
  // Writes at once; a failure is logged and leaves the profile dirty.
  void Save();
  void SaveIfDirty();
  bool dirty() const { return _dirty; }
  // Why the last save wrote nothing ("All attempts to write failed"); empty once one succeeds.
  const std::string& saveError() const { return _saveError; }
  void TopRunDataHasChanged();

  // The payload's parts as the save writes them, also for tools that show the profile.
  KeyDictionary BuildKeyDictionary() const;
  std::vector<std::uint8_t> BuildPayload() const;

  // Value codecs over the key dictionary. A reader gives the default for a missing key or a text
  // that does not parse; the array readers give none for a missing key or an empty text and throw
  // FormatError for an element that does not parse.
  static std::int32_t LoadInt(const KeyDictionary& dict, Key key, std::int32_t defaultValue);
  static void SaveInt(KeyDictionary& dict, Key key, std::int32_t value);
  static std::int64_t LoadLong(const KeyDictionary& dict, Key key, std::int64_t defaultValue);
  static void SaveLong(KeyDictionary& dict, Key key, std::int64_t value);
  static bool LoadBool(const KeyDictionary& dict, Key key, bool defaultValue);
  static void SaveBool(KeyDictionary& dict, Key key, bool value);
  static std::string LoadString(const KeyDictionary& dict, Key key, std::string_view defaultValue);
  static void SaveString(KeyDictionary& dict, Key key, std::string_view value);
  static engine::DateTime LoadDateTime(const KeyDictionary& dict, Key key, engine::DateTime defaultValue);
  static void SaveDateTime(KeyDictionary& dict, Key key, engine::DateTime value);
  static std::optional<std::vector<std::int32_t>> LoadIntArray(const KeyDictionary& dict, Key key);
  static void SaveIntArray(KeyDictionary& dict, Key key, std::span<const std::int32_t> values);
  static std::optional<std::vector<bool>> LoadBoolArray(const KeyDictionary& dict, Key key);
  static void SaveBoolArray(KeyDictionary& dict, Key key, const std::vector<bool>& values);
  template <class T>
  static T LoadEnum(const KeyDictionary& dict, Key key, T defaultValue, const engine::EnumTable<T>& names) {
    const std::string* text = dict.Find(key);
    if (!text) return defaultValue;
    return names.Parse(*text).value_or(defaultValue);
  }
  template <class T>
  static void SaveEnum(KeyDictionary& dict, Key key, T value, const engine::EnumTable<T>& names) {
    dict.Set(key, EnumToText(names, value));
  }
  static std::string GetStringFromRewards(const std::vector<CelebrationReward>& rewards);
  // A record that does not parse empties the whole list (logged).
  static std::vector<CelebrationReward> GetRewardsFromString(std::string_view text);

  // Currencies (clamp: never below 0; dirty and the event on every call).
  std::int32_t amountOfCoins() const { return _amountOfCoins; }
  void amountOfCoins(std::int32_t value);
  std::int32_t amountOfKeys() const { return _amountOfKeys; }
  void amountOfKeys(std::int32_t value);
  std::int32_t amountOfFragments() const { return _amountOfFragments; }
  void amountOfFragments(std::int32_t value);

  // Bests (raise; the race best keeps the lowest value).
  std::int32_t highestScore() const { return _highestScore; }
  void highestScore(std::int32_t value);
  // Stores a score that differs from the best, higher or lower.
  void ResetHighestScoreTo(std::int32_t score);
  std::int32_t RaceHighestScore() const { return _raceHighestScore; }
  void RaceHighestScore(std::int32_t value);
  std::int32_t coinsCollectByRun() const { return _allCoinsCollectByRun; }
  void coinsCollectByRun(std::int32_t value);
  std::int32_t weeklyHighestScore() const { return _weeklyHighestScore; }
  void weeklyHighestScore(std::int32_t value);

  // Counters and selections (change: stored and dirty only when different).
  std::int32_t numberOfRuns() const { return _numberOfRuns; }
  void numberOfRuns(std::int32_t value);
  std::int32_t numberOfRunsSinceLastRate() const { return _numberOfRunsSinceLastRate; }
  void numberOfRunsSinceLastRate(std::int32_t value);
  std::int32_t amountOfCopperChestsOpened() const { return _amountOfCopperChestsOpened; }
  void amountOfCopperChestsOpened(std::int32_t value);
  std::int32_t amountOfSliverChestsOpened() const { return _amountOfSliverChestsOpened; }
  void amountOfSliverChestsOpened(std::int32_t value);
  std::int32_t amountOfGoldChestsOpened() const { return _amountOfGoldChestsOpened; }
  void amountOfGoldChestsOpened(std::int32_t value);
  std::int32_t SliverChestContainerCount() const { return _sliverChestContainerCount; }
  void SliverChestContainerCount(std::int32_t value);
  std::int32_t currentCharacter() const { return _currentCharacter; }
  void currentCharacter(std::int32_t value);
  Helmets::HelmType currentHelmet() const { return _currentHelmet; }
  void currentHelmet(Helmets::HelmType value);
  std::int32_t TimeOfEndless() const { return _timeOfEndless; }
  void TimeOfEndless(std::int32_t value);
  std::int32_t dieAdShowCount() const { return _dieAdShowCount; }
  void dieAdShowCount(std::int32_t value);
  std::int32_t removeAdShowCount() const { return _removeAdShowCount; }
  void removeAdShowCount(std::int32_t value);
  std::int32_t coinAbove1000Count() const { return _coinAbove1000Count; }
  void coinAbove1000Count(std::int32_t value);
  std::int32_t doubleAdShowCount() const { return _doubleAdShowCount; }
  void doubleAdShowCount(std::int32_t value);
  std::int32_t UpgradeCharacterAttributeCount() const { return _upgradeCharacterAttributeCount; }
  void UpgradeCharacterAttributeCount(std::int32_t value);
  std::int32_t ReviveCount() const { return _reviveCount; }
  void ReviveCount(std::int32_t value);
  std::int32_t highestMeters() const { return _highestMeters; }  // not saved
  void highestMeters(std::int32_t value);

  // Flags (change).
  bool isSaveMePopupEnabled() const { return _isSaveMePopupEnabled; }
  void isSaveMePopupEnabled(bool value);
  bool CanOpenNow() const { return _canOpenNow; }
  void CanOpenNow(bool value);
  bool tutorialCompleted() const { return _tutorialCompleted; }
  void tutorialCompleted(bool value);
  bool menuSliderShow() const { return _menuSliderShow; }
  void menuSliderShow(bool value);
  bool hasRated() const { return _hasRated; }
  void hasRated(bool value);
  bool hasRemoveAds() const { return _hasRemoveAds; }
  void hasRemoveAds(bool value);
  bool isFirstOpenDay() const { return _isFirstOpenKey; }
  void isFirstOpenDay(bool value);
  bool hasShownHelmetPopup() const { return _hasShownHelmetPopup; }
  void hasShownHelmetPopup(bool value);
  bool hasShownTaskPopup() const { return _hasShownTaskPopup; }
  void hasShownTaskPopup(bool value);
  bool hasShownPlayerMenuPopup() const { return _hasShownPlayerMenuPopup; }
  void hasShownPlayerMenuPopup(bool value);
  bool shouldShowHelmetPopup() const { return _shouldShowHelmetPopup; }
  void shouldShowHelmetPopup(bool value);
  bool shouldShowTaskPopup() const { return _shouldShowTaskPopup; }
  void shouldShowTaskPopup(bool value);
  bool shouldShowPlayerMenuPopup() const { return _shouldShownPlayerMenuPopup; }
  void shouldShowPlayerMenuPopup(bool value);
  // Also tell the badges.
  bool dailyLandingPayedOut() const { return _dailyLandingPayedOut; }
  void dailyLandingPayedOut(bool value);
  bool TopRunHasUp() const { return _topRunHadUp; }
  void TopRunHasUp(bool value);
  // Also raise OnPayAdPurchaseSuccessed.
  bool doubleCoinForever() const { return _doubleCoinForever; }
  void doubleCoinForever(bool value);
  bool HasBuySpecialPack() const { return _hasBuySpecialPack; }
  void HasBuySpecialPack(bool value);
  // Not saved and never dirty: what runs in the current run, and the daily-login popup's state.
  bool doubleScore() const { return _doubleScore; }
  void doubleScore(bool value);
  bool DoubleCoins() const { return _doubleCoins; }
  void DoubleCoins(bool value);
  bool hasShowDailyLandingPopup() const { return _hasShowDailyLandingPopup; }
  void hasShowDailyLandingPopup(bool value);
  bool shouldShowDailyLandingPopup() const { return _shouldShowDailyLandingPopup; }
  void shouldShowDailyLandingPopup(bool value);
  void TriggerOnScoreMultiplierChanged() { onScoreMultiplierChanged.Raise(); }
  // onSpawnedObjectChanged with "Coin" and the double-coins state.
  void TriggerOnDoubleCoinsChanged() { onSpawnedObjectChanged.Raise("Coin", _doubleCoins); }

  // Always stored and dirty.
  engine::DateTime firstInstallDate() const { return _firstInstallDate; }
  void firstInstallDate(engine::DateTime value);
  engine::DateTime lastShowRemoveAdDate() const { return _lastShowRemoveAdDate; }
  void lastShowRemoveAdDate(engine::DateTime value);
  engine::DateTime lastShowDoubleCoinAdDate() const { return _lastShowDoubleCoinAdDate; }
  void lastShowDoubleCoinAdDate(engine::DateTime value);
  engine::DateTime lastShowSpecialPackAdDate() const { return _lastShowSpecialPackAdDate; }
  void lastShowSpecialPackAdDate(engine::DateTime value);
  engine::DateTime lastShowUpgradeCharacterAttributeAdDate() const { return _lastShowUpgradeCharacterAttributeAdDate; }
  void lastShowUpgradeCharacterAttributeAdDate(engine::DateTime value);
  std::int32_t WatchvideoForCharacter() const { return _watchvideoForCharacter; }
  void WatchvideoForCharacter(std::int32_t value);
  // Free attribute videos left today: the first read on a new UTC date refills them to 2 (not
  // dirty; saved with the next change).
  std::int32_t attributeFreeViewCount();
  // The same answer without storing the refill.
  std::int32_t attributeFreeViewCount() const;
  void attributeFreeViewCount(std::int32_t value);
  const TopRunListAdapter& PendingTopRun() const { return _pendingTopRun; }
  void PendingTopRun(TopRunListAdapter value);
  const std::vector<CelebrationReward>& pendingRewards() const { return _pendingRewards; }
  void pendingRewards(std::vector<CelebrationReward> value);

  // Stored without marking dirty; a stored 0 reads as the current task set + 1 (and stays so).
  std::int32_t taskCompletedSum();
  void taskCompletedSum(std::int32_t value);

  // Characters and outfits: what the player paid, owns and chose. Characters outside the table
  // own nothing; payments towards them are refused.
  bool IsCharacterTypeUnlock(Characters::CharacterType character) const;
  std::int32_t GetCollectedAmount(Characters::CharacterType character) const;
  // Adds to the paid amount without bound (saturating); badge, dirty, OnSymbolCollected.
  void CollectCharacterPrice(Characters::CharacterType character, std::int32_t amount);
  // Not below 0; no event and no dirty mark.
  void DecreaseCollectedCharacterPrice(Characters::CharacterType character, std::int32_t amount);
  bool IsFragmentUseful(Characters::CharacterType character) const;
  // The price of every outfit still locked, whatever it is paid in; the chest roll reads it.
  int GetNeedFragmentsSum() const;
  bool IsThemeUnlockedForCharacter(Characters::CharacterType character, int index) const;
  // Appends a new outfit index (1 and up); badge, dirty, OnCharacterOutfitUnlocked.
  void UnlockCharacterTheme(Characters::CharacterType character, int index);
  void UnlockHelmet(Helmets::HelmType type);
  // The character badge: something locked costs strictly less than the player holds.
  bool CanUnlockCharacterOrCTheme() const;
  // 0 while no outfit is unlocked; otherwise the unlocked outfits plus the owned characters.
  int HasUnlockedNumForCharacters() const;

  // The current character's last chosen outfit.
  std::int32_t currentThemeIndex() const { return GetIndexForLastSelectedTheme(CurrentCharacterType()); }
  void currentThemeIndex(std::int32_t value) { SetLastSelectedTheme(CurrentCharacterType(), value); }
  // 0 when none is stored, the character has no outfits, or the stored one is beyond its list.
  std::int32_t GetIndexForLastSelectedTheme(Characters::CharacterType character) const;
  // Only outfits above 0 are stored; always dirty.
  void SetLastSelectedTheme(Characters::CharacterType character, std::int32_t index);

  // Task progress by slot: 0 to 2 the tasks of the current set, 3 to 22 the achievements.
  static constexpr int TaskSlotCount = 3;
  std::int32_t GetCurrentTaskProgress(int slot) const;
  // Badge and dirty; a slot the profile has no room for is refused (logged).
  void SetCurrentTaskProgress(int slot, std::int32_t progress);
  // Starts another set: nothing when it is the current one; raises onScoreMultiplierChanged.
  void InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress);
  bool IncreaseCurrentTaskProgress(int slot, std::int32_t target);
  bool GetCurrentAchievementAward(int index) const;
  void SetCurrentAchivementReward(int index, bool value);
  // Some achievement is complete and its reward still waits; the badge reads it.
  bool hasAchievementFinishedButNotAward() const;

  // Run completion, multipliers and the weekly best.
  // The current task set + 1, within 1 .. 30.
  std::int32_t rawMultiplier() const;
  // Plus 5 with the score booster, doubled with double score.
  std::int32_t scoreMultiplier() const;
  // The bookkeeping of an endless run that ended: run counts, the save-me offer, whether the
  // daily-login popup and the guide popups are due.
  void RunCompleted();
  // A score the server confirmed: raises the weekly best and lights the leaderboard badge.
  void SetWeeklyHighestScore(std::int32_t score);
  // The server's score for the player, which starts a new week at its value.
  void ResetWeeklyHighestScore(std::int32_t score);
  void BragCompleted() {}

  // Today's daily-login streak; on a day after the last claim the claim flag clears, and a
  // missed day sets the streak back to 0. Whole local calendar dates, year included.
  std::int32_t GetDailyLandingDaysInRow(bool& isToday);

  // Daily login: claims today's award through the free-reward popup; the streak advances when the
  // player collects it. A claim already collected today does nothing.
  void ReceiveDailyLandingPayout(std::function<void()> callback);
  // A broken or unstarted streak clears the open DailyQuestInRow tasks.
  void CheckIfWeShouldRemoveProgressForDailyQuestInRow();
  void InitDailyLanding() { dailyLandingPayedOut(false); }
  std::int32_t dailyLandingInRow() const { return _dailyLandingInRow; }
  // The local day of the year of the last claim (its year is kept beside it in the save).
  std::int32_t dailyLandingLastPayoutDayOfYear() const;
  // The first letter of the daily word not picked up yet; '\0' when all are.
  char GetNewDailyLetter() const;
  std::int32_t GetDailyWordDaysInARow(bool& mostRecentIsToday) const;

  // Character attributes: a tier per character and AttributeType (0 to 3); a higher tier makes
  // the matching power-up last longer.
  static AttributeType ConvertPropTypeToAttributeType(PropType kind);
  static PropType ConvertAttributeTypeToPropType(AttributeType attribute);
  // 0 when the character has no tier entry.
  std::int32_t GetTiersOfCurrentCharacter(Characters::CharacterType character, AttributeType attribute) const;
  std::int32_t GetTiersOfCurrentShowCharacter(AttributeType attribute) const;
  // No upper bound here (the buttons stop at the attribute's max); a character without a tier
  // entry is refused (logged). Dirty and OnCharacterAttributeTiersChanged.
  void IncreaseCurrentCharacterAttributeTier(Characters::CharacterType character, AttributeType attribute,
                                             std::int32_t amount);
  void IncreaseCurrentShowCharacterAttributeTier(AttributeType attribute, std::int32_t amount);
  // The developer panel's: no event, no dirty mark.
  void SetCurrentCharacterAttributeTier(Characters::CharacterType character, AttributeType attribute,
                                        std::int32_t value);
  // The table's max of the attribute, or none for a character or attribute the table lacks.
  static std::optional<std::int32_t> GetAttributeMaxTier(Characters::CharacterType character, AttributeType attribute);
  // Reports CharacterAttributeFull while every attribute stands at its max or above.
  void CheckIfCompleteAllAttributesOfACharacter(Characters::CharacterType character);
  // Once a day, free attribute raises for a rewarded video; this uses one (never below 0).
  void OnAttributeFreeViewFinished();

  // Upgrade tokens, by attribute; a balance never goes below 0.
  std::int32_t GetAttributeTokenAmount(AttributeType attribute) const;
  // A kind the profile does not hold is refused (logged). Dirty and OnAttributeTokensAmountChanged.
  void IncreaseAttributeTokensAmount(AttributeType attribute, std::int32_t amount);
  // False (logged, nothing taken) for more than is owned, a negative amount or an unknown kind.
  bool UseAttributeTokens(AttributeType attribute, std::int32_t amount);
  void SetAttributeTokenAmount(AttributeType attribute, std::int32_t amount);
  std::int32_t GetAttributeTokenAmountSum() const;

  // Consumables (hover-board uses, head starts, score boosters, stored silver chests): a kind
  // that is not consumable is refused (logged); silver chests stop at one more than the holder
  // takes. Dirty and onPowerupAmountChanged.
  static bool IsConsumable(PropType kind);
  // 0 for a kind that is not consumable.
  std::int32_t GetUpgradeAmount(PropType kind) const;
  void IncreaseUpgradeAmount(PropType kind, std::int32_t amount);
  // One use; false (logged, nothing changes) when none is owned.
  bool UseUpgrade(PropType kind);
  // No event, no dirty mark; only consumable kinds.
  void SetUpgradeAmount(PropType kind, std::int32_t number);
  // Whether the silver-chest holder takes another chest.
  bool HasRoomForSliverChest() const;
  float GetHelmCoolDown() const { return 5; }
  // The hover-board offer of the main menu: due at most once a UTC day while no board use is owned.
  bool CheckCanShowHelmetPopup() const;
  void HasShowHelmetPopup();

  // Power-up parameters from the upgrades table: the duration at the character's tier of the
  // matching attribute (tier 0 for other kinds); 0 for a kind without a row.
  float GetPowerupDuration(Characters::CharacterType character, PropType kind) const;
  float GetPowerupDuration(PropType kind) const { return GetPowerupDuration(CurrentCharacterType(), kind); }
  float GetPowerupSpeed(PropType kind) const;
  float GetPowerupLandSpeed(PropType kind) const;

  // Chest timers, UTC instants. A stored instant further ahead than its full wait means the
  // clock went back; it is pulled in to now plus the full wait, so no timer waits longer than that.
  // Silver: a stored chest waits its grade's hours, or opens at once for keys.
  void StartOpenSliverChest();
  engine::TimeSpan SliverWaitingTime();
  bool CanSliverOpenNow();
  void OpenSliverChest();
  void OpenSliverChestImmediately();
  engine::DateTime LastSliverOpenTime() const { return _lastOpenSliverTime; }
  void LastSliverOpenTime(engine::DateTime value) { Always(_lastOpenSliverTime, value); }
  engine::DateTime sliverChestOpenTime() const { return _sliverChestOpenTime; }
  // Copper: up to three openings by video per UTC day, an hour apart; after the third, the
  // grade's hours.
  bool CanOpenCopperChestWithFreeView();
  void OpenCopperChest();
  engine::TimeSpan CopperWaitingTime();
  engine::TimeSpan CoppeFreeViewWaitingTime() const { return _copperChestLastFreeViewTime - engine::WallClock::UtcNow(); }
  void InitCopperChestForANewDay();
  // The copper openings of today's UTC date (0 once a new date has begun).
  std::int32_t viewOfCopperChestOpendCountInDay() const;
  engine::DateTime copperChestOpenTime() const { return _copperChestOpenTime; }

  // Pending rewards: celebrations of origin NewHighScore stay behind all others.
  void AddPendingReward(const CelebrationReward& reward);
  // By Uid; forgets the last added reward when it is the one removed.
  void RemovePendingReward(const CelebrationReward& reward);
  bool HasPendingReward(std::int64_t uid) const;
  void AddSaveGemToUnlock() { amountOfKeys(SaturatingAdd(_amountOfKeys, 1)); }
  // Pays what a reward, a chest item or a free reward gives: coins, keys and fragments to the
  // currencies, upgrade tokens of `attributeTokenType`, consumables of `powerupType`; other kinds
  // and amounts below 1 pay nothing.
  void PayReward(CelebrationRewardType type, std::int32_t amount, PropType powerupType, AttributeType attributeTokenType);

  // Read-only.
  std::int32_t currentTaskSet() const { return _currentTaskSet; }
  const std::string& dailyWord() const { return _dailyWord; }
  std::int32_t dailyWordInRow() const { return _dailyWordInRow; }
  std::int32_t dailyWordLastPayoutDayOfYear() const { return _dailyWordLastPayoutDayOfYear; }
  IntMask dailyWordUnlockedMask() const { return _dailyWordUnlockedMask; }
  engine::TimeSpan dailyWordTimeLeft() const { return _dailyWordExpireTime - engine::WallClock::UtcNow(); }
  ::TopRunData& TopRunData() { return topRunData; }
  const ::TopRunData& TopRunData() const { return topRunData; }
  const std::optional<CelebrationReward>& lastAddedReward() const { return _lastAddedReward; }
  std::int32_t lastTaskCompleted() const { return _lastTaskCompleted; }

  // What the progression rules work on.
  const std::array<std::int32_t, AchievementCount>& achievementProgress() const { return _achievementProgress; }
  const std::array<bool, AchievementCount>& achievementReward() const { return _achievementReward; }
  const std::vector<std::int32_t>& collectedCharacterPrice() const { return _collectedCharacterPrice; }
  const std::optional<std::vector<std::int32_t>>& currentTaskProgress() const { return _currentTaskProgress; }
  const CharacterArrays& characterAttributeTiers() const { return _characterAttributeTiers; }
  const CharacterArrays& characterThemesUnlocked() const { return _characterThemesUnlocked; }
  const OrderedDictionary<Helmets::HelmType, bool>& helmetUnlockStatus() const { return _helmetUnlockStatus; }
  const OrderedDictionary<Characters::CharacterType, std::int32_t>& lastSelectedThemes() const {
    return _lastSelectedThemes;
  }
  const UpgradeAmounts& upgradeAmounts() const { return _upgradeAmounts; }
  const TokenAmounts& attributeTokenTypeAmounts() const { return _attributeTokenTypeAmounts; }

  engine::Event<> onCoinsChanged;
  engine::Event<> onKeysChanged;
  engine::Event<> onFragmentsChanged;
  engine::Event<> onScoreMultiplierChanged;
  engine::Event<std::string_view, bool> onSpawnedObjectChanged;
  engine::Event<Characters::CharacterType> OnCharacterOutfitUnlocked;
  engine::Event<Characters::CharacterType> OnSymbolCollected;
  engine::Event<Helmets::HelmType> OnHelmUnlocked;
  engine::Event<TaskTarget> OnTrophyUnlocked;
  engine::Event<> OnPickedUpLetter;
  engine::Event<> OnDailyWordInRowChanged;
  engine::Event<> onPowerupAmountChanged;
  engine::Event<AttributeType> OnAttributeTokensAmountChanged;
  engine::Event<Characters::CharacterType, AttributeType> OnCharacterAttributeTiersChanged;
  engine::Event<> OnOpenChestEvent;
  engine::Event<> OnPayAdPurchaseSuccessed;
  // A menu badge's data changed; the badge observer recomputes that badge.
  engine::Event<NotificationsObserver::NotificationType> onNotificationDataChanged;

 private:
  struct Snapshot;

  GameDataInfo();
  static std::string Salt();
  // Reads a verified payload completely, without touching the profile; throws when it does not read.
  // `keysRead`, when given, receives the key dictionary as soon as it has read.
  static Snapshot ReadPayload(std::span<const std::uint8_t> payload, std::optional<KeyDictionary>* keysRead = nullptr);
  // The leaderboard rows and record of a key dictionary.
  void LoadTopRun(const KeyDictionary& d);
  // Sets the values of a payload that read, in the load's order.
  void Apply(Snapshot&& snapshot);
  void WriteKey(KeyDictionary& dict, Key key) const;
  Characters::CharacterType CurrentCharacterType() const {
    return static_cast<Characters::CharacterType>(_currentCharacter);
  }
  // The ownership rules read the profile through this view.
  CharacterOwnership Ownership() const;
  // The setter rules; each returns whether it stored.
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    _dirty = true;
    return true;
  }
  template <class T>
  void Always(T& field, T value) {
    field = std::move(value);
    _dirty = true;
  }
  void Clamp(std::int32_t& field, std::int32_t value, engine::Event<>& changed);
  void ChangeThenTell(bool& field, bool value, const std::function<void()>& tell);
  void Raise(std::int32_t& field, std::int32_t value);
  void Lower(std::int32_t& field, std::int32_t value);
  std::vector<std::int32_t>* FindTiers(Characters::CharacterType character);
  // The count on a new UTC date starts again.
  bool IsNewCopperDay() const;
  // Pays a daily chest award: a silver one into the holder while it has room, else opened at once.
  void GrantDailyChest(Chest::Type type, std::int32_t amount);
  bool IsNewFreeViewDay() const;

  std::array<std::int32_t, AchievementCount> _achievementProgress{};
  std::array<bool, AchievementCount> _achievementReward{};
  std::int32_t _amountOfCopperChestsOpened = 0;
  std::int32_t _amountOfSliverChestsOpened = 0;
  std::int32_t _amountOfGoldChestsOpened = 0;
  std::int32_t _sliverChestContainerCount = 3;
  engine::DateTime _sliverChestOpenTime;
  engine::DateTime _lastOpenSliverTime;
  engine::DateTime _copperChestOpenTime;
  engine::DateTime _copperChestLastFreeViewTime;
  bool _canOpenNow = true;
  std::int32_t _viewOfCopperChestOpendCountInDay = 0;
  std::int32_t _timeOfEndless = 0;
  CharacterArrays _characterThemesUnlocked;
  CharacterArrays _characterAttributeTiers;
  OrderedDictionary<Helmets::HelmType, bool> _helmetUnlockStatus;
  OrderedDictionary<Characters::CharacterType, std::int32_t> _lastSelectedThemes;
  std::vector<std::int32_t> _collectedCharacterPrice;
  UpgradeAmounts _upgradeAmounts;
  TopRunListAdapter _pendingTopRun;
  std::int32_t _currentCharacter = 0;
  Helmets::HelmType _currentHelmet = Helmets::HelmType::normal;
  std::optional<std::vector<std::int32_t>> _currentTaskProgress;
  std::int32_t _currentTaskSet = -1;
  std::string _dailyWord;
  engine::DateTime _dailyWordExpireTime;
  std::int32_t _dailyWordInRow = 0;
  std::int32_t _dailyWordLastPayoutDayOfYear = 0;
  bool _dailyWordPayedOut = false;
  IntMask _dailyWordUnlockedMask;
  std::int32_t _dailyLandingInRow = 0;
  std::int32_t _dailyLandingLastPayoutDayOfYear = 0;
  bool _dailyLandingPayedOut = false;
  engine::DateTime _firstInstallDate;
  engine::DateTime _lastShowRemoveAdDate;
  engine::DateTime _lastShowDoubleCoinAdDate;
  engine::DateTime _lastShowUpgradeCharacterAttributeAdDate;
  engine::DateTime _lastShowSpecialPackAdDate;
  std::int32_t _attributeFreeViewCount = 2;
  engine::DateTime _lastAttributerFreeViewDate;
  engine::DateTime _lastShowHelmetPopupDate;
  bool _isFirstOpenKey = false;
  bool _hasShownHelmetPopup = false;
  bool _hasShownTaskPopup = false;
  bool _shouldShowHelmetPopup = false;
  bool _shouldShowTaskPopup = false;
  bool _hasShownPlayerMenuPopup = false;
  bool _isSaveMePopupEnabled = false;
  bool _shouldShownPlayerMenuPopup = false;
  bool _shouldShowDailyLandingPopup = false;
  bool _hasShowDailyLandingPopup = false;
  bool _tutorialCompleted = false;
  bool _doubleCoinForever = false;
  bool _hasRemoveAds = false;
  bool _menuSliderShow = true;
  std::int32_t _dieAdShowCount = 0;
  std::int32_t _removeAdShowCount = 0;
  std::int32_t _coinAbove1000Count = 0;
  std::int32_t _doubleAdShowCount = 0;
  std::int32_t _upgradeCharacterAttributeCount = 0;
  std::int32_t _reviveCount = 0;
  bool _hasBuySpecialPack = false;
  std::int32_t _raceHighestScore = 100000;
  std::int32_t _highestScore = 0;
  std::int32_t _lastTaskCompleted = -1;
  std::int32_t _taskCompletedSum = 0;
  std::int32_t _numberOfRuns = 0;
  std::int32_t _numberOfRunsSinceLastRate = 0;
  bool _hasRated = false;
  std::int32_t _watchvideoForCharacter = 0;
  std::int32_t _weeklyHighestScore = 0;
  std::vector<CelebrationReward> _pendingRewards;
  ::TopRunData topRunData;
  std::int32_t _allCoinsCollectByRun = 0;
  std::int32_t _amountOfCoins = 0;
  std::int32_t _amountOfKeys = 5;
  std::int32_t _amountOfFragments = 0;
  TokenAmounts _attributeTokenTypeAmounts;
  bool _topRunHadUp = false;
  bool _dirty = false;
  std::string _saveError;
  bool _doubleScore = false;
  bool _doubleCoins = false;
  std::int32_t _highestMeters = 0;
  std::optional<CelebrationReward> _lastAddedReward;
  std::int32_t _numberOfRunsSinceLastGuide = 0;
  // The local date (as the claim stamp) whose daily claim was reported to the task engine: reopening the
  // claim before collecting it reports nothing more.
  std::int32_t _dailyClaimReportedDay = 0;
  // A save asked for while a load runs waits for the load to finish, so no half-loaded profile
  // ever reaches the disk.
  bool _loading = false;
  bool _saveWaiting = false;

  static std::unique_ptr<GameDataInfo> _instance;
  static GameDataInfo* _underConstruction;
};
