// Tests of the daily login ladder: award texts that name their enumerations, damaged days that
// keep their place, and the day lookup.
#include <gtest/gtest.h>

#include "profile/DailyLandingAwards.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;
using RewardKind = DailyLandingAward::DailyLandingRewardType;

// Exercises the award ladder at two levels: one award parsed from JSON text, and the whole table
// loaded from and saved to its file. The table cases share the static list
// DailyLandingAwards::awards, which LoadFile fills, SaveFile writes and the day lookup reads.
// Damage is judged by what stays in that list or award and by the errors logged.
class DailyLandingAwardsTest : public tabletest::TableTest {};

TEST_F(DailyLandingAwardsTest, AwardTextKeepsTheDefaultsOfMissingMembers) {
  DailyLandingAward award;
  award.Parse(R"({"type": "Keys", "Amount": 20})");
  EXPECT_EQ(award.type, RewardKind::Keys);
  EXPECT_EQ(award.Amount, 20);
  EXPECT_EQ(award.chestType, Chest::Type::Sliver);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(DailyLandingAwardsTest, MemberThatDoesNotReadIsLoggedAndKeepsItsValue) {
  struct Case {
    const char* text;
    DailyLandingAward expected;
  };
  // The expected awards start from the defaults Coins, 1 and Sliver and differ just in the members
  // that read. "Gems" names no reward, so type stays Coins while Amount still becomes 5. The last
  // text lacks its closing brace, so even its valid "Keys" is not taken.
  for (const Case& c : {Case{R"({"type": "Gems", "Amount": 5})", {RewardKind::Coins, 5, Chest::Type::Sliver}},
                        Case{R"({"type": "keys", "chestType": "Gold"})", {RewardKind::Coins, 1, Chest::Type::Gold}},
                        Case{R"({"type": 2, "Amount": 5})", {RewardKind::Coins, 5, Chest::Type::Sliver}},
                        Case{R"({"type": "Chest", "Amount": "many", "chestType": "Copper"})",
                             {RewardKind::Chest, 1, Chest::Type::Copper}},
                        Case{R"({"type": "Chest", "Amount": 2.5})", {RewardKind::Chest, 1, Chest::Type::Sliver}},
                        Case{R"({"type": "Keys")", {RewardKind::Coins, 1, Chest::Type::Sliver}}}) {
    SCOPED_TRACE(c.text);
    // Without this, the message of an earlier case would still be in the log.
    log_.Clear();
    DailyLandingAward award;
    award.Parse(c.text);
    EXPECT_EQ(award, c.expected);
    EXPECT_TRUE(Logged(std::string(c.text) + " Parse Error."));
  }
}

TEST_F(DailyLandingAwardsTest, EveryDayKeepsItsPlace) {
  // The bare 7 is no award text. It costs one error and becomes a default award; dropping it would
  // move the Gold chest from day 3 to day 2.
  WriteTable("Text/dailyLanding",
             Json::array({R"({"type": "Coins", "Amount": 100})", Json(7), R"({"type": "Chest", "chestType": "Gold"})"}));
  ASSERT_TRUE(DailyLandingAwards::LoadFile());
  ASSERT_EQ(DailyLandingAwards::awards.size(), 3u);
  EXPECT_EQ(DailyLandingAwards::GetDailyLandingAwardByID(1)->Amount, 100);
  EXPECT_EQ(*DailyLandingAwards::GetDailyLandingAwardByID(2), DailyLandingAward{});
  EXPECT_EQ(DailyLandingAwards::GetDailyLandingAwardByID(3)->chestType, Chest::Type::Gold);
  // Days count from 1, so with three awards 0 and 4 are the nearest misses on either side.
  EXPECT_EQ(DailyLandingAwards::GetDailyLandingAwardByID(0), nullptr);
  EXPECT_EQ(DailyLandingAwards::GetDailyLandingAwardByID(4), nullptr);
  EXPECT_EQ(Errors(), 1);
}

TEST_F(DailyLandingAwardsTest, TableThatFailsIsAnErrorAndLeavesTheTable) {
  DailyLandingAwards::awards.resize(2);
  // The null entry writes no file and must come first, since the later texts leave one on disk.
  for (const char* text : {static_cast<const char*>(nullptr), "", "[]", "{}"}) {
    SCOPED_TRACE(text ? text : "missing");
    log_.Clear();
    if (text) WriteText("Text/dailyLanding", std::string_view(text));
    EXPECT_FALSE(DailyLandingAwards::LoadFile());
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(DailyLandingAwards::awards.size(), 2u);
  }
}

TEST_F(DailyLandingAwardsTest, WriterRoundTripsTheTable) {
  EXPECT_FALSE(DailyLandingAwards::SaveFile());
  DailyLandingAwards::awards = {{RewardKind::Coins, 200, Chest::Type::Sliver}, {RewardKind::Chest, 1, Chest::Type::Gold}};
  EXPECT_EQ(DailyLandingAwards::awards[1].ToJson(), R"({"type":"Chest","Amount":1,"chestType":"Gold"})");
  ASSERT_TRUE(DailyLandingAwards::SaveFile());
  const auto awards = DailyLandingAwards::awards;
  // Emptying the tables first makes the comparison depend on what LoadFile reads back.
  tabletest::ClearAllTables();
  ASSERT_TRUE(DailyLandingAwards::LoadFile());
  EXPECT_EQ(DailyLandingAwards::awards, awards);
}

}  // namespace
