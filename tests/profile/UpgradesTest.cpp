// Tests of the upgrades table: a row that ends the load, prices and durations asked for
// beyond the table, and kinds without a row.
#include <gtest/gtest.h>

#include "profile/Upgrades.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;

// Table tests write JSON through the fixture, load it into the static map Upgrades::upgrades and
// read it back by PropType, while the others parse a single Upgrade row directly. RowText builds a
// table member whose value is a row serialised to text, so the table holds JSON inside JSON
// strings. Because the map is static, a load that fails midway leaves visible what it had already
// stored.
class UpgradesTest : public tabletest::TableTest {
 protected:
  static Json RowText(const char* name, std::vector<float> durations) {
    Upgrade row;
    row.name = name;
    row.durations = std::move(durations);
    row.pricesLadder = std::vector<std::int32_t>{1, 2};
    return Json(row.ToJson());
  }
};

TEST_F(UpgradesTest, RowsLoadUnderTheirKinds) {
  WriteTable("Text/Upgrades", Json{{"coinmagnet", RowText("Magnet", {10, 12})}, {"helmet", RowText("Board", {30})}});
  ASSERT_TRUE(Upgrades::LoadFile());
  EXPECT_EQ(Upgrades::upgrades.size(), 2u);
  EXPECT_EQ(Upgrades::TryGet(PropType::coinmagnet)->name, "Magnet");
  EXPECT_EQ(Upgrades::TryGet(PropType::coinmagnet)->getPrice(1), 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UpgradesTest, BadMemberEndsTheLoadAndKeepsTheRowsBefore) {
  struct Case {
    const char* key;
    Json value;
    const char* message;
  };
  // The first two keys match no kind, the third value is an object where row text is expected, and
  // the fourth is row text with a string among its numbers. The magnet case also depends on rows
  // being read in written order: sorted by key, helmet would load before it and two rows would
  // remain.
  for (const Case& c : {Case{"doublecoins", RowText("x", {1}), "doublecoins is no power-up kind"},
                        Case{"magnet", RowText("x", {1}), "magnet is no power-up kind"},
                        Case{"flypack", Json{{"name", "x"}}, "the row flypack is damaged"},
                        Case{"flypack", Json("{\"durations\": [1, \"two\"]}"), "the row flypack is damaged"}}) {
    SCOPED_TRACE(c.key);
    log_.Clear();
    WriteTable("Text/Upgrades", Json{{"coinmagnet", RowText("Magnet", {10})}, {c.key, c.value},
                                     {"helmet", RowText("Board", {30})}});
    EXPECT_FALSE(Upgrades::LoadFile());
    EXPECT_TRUE(Logged(c.message));
    // Only coinmagnet is left, because helmet comes after the bad member and is not reached.
    EXPECT_EQ(Upgrades::upgrades.size(), 1u);
    EXPECT_NE(Upgrades::TryGet(PropType::coinmagnet), nullptr);
  }
}

TEST_F(UpgradesTest, MissingOrEmptyTableIsAnErrorAndLeavesTheTable) {
  Upgrades::upgrades[PropType::gem].name = "kept";
  // The null case must come first, since a text written by one pass is still there for the next.
  for (const char* text : {static_cast<const char*>(nullptr), "", "{}", "[]", "nonsense"}) {
    SCOPED_TRACE(text ? text : "missing");
    log_.Clear();
    if (text) WriteText("Text/Upgrades", std::string_view(text));
    EXPECT_FALSE(Upgrades::LoadFile());
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Upgrades::TryGet(PropType::gem)->name, "kept");
  }
}

TEST_F(UpgradesTest, RowWithoutALadderHasNoPrice) {
  const Upgrade row = Upgrade().Parse(R"({"name": "Gem"})");
  // The second pass, with the log cleared, shows that the warning is repeated on each call.
  for (int i = 0; i < 2; ++i) {
    log_.Clear();
    EXPECT_EQ(row.getPrice(0), -1);
    EXPECT_TRUE(Logged("Prices is not initialized", engine::LogLevel::Warning));
  }
}

TEST_F(UpgradesTest, PriceBeyondTheLadderIsNoPrice) {
  // Ladder indexes start at zero, so 2 reads the last price, 4. Both 3 and -1 fall outside, and
  // each gives -1 and one warning.
  const Upgrade row = Upgrade().Parse(R"({"name": "Magnet", "pricesLadder": [1, 2, 4]})");
  EXPECT_EQ(row.getPrice(2), 4);
  EXPECT_EQ(row.getPrice(3), -1);
  EXPECT_EQ(row.getPrice(-1), -1);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);
}

TEST_F(UpgradesTest, DurationsByTier) {
  const Upgrade row = Upgrade().Parse(R"({"durations": [10, 12.5, 15]})");
  struct Case {
    int tier;
    float seconds;
  };
  // Unlike prices, durations clamp the tier: 3 and 9 read the last entry, 15, and -1 reads the
  // first, 10.
  for (const Case& c : {Case{0, 10}, Case{1, 12.5f}, Case{2, 15}, Case{3, 15}, Case{9, 15}, Case{-1, 10}}) {
    EXPECT_EQ(row.GetDuration(c.tier), c.seconds) << c.tier;
  }
  EXPECT_EQ(Upgrade().Parse("{}").GetDuration(0), 0);
  EXPECT_EQ(Upgrade().Parse(R"({"durations": []})").GetDuration(2), 0);
}

TEST_F(UpgradesTest, KindsWithoutARowReadAsZero) {
  Upgrades::upgrades[PropType::headsprint] = Upgrade().Parse(R"({"durations": [8], "speed": 600, "landSpeed": 0.25})");
  EXPECT_EQ(Upgrades::GetDuration(PropType::headsprint, 0), 8);
  EXPECT_EQ(Upgrades::GetSpeed(PropType::headsprint), 600);
  EXPECT_EQ(Upgrades::GetLandSpeed(PropType::headsprint), 0.25f);
  EXPECT_EQ(Upgrades::GetDuration(PropType::flypack, 3), 0);
  EXPECT_EQ(Upgrades::GetSpeed(PropType::flypack), 0);
  EXPECT_EQ(Upgrades::GetLandSpeed(PropType::flypack), 0);
  EXPECT_EQ(Upgrades::GetSpawnProbability(PropType::gem), 0);
}

TEST_F(UpgradesTest, NameTwoLinesIsPreferredUnlessEmpty) {
  EXPECT_EQ(Upgrade().Parse(R"({"name": "Coin Magnet", "nameTwoLines": "Coin\nMagnet"})").GetName(), "Coin\nMagnet");
  // An empty two-line name counts as absent, so the plain name is used.
  EXPECT_EQ(Upgrade().Parse(R"({"name": "Coin Magnet", "nameTwoLines": ""})").GetName(), "Coin Magnet");
  EXPECT_EQ(Upgrade().Parse(R"({"name": "Coin Magnet"})").GetName(), "Coin Magnet");
}

TEST_F(UpgradesTest, WriterRoundTripsTheTable) {
  Upgrades::Init();
  EXPECT_EQ(Upgrades::upgrades.size(), 10u);
  // A row without a ladder must come back without one, not with an empty list.
  Upgrades::upgrades[PropType::letters].pricesLadder.reset();
  Upgrades::upgrades[PropType::flypack].durations = std::vector<float>{8, 9.5f, 0.1f};
  ASSERT_TRUE(Upgrades::Save());
  std::map<PropType, std::string> rows;
  // Rows are captured as text before the tables are cleared, so that the reloaded ones have
  // something to be compared with.
  for (const auto& [kind, row] : Upgrades::upgrades) rows[kind] = row.ToJson();
  tabletest::ClearAllTables();
  ASSERT_TRUE(Upgrades::LoadFile());
  ASSERT_EQ(Upgrades::upgrades.size(), rows.size());
  for (const auto& [kind, row] : Upgrades::upgrades) EXPECT_EQ(row.ToJson(), rows.at(kind));
  EXPECT_FALSE(Upgrades::upgrades.at(PropType::letters).pricesLadder.has_value());
}

}  // namespace
