// Rank screen tests: reading the rows of a list reply, and what each row shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "ui/rank/RankCell.h"
#include "ui/rank/RankScreen.h"

namespace {

// Feeds literal list replies through the JSON parser and RankScreen::ReadRows, then checks the
// static lookups from a rank or country code to an icon, title or flag. The first element of a
// reply is the player's own row and the rest are board rows; an unreadable record drops a board
// row but not the own row. Read reports false through ok when either the parse or the row reading
// fails.
std::vector<PlayerInfo> Read(const std::string& text, bool* ok = nullptr) {
  std::vector<PlayerInfo> rows;
  const std::optional<engine::Json> json = engine::ParseJson(text);
  const bool read = json && RankScreen::ReadRows(*json, rows);
  if (ok) *ok = read;
  return rows;
}

TEST(RankRows, ABoardRowWhoseRecordDoesNotReadIsLeftOut) {
  // Ranks 1 and 2 go because one record is not JSON and the other is empty. The own row stays
  // first despite its rank of 5: rows keep the reply's order and are not sorted.
  const std::vector<PlayerInfo> rows = Read(
      R"([{"r":5,"s":70,"i":"{\"nick\":\"Me\",\"c\":\"GB\"}"},)"
      R"({"r":1,"s":90,"i":"not json"},)"
      R"({"r":2,"s":80,"i":"{}"},)"
      R"({"r":3,"s":75,"i":"{\"nick\":\"Ok\",\"c\":\"US\"}"}])");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].playerName, "Me");
  EXPECT_EQ(rows[0].rank, 5);
  EXPECT_EQ(rows[1].playerName, "Ok");
  EXPECT_EQ(rows[1].rank, 3);
  EXPECT_EQ(rows[1].highestScore, 75);
  EXPECT_EQ(rows[1].coutryCode, "US");
}

TEST(RankRows, TheOwnRowKeepsItsPlaceEvenWhenItsRecordDoesNotRead) {
  // Rank and score sit outside the broken record, so -1 and 3 still come through.
  const std::vector<PlayerInfo> rows = Read(R"([{"r":-1,"s":3,"i":"{oops"},{"r":1,"s":9,"i":"{\"nick\":\"A\"}"}])");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].rank, -1);
  EXPECT_EQ(rows[0].highestScore, 3);
  EXPECT_EQ(rows[1].playerName, "A");
}

TEST(RankRows, NumbersThatAreNoNumbersReadAsNoughtAndNeverThrow) {
  // The record may be text or a nested object. A rank of 1e40 fits no int; its row must still be
  // kept, though the resulting rank is not checked.
  const std::vector<PlayerInfo> rows =
      Read(R"([{"r":"x","s":[1]},{"r":1e40,"s":-5,"i":{"nick":7,"c":"USA"}},{"r":2,"s":1,"i":{"nick":"Obj","c":"fr"}}])");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].rank, 0);
  EXPECT_EQ(rows[0].highestScore, 0);
  EXPECT_EQ(rows[1].playerName, "");
  EXPECT_EQ(rows[1].coutryCode, "") << "only two letters name a flag";
  EXPECT_EQ(rows[2].playerName, "Obj");
}

TEST(RankRows, AReplyWithoutAnOwnRowDoesNotRead) {
  // Starts true so that the first false must come from the call. An empty array in the own row's
  // place fails, and so does an empty reply.
  bool ok = true;
  Read(R"([[],{"r":1,"s":9}])", &ok);
  EXPECT_FALSE(ok);
  Read("[]", &ok);
  EXPECT_FALSE(ok);
}

TEST(RankRows, NamesAreCutToTheBoardsLengthWithoutSplittingACharacter) {
  // Eleven letters and an emoji (two UTF-16 units) would make 13.
  const std::vector<PlayerInfo> rows = Read(R"([{"r":1,"s":1,"i":{"nick":"abcdefghijk\ud83d\ude00"}}])");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].playerName, "abcdefghijk");
}

TEST(RankRows, MedalIconsAndHeaderTitlesFollowTheRank) {
  struct Case {
    int rank;
    std::string_view icon;
  };
  // Both edges of each band are tried: 1 to 3 gold, 4 to 10 silver, 11 to 20 bronze.
  for (const Case& c : {Case{1, "icon_gold"}, Case{3, "icon_gold"}, Case{4, "icon_silver"}, Case{10, "icon_silver"},
                        Case{11, "icon_bronze"}, Case{20, "icon_bronze"}})
    EXPECT_EQ(TopRunCell::MedalSprite(c.rank), c.icon) << c.rank;
  // Headers are told apart by negative ranks; an ordinary rank such as 4 has no title.
  EXPECT_EQ(TopRunTipCell::TitleOf(-1), "GOLD");
  EXPECT_EQ(TopRunTipCell::TitleOf(-2), "SILVER");
  EXPECT_EQ(TopRunTipCell::TitleOf(-3), "BRONZE");
  EXPECT_EQ(TopRunTipCell::TitleOf(4), "");
  EXPECT_EQ(RankCell::FlagSprite("DE"), "DE@2x");
  EXPECT_EQ(RankCell::FlagSprite("NOTSET"), "NOTSET@2x");
  // Text that is not a country code falls back to the NOTSET flag instead of becoming part of a
  // sprite name.
  EXPECT_EQ(RankCell::FlagSprite("../atlas"), "NOTSET@2x");
  EXPECT_EQ(RankCell::FlagSprite(""), "NOTSET@2x");
}

}  // namespace
