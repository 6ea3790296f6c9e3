// Profile tests: the payload round trip between launches, the key list and order, the new
// profile, and how a load treats missing, odd and damaged values.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "profile/GameDataInfo.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Key = GameDataInfo::Key;
using Type = Characters::CharacterType;

// Each test drives the profile through its stored form: it writes a payload built from key texts,
// upgrade counts and token counts, relaunches with Restart, and reads the result back through
// Profile(). The rich profile is the usual starting point, so a test changes only the keys it is
// about and uses the others, such as 1234 coins, as proof that the rest still loaded. The dirty
// flag shows whether a load left something to save, and a log capture shows which fallback was
// taken. A payload has to be on disk before Restart, and a log capture has to exist before the
// load it is meant to watch.
class GameDataInfoTest : public profiletest::ProfileTest {
 protected:
  // Stores the rich profile with some keys changed or left out, then launches again.
  void LaunchWith(const std::vector<std::pair<Key, std::optional<std::string>>>& changes,
                  const Counts& upgrades = profiletest::RichUpgrades(),
                  const Counts& tokens = profiletest::RichTokens()) {
    // Every call starts again from the full rich key set, so changes from an earlier LaunchWith in
    // the same test do not add up.
    GameDataInfo::KeyDictionary keys = profiletest::RichKeys();
    for (const auto& [key, text] : changes) {
      if (text) {
        keys.Set(key, *text);
      } else {
        // An empty optional takes the key out of the payload altogether, which is a different case
        // from storing an odd text under it.
        keys.Remove(key);
      }
    }
    // The payload is stored before the restart because the next load reads what is on disk at that
    // moment.
    StorePayload(Payload(keys, upgrades, tokens));
    Restart();
  }
};

// Keeps the dictionary's own iteration order, so comparing the result checks the order of the keys
// as well as which ones are present.
std::vector<Key> KeysOf(const GameDataInfo::KeyDictionary& dict) {
  std::vector<Key> keys;
  for (const auto& entry : dict) keys.push_back(entry.first);
  return keys;
}

TEST_F(GameDataInfoTest, TheKeyListHasItsSeventyNineNamesInPositionOrder) {
  // A key's number is its position in the name list. The spot checks at 0, 27, 46, 64 and 78 would
  // show a name inserted or removed in between, since that shifts the names behind it.
  const auto& names = GameDataInfo::KeyNames();
  ASSERT_EQ(names.Count(), static_cast<std::size_t>(GameDataInfo::KeyCount));
  EXPECT_EQ(names.NameOf(Key::AmountOfCoins), "AmountOfCoins");
  EXPECT_EQ(names.NameOf(static_cast<Key>(27)), "TopRunData");
  EXPECT_EQ(names.NameOf(static_cast<Key>(46)), "CurrentHoverboard");
  EXPECT_EQ(names.NameOf(static_cast<Key>(64)), "IsSaveMePopupEnabled");
  EXPECT_EQ(names.NameOf(static_cast<Key>(78)), "WatchvideoForCharacter");
  // Walks 0 to KeyCount - 1, so a number left without a name is reported with its position.
  for (int number = 0; number < GameDataInfo::KeyCount; ++number) {
    EXPECT_FALSE(names.NameOf(static_cast<Key>(number)).empty()) << number;
  }
}

TEST_F(GameDataInfoTest, ThePayloadWritesExactlyTheKeyListInItsOrder) {
  GameDataInfo& profile = Profile();
  const std::vector<Key> order(GameDataInfo::SaveOrder().begin(), GameDataInfo::SaveOrder().end());
  // 75 of the 79 named keys are written: numbers 28, 47, 56 and 57 have names but no place in the
  // save order. Stopping here on another size also keeps the loop below from indexing past the 75
  // expected numbers.
  ASSERT_EQ(order.size(), 75u);
  const std::vector<int> numbers = {0,  1,  2,  3,  75, 4,  5,  6,  7,  8,  9,  10, 11, 14, 50, 49, 44, 60, 51,
                                    52, 53, 54, 55, 15, 16, 17, 18, 19, 22, 25, 21, 24, 23, 20, 26, 27, 34, 35,
                                    36, 39, 40, 41, 38, 37, 12, 13, 29, 30, 31, 32, 42, 43, 33, 45, 46, 48, 58,
                                    59, 61, 62, 63, 64, 78, 67, 65, 66, 68, 69, 70, 71, 72, 73, 74, 76, 77};
  // The save order is not the numeric order. For example, i = 4 expects key 75, which is written
  // between keys 3 and 4.
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(static_cast<int>(order[i]), numbers[i]) << i;

  // No task set yet: the task progress is not written.
  std::vector<Key> withoutProgress = order;
  // A new profile has task set -1, so its dictionary holds the save order less this one key, 74
  // keys in all.
  std::erase(withoutProgress, Key::CurrentMissionSetProgress);
  EXPECT_EQ(KeysOf(profile.BuildKeyDictionary()), withoutProgress);

  // The rich profile has a task set, so here the progress key is written too and the full order
  // appears.
  LaunchWith({});
  EXPECT_EQ(KeysOf(Profile().BuildKeyDictionary()), order);
}

// The strongest check of load and save together: a profile with a non-default value under every
// key survives two launches byte for byte.
TEST_F(GameDataInfoTest, EveryKeySurvivesASaveAndALoadInAFreshRuntime) {
  const std::vector<std::uint8_t> stored =
      Payload(profiletest::RichKeys(), profiletest::RichUpgrades(), profiletest::RichTokens());
  StorePayload(stored);
  Restart();
  // A load that reads everything leaves nothing to save, so it must not set the dirty flag.
  EXPECT_FALSE(Profile().dirty());
  EXPECT_EQ(Profile().BuildKeyDictionary(), profiletest::RichKeys());
  // The dictionary covers only the key texts. Comparing the payload bytes also covers the upgrade
  // and token counts and the layout around them.
  EXPECT_EQ(Profile().BuildPayload(), stored);

  // The second round starts from a file the profile wrote itself, while the first started from one
  // the fixture built. Both must give the same bytes.
  Profile().Save();
  Restart();
  EXPECT_EQ(Profile().BuildKeyDictionary(), profiletest::RichKeys());
  EXPECT_EQ(Profile().BuildPayload(), stored);

  // And the values behind the texts.
  const GameDataInfo& p = Profile();
  EXPECT_EQ(p.amountOfCoins(), 1234);
  EXPECT_EQ(p.amountOfKeys(), 42);
  EXPECT_EQ(p.RaceHighestScore(), 4321);
  EXPECT_EQ(p.currentHelmet(), Helmets::HelmType::miami);
  // The mask uses the sign bit: -2147483611 is -2147483648 + 37, so bits 0, 2, 5 and 31 are set. A
  // reader that refused or clamped negative numbers would lose the whole mask.
  EXPECT_EQ(p.dailyWordUnlockedMask().mask, -2147483611);
  EXPECT_EQ(p.firstInstallDate(), engine::DateTime(2023, 1, 2, 3, 4, 5));
  EXPECT_EQ(p.currentTaskProgress(), (std::vector<std::int32_t>{3, 0, 12}));
  // A negative entry in this array loads as it stands, unlike a negative coin amount, which loads
  // as 0.
  EXPECT_EQ(p.collectedCharacterPrice()[4], -3);
  EXPECT_EQ(p.achievementProgress()[19], 20);
  EXPECT_TRUE(p.achievementReward()[19]);
  EXPECT_EQ(*p.characterAttributeTiers().Find(Type::pelsa), (std::vector<std::int32_t>{3, 3, 3, 3}));
  EXPECT_EQ(*p.lastSelectedThemes().Find(Type::vunto), 2);
  EXPECT_EQ(*p.helmetUnlockStatus().Find(Helmets::HelmType::rome), true);
  EXPECT_EQ(p.PendingTopRun().GetCount(), 3);
  EXPECT_EQ(p.PendingTopRun().GetItem(1).playerName, "Alice");
  EXPECT_EQ(p.TopRunData().country, "DE");
  ASSERT_EQ(p.pendingRewards().size(), 2u);
  EXPECT_EQ(p.pendingRewards()[1].score, 98765);
  EXPECT_EQ(*p.upgradeAmounts().Find(PropType::flypack), 4);
  EXPECT_EQ(*p.attributeTokenTypeAmounts().Find(AttributeType::FP), 4);
}

TEST_F(GameDataInfoTest, TheBuiltInSaltIsTheDefaultAndAnotherSaltDoesNotVerify) {
  salt.clear();
  Restart();
  Profile().amountOfCoins(77);
  Profile().Save();
  Restart();
  EXPECT_EQ(Profile().amountOfCoins(), 77);

  // The file on disk was written under the previous salt, so no copy verifies any more. The load
  // then ends in a new profile, with 0 coins instead of 77 and the dirty flag set.
  salt = "a different salt";
  engine::LogCapture log;
  log.Silence();
  Restart();
  EXPECT_EQ(Profile().amountOfCoins(), 0);
  EXPECT_TRUE(Profile().dirty());
  EXPECT_TRUE(log.Contains("no save copy could be read", engine::LogLevel::Error));
  // The salt must not appear in any message, including the ones that report the failed load.
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("a different salt"), std::string::npos) << entry.message;
  }
}

TEST_F(GameDataInfoTest, AFirstLaunchGivesTheNewProfileAndSaysNothing) {
  engine::LogCapture log;
  log.Silence();
  const GameDataInfo& p = Profile();
  // Finding no save at all is the normal first launch, so unlike a save that cannot be read it
  // must not log anything.
  EXPECT_TRUE(log.Entries().empty());
  // The new profile exists only in memory, so it counts as unsaved from the start.
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.amountOfCoins(), 0);
  EXPECT_EQ(p.amountOfKeys(), 5);
  EXPECT_EQ(p.amountOfFragments(), 0);
  // The setter of this value only accepts lower numbers, so a new profile has to start high for a
  // first result to be taken.
  EXPECT_EQ(p.RaceHighestScore(), 100000);
  EXPECT_EQ(p.SliverChestContainerCount(), 3);
  EXPECT_EQ(p.currentHelmet(), Helmets::HelmType::normal);
  // -1 stands for no task set, and the progress is then an empty optional, not an empty list.
  EXPECT_EQ(p.currentTaskSet(), -1);
  EXPECT_FALSE(p.currentTaskProgress());
  EXPECT_TRUE(p.menuSliderShow());
  EXPECT_TRUE(p.CanOpenNow());
  EXPECT_FALSE(p.isFirstOpenDay());
  EXPECT_EQ(p.attributeFreeViewCount(), 2);
  EXPECT_EQ(p.firstInstallDate(), engine::DateTime::MinValue());
  EXPECT_EQ(p.lastShowRemoveAdDate(), profiletest::kNow.Date());
  EXPECT_EQ(p.collectedCharacterPrice(), std::vector<std::int32_t>(9, 0));

  const std::vector<std::pair<PropType, std::int32_t>> upgrades(p.upgradeAmounts().begin(), p.upgradeAmounts().end());
  // The pairs are compared as a list, so the order of the four starting kinds counts too. Other
  // kinds, such as flypack, have no entry yet.
  EXPECT_EQ(
      upgrades,
      (std::vector<std::pair<PropType, std::int32_t>>{
          {PropType::helmet, 3}, {PropType::headsprint, 0}, {PropType::sliverChest, 0}, {PropType::scorebooster, 0}}));
  ASSERT_EQ(p.characterAttributeTiers().Count(), 9u);
  for (const auto& [type, tiers] : p.characterAttributeTiers()) {
    const int number = static_cast<int>(type);
    // The starting tiers follow from the character's number. Number 4, for example, gives 4 % 3, 5
    // % 3, 6 % 3 and 7 % 3, which is {1, 2, 0, 1}.
    EXPECT_EQ(tiers, (std::vector<std::int32_t>{number % 3, (number + 1) % 3, (number + 2) % 3, (number + 3) % 3}));
  }
  // The digits differ from profile to profile, so only the shape of the name can be checked.
  EXPECT_TRUE(std::regex_match(p.TopRunData().playerName, std::regex("Player[0-9]{6}")));
}

TEST_F(GameDataInfoTest, ANewProfileStartsWithoutTokensEvenAfterALoadedOne) {
  LaunchWith({});
  ASSERT_EQ(*Profile().attributeTokenTypeAmounts().Find(AttributeType::DC), 3);
  // InitNew runs on an object that already holds loaded counts, so it has to reset them itself and
  // cannot rely on starting from empty tables.
  Profile().InitNew();
  for (const auto& [kind, amount] : Profile().attributeTokenTypeAmounts()) EXPECT_EQ(amount, 0);
  EXPECT_EQ(Profile().attributeTokenTypeAmounts().Count(), 4u);
  // The consumables keep their kinds, all empty but the three hover boards.
  EXPECT_EQ(*Profile().upgradeAmounts().Find(PropType::flypack), 0);
  EXPECT_EQ(*Profile().upgradeAmounts().Find(PropType::helmet), 3);
  EXPECT_TRUE(Profile().dirty());
}

TEST_F(GameDataInfoTest, LoadingFillsTheFixedArraysFromTheFrontAndDropsTheSurplus) {
  LaunchWith({{Key::CollectedCharacterTokens, "1,2,3,4,5,6,7,8,9,10,11,12"}, {Key::AchievementProgress, "5,6"}});
  // There are nine slots, so 10, 11 and 12 are dropped without failing the load.
  EXPECT_EQ(Profile().collectedCharacterPrice(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Profile().achievementProgress()[1], 6);
  // "5,6" fills slots 0 and 1, and the slots behind them stay at 0.
  EXPECT_EQ(Profile().achievementProgress()[2], 0);

  LaunchWith({{Key::AchievementProgress, std::nullopt}, {Key::CollectedCharacterTokens, "4"}});
  EXPECT_EQ(Profile().achievementProgress()[0], 0);
  EXPECT_TRUE(Profile().achievementReward()[0]);  // the flags load without the progress
  EXPECT_EQ(Profile().collectedCharacterPrice(), (std::vector<std::int32_t>{4, 0, 0, 0, 0, 0, 0, 0, 0}));

  LaunchWith({{Key::AchievementReward, std::nullopt}});
  // The two achievement arrays load independently: without the reward key the progress keeps its
  // stored 1 and the flags stay false.
  EXPECT_EQ(Profile().achievementProgress()[0], 1);
  EXPECT_FALSE(Profile().achievementReward()[0]);
}

TEST_F(GameDataInfoTest, OddValuesFallBackValueByValue) {
  LaunchWith({{Key::AmountOfCoins, "-5"},
              {Key::HighestScore, "12x"},
              {Key::CurrentHoverboard, "surfboard"},
              {Key::FirstInstallDate, "yesterday"},
              {Key::IsSaveMePopupEnabled, std::nullopt},
              {Key::UnlockedHoverboardTypes, "normal,maybe,miami,True"},
              {Key::RaceHighestScore, std::nullopt}});
  const GameDataInfo& p = Profile();
  EXPECT_EQ(p.amountOfCoins(), 0);
  // "12x" gives 0 and not 12: a number text counts as a whole or not at all.
  EXPECT_EQ(p.highestScore(), 0);
  EXPECT_EQ(p.currentHelmet(), Helmets::HelmType::normal);
  EXPECT_EQ(p.firstInstallDate(), engine::DateTime::MinValue());
  EXPECT_TRUE(p.isSaveMePopupEnabled());  // follows TutorialCompleted
  // The list is read in pairs of name and flag. "normal,maybe" has no valid flag and is dropped,
  // while "miami,True" is kept, so one bad pair does not shift the reading of the next.
  EXPECT_EQ(p.helmetUnlockStatus().Count(), 1u);
  // A missing key leaves the new profile's value. A 0 here would do harm, because the setter only
  // lowers and no later positive score could replace it.
  EXPECT_EQ(p.RaceHighestScore(), 100000);
  EXPECT_EQ(p.amountOfKeys(), 42);  // the rest loaded
  // Replacing odd values during a load does not mark the profile, so the fallbacks alone cause no
  // save.
  EXPECT_FALSE(p.dirty());
}

TEST_F(GameDataInfoTest, NamesTheGameDoesNotKnowAreSkippedAndTheRestLoads) {
  Pairs keys;
  // The keys are turned into plain name and text pairs because a KeyDictionary takes only Key
  // values and could not hold an unknown name.
  for (const auto& [key, text] : profiletest::RichKeys()) keys.emplace_back(GameDataInfo::KeyNames().NameOf(key), text);
  keys.emplace_back("NoSuchKey", "1");
  keys.emplace_back("amountofcoins", "999999");  // names are exact
  StorePayload(RawPayload(keys, {{"rocket", 9}, {"helmet", 7}, {"FLYPACK", 2}}, {{"XP", 5}, {"dm", 6}}));
  Restart();
  EXPECT_EQ(Profile().amountOfCoins(), 1234);
  EXPECT_EQ(*Profile().upgradeAmounts().Find(PropType::helmet), 7);
  // "FLYPACK" and "dm" are accepted although their case differs, while the key name
  // "amountofcoins" is not. Upgrade and token names ignore case, key names do not.
  EXPECT_EQ(*Profile().upgradeAmounts().Find(PropType::flypack), 2);
  // The four starting kinds plus flypack make 5. "rocket" adds no entry, and kinds the payload
  // leaves out keep theirs.
  EXPECT_EQ(Profile().upgradeAmounts().Count(), 5u);
  EXPECT_EQ(*Profile().attributeTokenTypeAmounts().Find(AttributeType::DM), 6);
  EXPECT_EQ(Profile().attributeTokenTypeAmounts().Count(), 4u);
}

TEST_F(GameDataInfoTest, LeaderboardTextsThatDoNotReadCostOnlyThemselves) {
  // Rows end at ';' and fields at ','. "broken,row" has too few fields, the comma in "Al,ice"
  // gives its row one too many, and the final ';' opens an empty fifth row.
  LaunchWith({{Key::PendingTopRunList, "Me,-1,500,DE;broken,row;Al,ice,1,9000,US;Bob,2,8000,FR;"},
              {Key::TopRunData, "{\"playerName\": 12"}});
  const GameDataInfo& p = Profile();
  // Each damaged row keeps its place as an empty one, so the player's own row stays row 0.
  ASSERT_EQ(p.PendingTopRun().GetCount(), 5);
  EXPECT_EQ(p.PendingTopRun().GetItem(0).playerName, "Me");
  EXPECT_EQ(p.PendingTopRun().GetItem(1), PlayerInfo{});
  EXPECT_EQ(p.PendingTopRun().GetItem(2), PlayerInfo{});
  EXPECT_EQ(p.PendingTopRun().GetItem(3).playerName, "Bob");
  EXPECT_EQ(p.PendingTopRun().GetItem(4), PlayerInfo{});
  EXPECT_TRUE(std::regex_match(p.TopRunData().playerName, std::regex("Player[0-9]{6}")));
  // The record's JSON is cut off before its closing brace, so the whole record falls back to a
  // default one and not just the field that was hit.
  EXPECT_EQ(p.TopRunData().country, "NOTSET");
  EXPECT_EQ(p.amountOfCoins(), 1234);

  std::string rewards = *profiletest::RichKeys().Find(Key::PendingRewards);
  // 11 is the length of ",highscore,". Only the last match is changed, and replace throws if the
  // fixture's text no longer contains one.
  rewards.replace(rewards.rfind(",highscore,"), 11, ",jackpot,");
  LaunchWith({{Key::PendingRewards, rewards}});
  // One unknown reward kind empties the whole list, so the intact reward is gone as well. The
  // leaderboard rows above are dropped one by one instead.
  EXPECT_TRUE(Profile().pendingRewards().empty());
  EXPECT_EQ(Profile().amountOfCoins(), 1234);
}

TEST_F(GameDataInfoTest, ACopyThatVerifiesButDoesNotReadFallsBackToTheOlderCopy) {
  StorePayload(Payload(profiletest::RichKeys()));
  GameDataInfo::KeyDictionary damaged = profiletest::RichKeys();
  // A bad entry in this number list fails the whole copy, whereas a bad single value such as "12x"
  // only falls back by itself.
  damaged.Set(Key::AchievementProgress, "1,2,x");
  // The coins tell the copies apart: 5 would mean that the damaged copy was used, or that part of
  // it stayed behind after it failed.
  damaged.Set(Key::AmountOfCoins, "5");
  StorePayload(Payload(damaged));
  engine::LogCapture log;
  log.Silence();
  Restart();
  EXPECT_EQ(Profile().amountOfCoins(), 1234);
  EXPECT_FALSE(Profile().dirty());
  EXPECT_TRUE(log.Contains("verifies but does not read", engine::LogLevel::Warning));
}

TEST_F(GameDataInfoTest, WhenNoCopyReadsTheNewProfileKeepsTheLeaderboardRecordReadFromTheFile) {
  // Both copies of the newest save verify and get as far as their leaderboard texts, then fail.
  GameDataInfo::KeyDictionary newest = profiletest::RichKeys();
  newest.Set(Key::AchievementReward, "True,maybe");
  StorePayload(Payload(newest, profiletest::RichUpgrades(), profiletest::RichTokens()));
  engine::LogCapture log;
  log.Silence();
  int lookups = 0;
  TopRunData::countryLookup = [&](TopRunData&) { ++lookups; };
  Restart();
  TopRunData::countryLookup = nullptr;

  GameDataInfo& p = Profile();
  // Coins and keys come from the new profile, not from the copy that failed, which held 1234 and
  // 42. Only the leaderboard data crosses over.
  EXPECT_EQ(p.amountOfCoins(), 0);  // a new profile ...
  EXPECT_EQ(p.amountOfKeys(), 5);
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.TopRunData().playerName, "Runner");  // ... with the player's name, country and medals
  EXPECT_EQ(p.TopRunData().Country(), "DE");
  EXPECT_EQ(p.TopRunData().weekstring, "202410");
  EXPECT_EQ(p.TopRunData().hasGoldMedal, 1);
  EXPECT_EQ(p.TopRunData().hasSliverMedal, 2);
  EXPECT_EQ(p.TopRunData().hasBronzeMedal, 3);
  ASSERT_EQ(p.PendingTopRun().GetCount(), 3);
  EXPECT_EQ(p.PendingTopRun().GetItem(1).playerName, "Alice");
  EXPECT_EQ(lookups, 0);  // the country is known
  EXPECT_TRUE(log.Contains("keeps the leaderboard record", engine::LogLevel::Warning));

  // Saved over, the next launch reads the kept record back.
  p.Save();
  Restart();
  EXPECT_EQ(Profile().TopRunData().playerName, "Runner");
  EXPECT_EQ(Profile().TopRunData().hasBronzeMedal, 3);
  EXPECT_FALSE(Profile().dirty());
}

TEST_F(GameDataInfoTest, ACopyThatCannotGiveItsKeysLeavesTheNewProfilesOwnRecord) {
  engine::LogCapture log;
  log.Silence();
  // Writes the record straight into slot 0. The write has to be asserted, because with no file at
  // all the launch would also give a new profile and the checks below would pass without testing
  // anything.
  ASSERT_TRUE(engine::Storage::WriteAll(Slot(0), Record(std::vector<std::uint8_t>(12, 0xFF))));
  Restart();
  EXPECT_TRUE(std::regex_match(Profile().TopRunData().playerName, std::regex("Player[0-9]{6}")));
  EXPECT_EQ(Profile().TopRunData().Country(), "NOTSET");
  EXPECT_EQ(Profile().PendingTopRun().GetCount(), 0);
  // This copy fails before any leaderboard text is read, so there is no record to keep and the
  // message must not claim one.
  EXPECT_FALSE(log.Contains("keeps the leaderboard record", engine::LogLevel::Warning));
}

TEST_F(GameDataInfoTest, TheProfileAskedForDuringItsOwnLoadIsTheOneBeingLoaded) {
  // A country of "NOTSET" is what makes the load call countryLookup, and that gives the test a
  // point inside the load.
  LaunchWith({{Key::TopRunData, "{\"country\":\"NOTSET\"}"}});
  GameDataInfo* seen = nullptr;
  // -1 is no valid coin amount, so a lookup that never ran cannot pass for one that saw the loaded
  // coins.
  int coinsSeen = -1;
  TopRunData::countryLookup = [&](TopRunData& record) {
    seen = &GameDataInfo::Instance();
    coinsSeen = seen->amountOfCoins();
    record.Country("NL");
    GameDataInfo::Instance().TopRunDataHasChanged();
  };
  engine::LogCapture log;
  log.Silence();
  Restart();
  GameDataInfo& profile = Profile();
  // The hook is static and captures locals of this test by reference, so it has to be cleared
  // before the test returns.
  TopRunData::countryLookup = nullptr;

  // Asking for the instance from inside the load must give the same object. Its coins are already
  // read at that point, so the lookup sees 1234.
  EXPECT_EQ(seen, &profile);
  EXPECT_EQ(coinsSeen, 1234);
  EXPECT_TRUE(log.Contains("asked for while it loads", engine::LogLevel::Warning));
  EXPECT_FALSE(profile.dirty());
  Restart();
  // The test never calls Save, yet the country set during the load is read back, and the 42 keys
  // show that the file holds the whole profile.
  EXPECT_EQ(Profile().TopRunData().country, "NL");
  EXPECT_EQ(Profile().amountOfKeys(), 42);
}

TEST_F(GameDataInfoTest, ASaveAskedForDuringALoadWaitsForTheWholeProfile) {
  LaunchWith({});
  GameDataInfo& profile = Profile();
  const auto filesBefore = Vornu::Common::FileUtil::GetFilesForPath(SavePath(), false);
  const engine::DateTime newestBefore = *engine::Storage::LastWriteTimeUtc(filesBefore.front());
  int saves = 0;
  profile.onCoinsChanged.Add([&] {
    ++saves;
    profile.Save();
  });
  // Load is called on the live object because the handler is attached to it. Reading the coins
  // raises the event, so Save is called in the middle of the load.
  profile.Load();
  EXPECT_EQ(saves, 1);
  // Nothing reached the disk half-loaded; the wish to save stands.
  EXPECT_EQ(*engine::Storage::LastWriteTimeUtc(filesBefore.front()), newestBefore);
  // The file time would show an overwritten copy and the file count a newly added one, so both are
  // checked.
  EXPECT_EQ(Vornu::Common::FileUtil::GetFilesForPath(SavePath(), false).size(), filesBefore.size());
  EXPECT_TRUE(profile.dirty());
  profile.SaveIfDirty();
  Restart();
  EXPECT_EQ(Profile().BuildKeyDictionary(), profiletest::RichKeys());
}

TEST_F(GameDataInfoTest, AFailedSaveIsLoggedKeepsTheProfileDirtyAndTheNextSaveRetries) {
  Profile().amountOfCoins(10);
  Profile().Save();
  Profile().amountOfCoins(20);
  // A directory with the name of a slot's temporary file makes writing that file fail. Blocking
  // slots 2 and 3 is enough to stop every attempt of the next save.
  for (int slot : {2, 3})
    std::filesystem::create_directory(dataDir() / (".playerdata." + std::to_string(slot) + ".tmp"));
  {
    engine::LogCapture log;
    log.Silence();
    Profile().SaveIfDirty();
    EXPECT_TRUE(log.Contains("Error saving player info: All attempts to write failed", engine::LogLevel::Error));
  }
  // The flag may only clear after a successful write. If it cleared here, the SaveIfDirty below
  // would do nothing and the 20 coins would be lost.
  EXPECT_TRUE(Profile().dirty());
  EXPECT_EQ(Profile().amountOfCoins(), 20);
  for (int slot : {2, 3}) std::filesystem::remove(dataDir() / (".playerdata." + std::to_string(slot) + ".tmp"));
  Profile().SaveIfDirty();
  EXPECT_FALSE(Profile().dirty());
  Restart();
  EXPECT_EQ(Profile().amountOfCoins(), 20);
}

TEST_F(GameDataInfoTest, WithoutATaskSetTheTaskProgressIsNotSavedSoTheNextLoadHasNone) {
  LaunchWith({{Key::CurrentMissionSet, "-1"}});
  // The stored payload still contains the progress text, so this load reads it even though the set
  // is -1. It disappears only with the next save, which leaves the key out.
  EXPECT_TRUE(Profile().currentTaskProgress());
  EXPECT_FALSE(Profile().BuildKeyDictionary().Contains(Key::CurrentMissionSetProgress));
  Profile().Save();
  Restart();
  EXPECT_FALSE(Profile().currentTaskProgress());
}

}  // namespace
