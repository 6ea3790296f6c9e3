// Tests of the chest tables: grades that keep their place, damaged prizes and records, and the
// key prices of an opening.
#include <gtest/gtest.h>

#include "profile/Chest.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;
using tabletest::Text;

class ChestTablesTest : public tabletest::TableTest {};

// The prize comes back as a JSON string that holds its written record, not as an object, since a
// grade's list carries each prize as text of its own.
Json PrizeText(float weight, int coinsMin, int coinsMax) {
  Chest::PrizeEntry prize;
  prize.weight = weight;
  prize.entries.push_back({CelebrationRewardType::coins, coinsMin, coinsMax, PropType::_notset, AttributeType::NOTSET});
  return Json(engine::WriteRecord(prize));
}

TEST_F(ChestTablesTest, PrizeTablesLoadByGrade) {
  // A grade is its position in the outer array: 0 is Copper, 1 Sliver, 2 Gold. Gold's empty list
  // is a valid grade with no prizes, so it logs no error.
  WriteTable("Text/Chest/Chest", Json::array({Text(Json::array({PrizeText(1, 10, 20), PrizeText(2, 30, 40)})),
                                              Text(Json::array({PrizeText(5, 1, 1)})), Text(Json::array())}));
  ASSERT_TRUE(Chest::LoadPrizeTables());
  ASSERT_EQ(Chest::prizeTables.size(), 3u);
  const std::vector<Chest::PrizeEntry>& copper = *Chest::TryGetPrizeTable(Chest::Type::Copper);
  ASSERT_EQ(copper.size(), 2u);
  EXPECT_EQ(copper[1].weight, 2);
  EXPECT_EQ(copper[1].entries[0].max, 40);
  EXPECT_TRUE(Chest::TryGetPrizeTable(Chest::Type::Gold)->empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ChestTablesTest, EntryDefaultsGiveOneOfNothing) {
  Chest::PrizeEntry prize;
  engine::ApplyRecord(std::string_view(R"({"entries": [{"itemType": 1}], "weight": 3})"), prize);
  ASSERT_EQ(prize.entries.size(), 1u);
  EXPECT_EQ(prize.entries[0].itemType, CelebrationRewardType::keys);
  EXPECT_EQ(prize.entries[0].min, 1);
  EXPECT_EQ(prize.entries[0].max, 1);
  EXPECT_EQ(prize.entries[0].propType, PropType::_notset);
  EXPECT_EQ(prize.entries[0].upgradeTokenType, AttributeType::NOTSET);
}

TEST_F(ChestTablesTest, DamagedGradeKeepsItsPlaceAndDamagedPrizesAreSkipped) {
  WriteTable("Text/Chest/Chest",
             Json::array({Json("[oops"), Text(Json::array({PrizeText(1, 1, 2), Json("{\"weight\": \"x\"}"), Json(3)})),
                          Text(Json::array({PrizeText(4, 5, 6)}))}));
  ASSERT_TRUE(Chest::LoadPrizeTables());
  ASSERT_EQ(Chest::prizeTables.size(), 3u);
  EXPECT_TRUE(Chest::prizeTables[0].empty());
  EXPECT_EQ(Chest::prizeTables[1].size(), 1u);
  EXPECT_EQ(Chest::TryGetPrizeTable(Chest::Type::Gold)->at(0).weight, 4);
  // One error for Copper, whose text does not parse, and one for each bad prize of Sliver: the
  // weight given as text and the bare number 3. Sliver keeps its prize 0, and Gold still loads at
  // index 2.
  EXPECT_EQ(Errors(), 3);
  EXPECT_TRUE(Logged("the prizes of Copper are no array"));
  EXPECT_TRUE(Logged("prize 1 of Sliver skipped"));
}

TEST_F(ChestTablesTest, ChestTablesThatFailAreLeftAsTheyWere) {
  // Both tables start with one row, so a load that emptied them before failing would show in the
  // sizes below.
  Chest::prizeTables.assign(1, {Chest::PrizeEntry::InitEntry()});
  Chest::chestData = {Chest::ChestData(Chest::Type::Copper, 4.5f)};
  // The null entry means no text is written at all. It has to come first, because the later rounds
  // write texts that stay in place.
  for (const char* text : {static_cast<const char*>(nullptr), "", "[]", "{}", "[1,"}) {
    SCOPED_TRACE(text ? text : "missing");
    log_.Clear();
    if (text) {
      WriteText("Text/Chest/Chest", std::string_view(text));
      WriteText("Text/Chest/ChestData", std::string_view(text));
    }
    Chest::LoadFile();
    // The log is cleared in each round, so the two errors are one for each table.
    EXPECT_EQ(Errors(), 2);
    EXPECT_EQ(Chest::prizeTables.size(), 1u);
    EXPECT_EQ(Chest::chestData.size(), 1u);
  }
}

TEST_F(ChestTablesTest, DamagedTimingRecordFailsTheTable) {
  Chest::chestData = {Chest::ChestData(Chest::Type::Gold, 1)};
  // The first record is sound and only the second has text for its number. Unlike a damaged prize,
  // a damaged timing record refuses the whole table, and the Gold row set above remains.
  WriteTable("Text/Chest/ChestData", Json::array({Json(R"({"type": 0, "hours": 4.5})"), Json(R"({"unit": "x"})")}));
  EXPECT_FALSE(Chest::LoadChestData());
  EXPECT_TRUE(Logged("the record of Sliver is damaged"));
  EXPECT_EQ(Chest::chestData.at(0).type, Chest::Type::Gold);
}

TEST_F(ChestTablesTest, TimingRecordsLoadByGrade) {
  WriteTable("Text/Chest/ChestData", Json::array({Json(R"({"type": 0, "hours": 4.5, "pricePerUnit": 1, "unit": 30})"),
                                                  Json(R"({"type": 1, "hours": 2.5, "pricePerUnit": 2, "unit": 30})")}));
  ASSERT_TRUE(Chest::LoadChestData());
  EXPECT_EQ(Chest::TryGetChestData(Chest::Type::Sliver)->hours, 2.5f);
  // 2 keys times a unit of 30 makes 60; the hours play no part in it.
  EXPECT_EQ(Chest::TryGetChestData(Chest::Type::Sliver)->GetTotalPrice(), 60);
  EXPECT_EQ(Chest::TryGetChestData(Chest::Type::Gold), nullptr);
}

TEST(ChestDataPrice, OpenNowCostsEveryStartedStep) {
  Chest::ChestData data(Chest::Type::Sliver, 2.5f);
  data.pricePerUnit = 2;
  data.unit = 30;
  struct Case {
    double minutes;
    int keys;
  };
  // With steps of 30 minutes at 2 keys, 61 minutes has started a third step and costs 6, while 60
  // is exactly two steps and costs 4. The full 2.5 hours are five steps, so 10. Nothing left to
  // wait, or less than nothing, is free.
  for (const Case& c : {Case{61, 6}, Case{60, 4}, Case{0.5, 2}, Case{150, 10}, Case{0, 0}, Case{-5, 0}}) {
    EXPECT_EQ(data.CalcPriceForOpenInmmediately(engine::TimeSpan::FromMinutes(c.minutes)), c.keys) << c.minutes;
  }
  // A unit of 0 cannot divide the wait, so it is charged as a single step of 2 keys.
  data.unit = 0;
  EXPECT_EQ(data.CalcPriceForOpenInmmediately(engine::TimeSpan::FromMinutes(90)), 2);
}

TEST_F(ChestTablesTest, WritersRoundTripTheirTables) {
  Chest::InitPrizeTables();
  // A changed item makes the round trip carry a value that the initial tables do not supply
  // themselves. Gold's first prize must have at least two items for this index.
  Chest::prizeTables[2][0].entries[1] = {CelebrationRewardType::AttributeToken, 3, 5, PropType::_notset,
                                         AttributeType::FP};
  ASSERT_TRUE(Chest::SavePrizeTables());
  Chest::InitChestData();
  ASSERT_EQ(Chest::chestData.size(), 3u);
  EXPECT_EQ(Chest::chestData[0].hours, 4.5f);
  // Comparing written records covers every field the record writes without naming each one. The
  // text has to be taken before the tables are cleared.
  const std::string gold = engine::WriteRecord(Chest::prizeTables[2][0]);
  tabletest::ClearAllTables();
  Chest::LoadFile();
  ASSERT_EQ(Chest::prizeTables.size(), 3u);
  EXPECT_EQ(engine::WriteRecord(Chest::prizeTables[2][0]), gold);
  EXPECT_EQ(Chest::TryGetChestData(Chest::Type::Sliver)->hours, 2.5f);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
