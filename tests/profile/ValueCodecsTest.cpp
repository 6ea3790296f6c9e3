// Profile tests: the text forms of the profile's values: scalars, dates, enumerations, arrays,
// enumeration-keyed dictionaries, the pending-reward list and a reward's own text.
#include <gtest/gtest.h>

#include "profile/CelebrationReward.h"
#include "profile/GameDataInfo.h"
#include "profile/Globals.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Key = GameDataInfo::Key;
using Type = Characters::CharacterType;
using Helm = Helmets::HelmType;

// These tests turn values into text and back through GameDataInfo, Globals and CelebrationReward,
// and pin what each reader does with text it cannot read. Scalars, dates and enumerations fall
// back to the caller's default, while plain arrays throw FormatError. Enumeration-keyed
// dictionaries skip the bad entry and keep the rest, but one bad reward drops the whole pending
// list. One() puts any text under a single key, which works for every scalar type because the
// dictionary stores only text.
GameDataInfo::KeyDictionary One(const std::string& text) {
  GameDataInfo::KeyDictionary dict;
  dict.Set(Key::AmountOfCoins, text);
  return dict;
}

TEST(ValueCodecsTest, ScalarTextsReadTheirValueOrTheDefault) {
  struct Case {
    std::string text;
    std::int32_t asInt;
    int asBool;  // -1: the default
  };
  // Surrounding spaces and a leading sign are accepted, but the whole text must be a number, so
  // "4x2" gives the default. 2147483648 is one above the 32-bit maximum and gives the default too,
  // instead of wrapping. A "1" is a number but not a boolean.
  const std::vector<Case> cases = {
      {"42", 42, -1}, {" 42 ", 42, -1},        {"-7", -7, -1},   {"+3", 3, -1},    {"4x2", -99, -1},
      {"", -99, -1},  {"2147483648", -99, -1}, {"true", -99, 1}, {"TRUE", -99, 1}, {" False ", -99, 0},
      {"1", 1, -1},   {"yes", -99, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameDataInfo::LoadInt(One(c.text), Key::AmountOfCoins, -99), c.asInt) << '"' << c.text << '"';
    const bool fallback = true;
    EXPECT_EQ(GameDataInfo::LoadBool(One(c.text), Key::AmountOfCoins, fallback),
              c.asBool < 0 ? fallback : c.asBool == 1)
        << '"' << c.text << '"';
  }
  // A key that is absent gives the default, just as unreadable text does.
  EXPECT_EQ(GameDataInfo::LoadInt({}, Key::AmountOfCoins, 5), 5);
  // This value does not fit in 32 bits, so it shows that LoadLong reads the wider range.
  EXPECT_EQ(GameDataInfo::LoadLong(One("-9000000000"), Key::AmountOfCoins, 0), -9000000000);

  GameDataInfo::KeyDictionary dict;
  GameDataInfo::SaveInt(dict, Key::AmountOfCoins, -12);
  GameDataInfo::SaveBool(dict, Key::HasRated, true);
  GameDataInfo::SaveString(dict, Key::DailyWord, " as is, ");
  EXPECT_EQ(*dict.Find(Key::AmountOfCoins), "-12");
  EXPECT_EQ(*dict.Find(Key::HasRated), "True");
  EXPECT_EQ(GameDataInfo::LoadString(dict, Key::DailyWord, "x"), " as is, ");
}

TEST(ValueCodecsTest, DatesKeepWholeSecondsInTheInvariantForm) {
  GameDataInfo::KeyDictionary dict;
  // The 750 milliseconds are lost in writing, so the date read back equals the one without them.
  const engine::DateTime written = engine::DateTime(2024, 3, 5, 19, 5, 9).AddMilliseconds(750);
  GameDataInfo::SaveDateTime(dict, Key::FirstInstallDate, written);
  EXPECT_EQ(*dict.Find(Key::FirstInstallDate), "03/05/2024 19:05:09");
  EXPECT_EQ(GameDataInfo::LoadDateTime(dict, Key::FirstInstallDate, {}), engine::DateTime(2024, 3, 5, 19, 5, 9));

  const engine::DateTime fallback(2000, 1, 1);
  // Month comes first, so "13/40/2024" is no date and gives the fallback. Single digits and the
  // ISO form are read as well. The minimum date is a real value and must not be mistaken for a
  // missing one.
  const std::vector<std::pair<std::string, engine::DateTime>> cases = {
      {"", fallback},
      {"garbage", fallback},
      {"13/40/2024 10:00:00", fallback},
      {"3/5/2024 7:05:09", engine::DateTime(2024, 3, 5, 7, 5, 9)},
      {"2024-03-05T19:05:09", engine::DateTime(2024, 3, 5, 19, 5, 9)},  // the device's form
      {"01/01/0001 00:00:00", engine::DateTime::MinValue()},
  };
  for (const auto& [text, expected] : cases) {
    dict.Set(Key::FirstInstallDate, text);
    EXPECT_EQ(GameDataInfo::LoadDateTime(dict, Key::FirstInstallDate, fallback), expected) << text;
  }
}

TEST(ValueCodecsTest, EnumerationsTravelByExactName) {
  const auto& names = Helmets::HelmTypeNames();
  // Names are case-sensitive, so "Miami" gives the default, rome. A number is accepted when it
  // belongs to a member, as "4" does to miami, but "99" belongs to none.
  const std::vector<std::pair<std::string, Helm>> cases = {
      {"miami", Helm::miami}, {"Miami", Helm::rome}, {"4", Helm::miami}, {"99", Helm::rome}, {"", Helm::rome}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(GameDataInfo::LoadEnum(One(text), Key::AmountOfCoins, Helm::rome, names), expected) << text;
  }
  GameDataInfo::KeyDictionary dict;
  GameDataInfo::SaveEnum(dict, Key::CurrentHoverboard, Helm::snowhelm, names);
  EXPECT_EQ(*dict.Find(Key::CurrentHoverboard), "snowhelm");
  // A value without a name is written as its number, so saving does not fail on it.
  GameDataInfo::SaveEnum(dict, Key::CurrentHoverboard, static_cast<Helm>(42), names);
  EXPECT_EQ(*dict.Find(Key::CurrentHoverboard), "42");
}

TEST(ValueCodecsTest, ArraysAreStrictAndReadEitherMinusSign) {
  GameDataInfo::KeyDictionary dict;
  const std::vector<std::int32_t> values = {3, 0, -12};
  GameDataInfo::SaveIntArray(dict, Key::AchievementProgress, values);
  EXPECT_EQ(*dict.Find(Key::AchievementProgress), "3,0,-12");
  EXPECT_EQ(GameDataInfo::LoadIntArray(dict, Key::AchievementProgress), values);

  // The three bytes are the UTF-8 form of the minus sign U+2212. The literal is split after them
  // because a hex escape takes in every hex digit that follows, and the 2 would become part of it.
  dict.Set(Key::AchievementProgress,
           "1,\xE2\x88\x92"
           "2, 3");
  EXPECT_EQ(GameDataInfo::LoadIntArray(dict, Key::AchievementProgress), (std::vector<std::int32_t>{1, -2, 3}));
  // One empty or unreadable element fails the whole array, including the empty one after a
  // trailing comma.
  for (const char* bad : {"1,,2", "1,x", "1,2,", ","}) {
    dict.Set(Key::AchievementProgress, bad);
    EXPECT_THROW(GameDataInfo::LoadIntArray(dict, Key::AchievementProgress), FormatError) << bad;
  }
  // Empty text means no array, the same as a missing key, and does not throw.
  dict.Set(Key::AchievementProgress, "");
  EXPECT_FALSE(GameDataInfo::LoadIntArray(dict, Key::AchievementProgress));
  EXPECT_FALSE(GameDataInfo::LoadIntArray({}, Key::AchievementProgress));

  GameDataInfo::SaveBoolArray(dict, Key::AchievementReward, {true, false, false});
  EXPECT_EQ(*dict.Find(Key::AchievementReward), "True,False,False");
  // Reading ignores case and surrounding spaces although writing uses "True" and "False" only. A
  // "1" is refused.
  dict.Set(Key::AchievementReward, "true,FALSE, True ");
  EXPECT_EQ(GameDataInfo::LoadBoolArray(dict, Key::AchievementReward), (std::vector<bool>{true, false, true}));
  dict.Set(Key::AchievementReward, "True,1");
  EXPECT_THROW(GameDataInfo::LoadBoolArray(dict, Key::AchievementReward), FormatError);
}

TEST(ValueCodecsTest, FlagAndNumberDictionariesSkipPairsThatDoNotRead) {
  const auto& helms = Helmets::HelmTypeNames();
  struct Case {
    std::string text;
    std::vector<std::pair<Helm, bool>> entries;
  };
  // Text is taken two items at a time, so a last key without a value is dropped, and an unreadable
  // value costs only its own pair. Of two pairs with the same key the later wins, leaving one
  // miami entry with false.
  const std::vector<Case> cases = {
      {"normal,True,miami", {{Helm::normal, true}}},      {"normal,yes,miami,False", {{Helm::miami, false}}},
      {"Normal,True,rome,true", {{Helm::rome, true}}},    {"", {}},
      {"miami,True,miami,False", {{Helm::miami, false}}},
  };
  for (const Case& c : cases) {
    const auto dict = Globals::ConvertStringToEnumToBoolOfDict(c.text, helms);
    // Copying the entries to a vector makes the comparison check their order as well as their
    // content.
    const std::vector<std::pair<Helm, bool>> entries(dict.begin(), dict.end());
    EXPECT_EQ(entries, c.entries) << c.text;
  }
  OrderedDictionary<Helm, bool> boards;
  boards.Set(Helm::normal, true);
  boards.Set(Helm::miami, false);
  EXPECT_EQ(Globals::ConvertEnumAndBoolDictToString(boards, helms), "normal,True,miami,False");
  EXPECT_EQ(Globals::ConvertEnumAndBoolDictToString(OrderedDictionary<Helm, bool>(), helms), "");

  const auto themes =
      Globals::ConvertStringToEnumToIntOfDict("vunto,2,oru,x,pelsa,-1", Characters::CharacterTypeNames());
  EXPECT_EQ((std::vector<std::pair<Type, std::int32_t>>(themes.begin(), themes.end())),
            (std::vector<std::pair<Type, std::int32_t>>{{Type::vunto, 2}, {Type::pelsa, -1}}));
  EXPECT_EQ(Globals::ConvertEnumAndIntDictToString(themes, Characters::CharacterTypeNames()), "vunto,2,pelsa,-1");
}

TEST(ValueCodecsTest, ArrayDictionariesSplitAnEntryAtItsFirstDashOnly) {
  const auto& characters = Characters::CharacterTypeNames();
  using Entries = std::vector<std::pair<Type, std::vector<std::int32_t>>>;
  // Everything after the first dash is the list, so "vunto--1,2" reads as -1 and 2. In "vunto-1-2"
  // the single element "1-2" is no number and becomes 0, as an empty element does; the strict
  // arrays above would throw. Empty entries, entries without a dash and unknown names are skipped,
  // but "vunto-" keeps its key with an empty array.
  const std::vector<std::pair<std::string, Entries>> cases = {
      {"vunto-1,,2;;oru-3", {{Type::vunto, {1, 0, 2}}, {Type::oru, {3}}}},
      {"vunto-1,0,2,0;pelsa-0,0,0,0", {{Type::vunto, {1, 0, 2, 0}}, {Type::pelsa, {0, 0, 0, 0}}}},
      {"vunto--1,2", {{Type::vunto, {-1, 2}}}},
      {"vunto-1-2", {{Type::vunto, {0}}}},
      {"nobody-1;pelsa-4", {{Type::pelsa, {4}}}},
      {"vunto;Pelsa-1", {}},
      {"vunto-", {{Type::vunto, {}}}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) {
    const auto dict = Globals::ConvertStringToEnumToIntArrayOfDict(text, characters);
    EXPECT_EQ(Entries(dict.begin(), dict.end()), expected) << text;
  }
  GameDataInfo::CharacterArrays tiers;
  tiers.Set(Type::vunto, {1, 0, 2, 0});
  tiers.Set(Type::pelsa, {-3});
  // The empty array and the negative number are the delicate cases: they are written as "oru-" and
  // "pelsa--3" and must both survive the trip back.
  tiers.Set(Type::oru, {});
  const std::string text = Globals::ConvertEnumAndIntArrayOfDictToString(tiers, characters);
  EXPECT_EQ(text, "vunto-1,0,2,0;pelsa--3;oru-");
  EXPECT_EQ(Globals::ConvertStringToEnumToIntArrayOfDict(text, characters), tiers);
}

TEST(ValueCodecsTest, TextKeyedDictionariesReadInPairs) {
  // The fifth item has no partner and is dropped, which leaves two pairs.
  const auto strings = Globals::convertStringToStringStringDictionary("a,1,b,2,c");
  EXPECT_EQ(strings.Count(), 2u);
  EXPECT_EQ(Globals::convertStringStringDictionaryToString(strings), "a,1,b,2");
  EXPECT_EQ(*Globals::convertStringToStringIntDictionary("a,1,b,-2").Find("b"), -2);
  // A bad number throws here, whereas the enumeration-keyed form skips the pair.
  EXPECT_THROW(Globals::convertStringToStringIntDictionary("a,x"), FormatError);

  engine::LogCapture log;
  log.Silence();
  // An unreadable flag becomes false and is logged as an error, keeping its place in the array. An
  // entry with a second dash, "b-c-True", is dropped, so only a and d remain.
  const auto flags = Globals::ConvertStringToStringBoolArrayOfDict("a-True,maybe;b-c-True;d-False");
  ASSERT_EQ(flags.Count(), 2u);
  EXPECT_EQ(*flags.Find("a"), (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("maybe", engine::LogLevel::Error));
  EXPECT_EQ(Globals::ConvertStringAndBoolArrayOfDictToString(flags), "a-True,False;d-False");
}

// Sets the kinds explicitly, because a new record's zero values are real members such as coins,
// not the unset ones. The Uid is larger than 32 bits, so a round trip also proves its full width.
CelebrationReward Unlock() {
  CelebrationReward reward;
  reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
  reward.rewardType = CelebrationRewardType::character;
  reward.characterType = Type::pelsa;
  reward.helmType = Helm::normal;
  reward.powerupType = PropType::_notset;
  reward.attributeTokenType = AttributeType::NOTSET;
  reward.Uid = 638412345678901234;
  return reward;
}

TEST(ValueCodecsTest, ARewardIsTwelveCommaTerminatedFields) {
  const CelebrationReward reward = Unlock();
  EXPECT_EQ(reward.ToString(),
            "CharacterUnlock,character,0,pelsa,0,normal,None,_notset,NOTSET,1,0,638412345678901234,");
  CelebrationReward read;
  EXPECT_TRUE(read.PopulateFromString(reward.ToString()));
  EXPECT_EQ(read, reward);

  // Eleven fields leave the reset values, which differ from a new record's zeros.
  EXPECT_TRUE(read.PopulateFromString("CharacterUnlock,character,5,pelsa,0,normal,None,_notset,NOTSET,1,0"));
  // The record still held the reward read above, so these values show that a short text clears it
  // first, even though the call reports success.
  EXPECT_EQ(read.rewardType, CelebrationRewardType::_notset);
  EXPECT_EQ(read.powerupType, PropType::_notset);
  EXPECT_EQ(read.helmType, Helm::normal);
  EXPECT_EQ(read.amount, 0);
  EXPECT_EQ(CelebrationReward().rewardType, CelebrationRewardType::coins);

  // With all twelve fields present, a number or a name that cannot be read makes the call return
  // false.
  EXPECT_FALSE(read.PopulateFromString("CharacterUnlock,character,five,pelsa,0,normal,None,_notset,NOTSET,1,0,7,"));
  EXPECT_FALSE(read.PopulateFromString("CharacterUnlock,character,0,nobody,0,normal,None,_notset,NOTSET,1,0,7,"));
}

TEST(ValueCodecsTest, ThePendingListKeepsItsOrderOrIsDroppedWhole) {
  CelebrationReward best = Unlock();
  best.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
  best.rewardType = CelebrationRewardType::highscore;
  best.score = 1500;
  const std::vector<CelebrationReward> list = {Unlock(), best};
  const std::string text = GameDataInfo::GetStringFromRewards(list);
  // The semicolon stands between records, not after each one, so two records need just one.
  EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 1);
  EXPECT_EQ(GameDataInfo::GetRewardsFromString(text), list);
  EXPECT_TRUE(GameDataInfo::GetRewardsFromString("").empty());
  // Stray semicolons give empty pieces, which are skipped and do not become blank rewards.
  EXPECT_EQ(GameDataInfo::GetRewardsFromString(";;" + text + ";").size(), 2u);
  // A record with too few fields is not an error: it stays in the list as one reward with the
  // reset values.
  EXPECT_EQ(GameDataInfo::GetRewardsFromString("short,record").size(), 1u);

  std::string broken = text;
  // The search is case-sensitive and runs from the end, so it finds the second record's type and
  // not its origin, NewHighScore. The 9 is the length of "highscore".
  broken.replace(broken.rfind("highscore"), 9, "jackpot");
  engine::LogCapture log;
  log.Silence();
  // The first record is still readable, but it is dropped along with the broken one.
  EXPECT_TRUE(GameDataInfo::GetRewardsFromString(broken).empty());
  EXPECT_TRUE(log.Contains("pending list is dropped", engine::LogLevel::Warning));
}

}  // namespace
