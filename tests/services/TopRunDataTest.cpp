// Platform services tests: the text forms the profile keeps of the leaderboard: the player's
// record as JSON and the pulled rows, whose names come from the server.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <regex>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "profile/GameDataInfo.h"
#include "services/TopRunData.h"
#include "services/TopRunListAdapter.h"
#include "support/RuntimeFixture.h"

namespace {

// Takes the player's record and the pulled rows through their text forms and back, and feeds them
// damaged or oversized input on the way. The record has two forms: ToJson with Parse for the
// profile, and ToUserInfo with PopulateFromJson for the service. Parse wraps ApplyJson and turns
// its exception into a logged warning. Tests that check saving work on the record inside the
// shared profile and watch its dirty flag. The lookup hook is static, so the fixture clears it
// after each test; the row tests need no runtime and use no fixture.
class TopRunDataTest : public testsupport::RuntimeTest {
 protected:
  void TearDown() override {
    // The hook outlives the test that sets it, and the lambda in it refers to that test's local
    // counter. Left in place, a later Parse would call into a dead stack frame.
    TopRunData::countryLookup = nullptr;
    RuntimeTest::TearDown();
  }
};

TEST_F(TopRunDataTest, ANewPlayersRecordReadsBackThroughItsJson) {
  // A new player's name is derived from the clock, so the time is fixed down to the millisecond to
  // make the name repeatable.
  engine::WallClock::SetFixed(engine::DateTime(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc).AddMilliseconds(321));
  const TopRunData fresh(true);
  EXPECT_TRUE(std::regex_match(fresh.playerName, std::regex("Player[0-9]{6}"))) << fresh.playerName;
  EXPECT_EQ(fresh.country, "NOTSET");
  EXPECT_EQ(fresh.weekstring, "201833");
  EXPECT_EQ(TopRunData(true).playerName, fresh.playerName);  // the same clock, the same name

  int lookups = 0;
  // Parse calls this hook when the country it has read is still NOTSET; the counter shows when
  // that happens.
  TopRunData::countryLookup = [&](TopRunData&) { ++lookups; };
  TopRunData read;
  read.Parse(fresh.ToJson());
  EXPECT_EQ(read.ToJson(), fresh.ToJson());
  EXPECT_EQ(lookups, 1);
  read.Country("US");
  read.Parse(read.ToJson());
  EXPECT_EQ(lookups, 1);  // a known country is not looked up again

  // Position 1 is directly behind the opening brace, so playerName is the first member written.
  EXPECT_EQ(fresh.ToJson().find("\"playerName\":"), 1u);
  const std::optional<engine::Json> json = engine::ParseJson(fresh.ToJson());
  ASSERT_TRUE(json);
  std::vector<std::string> members;
  for (auto it = json->begin(); it != json->end(); ++it) members.push_back(it.key());
  // These names are the stored form, the spelling of hasSliverMedal included. Text saved under an
  // old name would no longer match a renamed member.
  EXPECT_EQ(members, (std::vector<std::string>{"playerName", "country", "weekstring", "hasGoldMedal", "hasSliverMedal",
                                               "hasBronzeMedal"}));
}

TEST_F(TopRunDataTest, NamesAreHeldToTwelveCharacters) {
  TopRunData record;
  // Thirteen characters are put straight into the field; it is ToJson that cuts the name while
  // writing.
  record.playerName = "ThirteenChars";
  EXPECT_NE(record.ToJson().find("\"ThirteenChar\""), std::string::npos);
  // The accented start and its hyphen take 6 units and the emoji 2, which leaves 4 of the 12 for
  // "-run".
  record.ClampPlayerName("\xC3\xA9l\xC3\xA8ve-\xF0\x9F\x8F\x83-runner");  // counted in UTF-16 units
  EXPECT_EQ(record.playerName, "\xC3\xA9l\xC3\xA8ve-\xF0\x9F\x8F\x83-run");
  // Eleven letters and a two-unit emoji make 13. A cut at 12 would halve the pair, so the name
  // ends at 11.
  record.ClampPlayerName("abcdefghijk\xF0\x9F\x8F\x83");  // a pair is never split
  EXPECT_EQ(record.playerName, "abcdefghijk");
  record.ClampPlayerName("short");
  EXPECT_EQ(record.playerName, "short");
}

TEST_F(TopRunDataTest, ADamagedRecordTextChangesNothing) {
  TopRunData record;
  record.playerName = "Keeper";
  engine::LogCapture log;
  log.Silence();
  // The texts are empty, unclosed, of the wrong root type, of the wrong member type, and too large
  // for an int. ApplyJson throws on each of them and Parse swallows it, and neither may leave the
  // record half changed.
  for (const char* text : {"", "{", "[1,2]", "{\"hasGoldMedal\":\"many\"}", "{\"hasGoldMedal\":99999999999}"}) {
    EXPECT_THROW(record.ApplyJson(text), engine::RecordError) << text;
    EXPECT_NO_THROW(record.Parse(text)) << text;  // the profile's load must never see it fail
    EXPECT_EQ(record.playerName, "Keeper");
    EXPECT_EQ(record.hasGoldMedal, 0);
  }
  EXPECT_TRUE(log.Contains("does not read", engine::LogLevel::Warning));
  // Members missing from the text keep their value, so a partial record updates only what it
  // names.
  record.Parse("{\"hasGoldMedal\":2}");
  EXPECT_EQ(record.hasGoldMedal, 2);
  EXPECT_EQ(record.playerName, "Keeper");
}

TEST_F(TopRunDataTest, ANewPlayersNameLeavesTheGamesRandomSequenceAlone) {
  engine::Random::InitState(77);
  // This is a copy of the generator's state. If making a player drew from the shared generator,
  // the numbers compared at the end would differ.
  const engine::Prng before = engine::Random::Generator();
  for (int ms : {0, 1, 999}) {
    engine::WallClock::SetFixed(engine::DateTime(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc).AddMilliseconds(ms));
    const TopRunData fresh(true);
    // The digits are a group of four and a group of two, neither with a leading zero. That must
    // hold at both ends of the millisecond range, 0 and 999.
    EXPECT_TRUE(std::regex_match(fresh.playerName, std::regex("Player[1-9][0-9]{3}[1-9][0-9]"))) << fresh.playerName;
  }
  engine::Prng expected = before;
  EXPECT_EQ(engine::Random::Generator().NextU32(), expected.NextU32());
  EXPECT_EQ(engine::Random::Generator().NextU32(), expected.NextU32());
}

TEST_F(TopRunDataTest, TheUserInfoRecordIsValidJsonInTheServicesOrder) {
  TopRunData record;
  record.playerName = "Say \"hi\", \\me!";  // 14 characters, quotes and a backslash
  record.country = "DE";
  record.weekstring = "20191";
  record.hasGoldMedal = 1;
  record.hasSliverMedal = 2;
  record.hasBronzeMedal = 3;
  const std::string info = record.ToUserInfo();
  // ToUserInfo changes the record as well as the text: the name in the field itself is now cut
  // after the m.
  EXPECT_EQ(record.playerName, "Say \"hi\", \\m");  // clamped to 12
  const std::optional<engine::Json> json = engine::ParseJson(info);
  ASSERT_TRUE(json) << info;
  std::vector<std::string> members;
  for (auto it = json->begin(); it != json->end(); ++it) members.push_back(it.key());
  // The order is compared too, so the members have to be written in this sequence and not sorted
  // by name.
  EXPECT_EQ(members, (std::vector<std::string>{"c", "w", "g", "s", "b", "nick"}));
  EXPECT_EQ((*json)["nick"], "Say \"hi\", \\m");
  EXPECT_EQ((*json)["g"], 1);
  EXPECT_EQ((*json)["b"], 3);
  // In the text each quote gains a backslash and the single backslash is doubled; the 12
  // characters were counted before this escaping.
  EXPECT_EQ(info, "{\"c\":\"DE\",\"w\":\"20191\",\"g\":1,\"s\":2,\"b\":3,\"nick\":\"Say \\\"hi\\\", \\\\m\"}");
}


TEST_F(TopRunDataTest, ChangingTheCountryTellsItsListeners) {
  TopRunData record(true);
  std::vector<std::string> heard;
  record.onCountryChange.Add([&](std::string country) { heard.push_back(country); });
  record.Country("DE");
  // Setting the value it already has is no change, so the listeners hear of DE once.
  record.Country("DE");
  EXPECT_EQ(heard, (std::vector<std::string>{"DE"}));
}

TEST_F(TopRunDataTest, OnlyATwoLetterCountryFromTheLookupIsStored) {
  engine::LogCapture log;
  log.Silence();
  GameDataInfo& profile = GameDataInfo::Instance();
  TopRunData& record = profile.TopRunData();
  ASSERT_EQ(record.Country(), "NOTSET");
  profile.amountOfCoins(5);  // an unsaved change shows whether a reply saved the profile
  // Besides missing or unreadable replies, the list holds a wrong root type, a wrong key, a number
  // in place of text, three letters, a digit and punctuation. Both the length and the kind of
  // character are checked.
  const std::vector<std::optional<std::string>> refused = {
      std::nullopt,
      "",
      "not json",
      "{}",
      "[\"DE\"]",
      "{\"country\":\"DE\"}",
      "{\"countryCode\":5}",
      "{\"countryCode\":\"DEU\"}",
      "{\"countryCode\":\"D1\"}",
      "{\"countryCode\":\"/.\"}",
      "{\"countryCode\":\"\xC3\x84\"}",  // two bytes, one letter, not ASCII
  };
  for (const auto& reply : refused) {
    record.RequestCountryCodeListener(reply);
    EXPECT_EQ(record.Country(), "NOTSET") << reply.value_or("(none)");
  }
  // Still unsaved after all the refusals: a rejected reply does not touch the stored profile.
  EXPECT_TRUE(profile.dirty());

  record.RequestCountryCodeListener("{\"status\":\"success\",\"countryCode\":\"NL\"}");
  EXPECT_EQ(record.Country(), "NL");
  EXPECT_FALSE(profile.dirty());  // saved at once
}

TEST_F(TopRunDataTest, AUserInfoRecordFromTheServiceIsTakenClampedAndSaved) {
  engine::LogCapture log;
  log.Silence();
  GameDataInfo& profile = GameDataInfo::Instance();
  TopRunData& record = profile.TopRunData();
  // A value that differs from the default, so that keeping it can be told from resetting it to 0.
  record.hasBronzeMedal = 7;
  profile.amountOfCoins(5);
  // 3000000000 lies above the int maximum of 2147483647 and -5000000000 below the minimum, so both
  // end at the limit instead of wrapping.
  const std::optional<engine::Json> info = engine::ParseJson(
      "{\"c\":\"FR\",\"w\":\"20195\",\"g\":3000000000,\"s\":-5000000000,\"nick\":\"ThirteenChars\","
      "\"b\":\"many\"}");
  ASSERT_TRUE(info);
  record.PopulateFromJson(*info);
  EXPECT_EQ(record.Country(), "FR");
  EXPECT_EQ(record.weekstring, "20195");
  EXPECT_EQ(record.hasGoldMedal, std::numeric_limits<int>::max());
  EXPECT_EQ(record.hasSliverMedal, std::numeric_limits<int>::min());
  EXPECT_EQ(record.hasBronzeMedal, 7);  // not a number: kept
  EXPECT_EQ(record.playerName, "ThirteenChar");
  EXPECT_FALSE(profile.dirty());

  // Each member is judged by itself: the malformed country is refused and FR stays, while the
  // medal count beside it is taken.
  record.PopulateFromJson(*engine::ParseJson("{\"c\":\"../../x\",\"g\":2}"));
  EXPECT_EQ(record.Country(), "FR");
  EXPECT_EQ(record.hasGoldMedal, 2);
  // NOTSET is accepted although it is no two-letter code, so a record can go back to an unknown
  // country.
  record.PopulateFromJson(*engine::ParseJson("{\"c\":\"NOTSET\"}"));
  EXPECT_EQ(record.Country(), "NOTSET");
}

TEST(TopRunListAdapterTest, RowsReadBackAndNamesCannotBreakTheirSeparators) {
  auto rows = std::make_shared<std::vector<PlayerInfo>>();
  rows->push_back({"Me", -1, 500, "DE"});
  rows->push_back({"a,b;c", 1, 9000, "U;S"});
  rows->push_back({"", 2, 8000, ""});
  const TopRunListAdapter list(rows);
  const std::string text = list.ToString();
  // Commas and semicolons inside names and countries are written as spaces, since they separate
  // fields and rows. The change is one-way: "a,b;c" reads back as "a b c".
  EXPECT_EQ(text, "Me,-1,500,DE;a b c,1,9000,U S;,2,8000,");

  TopRunListAdapter read;
  read.PopulateFromString(text);
  ASSERT_EQ(read.GetCount(), 3);
  EXPECT_EQ(read.GetItem(1), (PlayerInfo{"a b c", 1, 9000, "U S"}));
  EXPECT_EQ(read.GetItem(2).playerName, "");
  EXPECT_EQ(read.GetItem(2).highestScore, 8000);
}

TEST(TopRunListAdapterTest, RowsThatDoNotReadKeepTheirPlaceAsEmptyRows) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  // Empty text gives no rows, but otherwise each semicolon starts another one, so a trailing
  // semicolon adds an empty row. Three fields are too few and a fifth is ignored. In
  // "Al,ice,1,2,US" the text "ice" falls where the rank belongs, so that row does not read.
  const std::vector<Case> cases = {
      {"", {}},
      {"A,1,2", {""}},
      {"A,1,2,US", {"A"}},
      {"A,1,2,US,extra", {"A"}},
      {"A,x,2,US;B,1,2,FR", {"", "B"}},
      {"A,1,2,US;;B,1,2,FR;", {"A", "", "B", ""}},
      {"Al,ice,1,2,US", {""}},
      {"Me,-1,500,DE;A,1,99999999999,US;B,2,8000,FR", {"Me", "", "B"}},
  };
  for (const Case& c : cases) {
    TopRunListAdapter list;
    list.PopulateFromString(c.text);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetItem(i).playerName);
    EXPECT_EQ(names, c.names) << c.text;
  }
  // The empty row is a new row: no name, rank 0, score 0, no country.
  TopRunListAdapter list;
  list.PopulateFromString("Me,-1,500,DE;broken;Bob,2,8000,FR");
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItem(0), (PlayerInfo{"Me", -1, 500, "DE"}));
  EXPECT_EQ(list.GetItem(1), PlayerInfo{});
  EXPECT_EQ(list.GetItem(2).rank, 2);
}

TEST(TopRunListAdapterTest, ReadingReplacesTheListRatherThanChangingASharedOne) {
  auto shared = std::make_shared<std::vector<PlayerInfo>>(std::vector<PlayerInfo>{{"Old", 1, 1, "DE"}});
  TopRunListAdapter list(shared);
  // The adapter must build a new vector here; writing into the one it was given would change the
  // rows under its other holder.
  list.PopulateFromString("New,1,2,FR");
  EXPECT_EQ(shared->front().playerName, "Old");
  EXPECT_EQ(list.GetItem(0).playerName, "New");
  PlayerInfo row{"Kept", 3, 4, "NL"};
  // The score fails after the name has already been split off, yet the name stays: a row is taken
  // whole or not at all.
  EXPECT_FALSE(row.PopulateFromString("Bad,1,score,NL"));
  EXPECT_EQ(row.playerName, "Kept");
}

}  // namespace
