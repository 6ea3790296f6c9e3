// Tests of the hover-board table and its menu order: the two error texts, an order that fails,
// and records with missing members.
#include <gtest/gtest.h>

#include "profile/Helmets.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;
using Helm = Helmets::HelmType;

// Board and order tables are written as assets, loaded with Helmets::Load, and the static helmData
// and helmOrder are checked along with the logged errors. The boards load first and the order
// second, because order entries are looked up among the loaded boards. A failure in either part
// makes Load return false and leaves the order empty, while boards read before the failure stay.
class HelmetsTest : public tabletest::TableTest {
 protected:
  // A board is stored as a JSON text inside the table, not as a nested object, so the record is
  // written out with ToJson and then wrapped as a string value.
  static Json BoardText(const char* name, int price, Helmets::UnlockType unlock) {
    Helmets::Helm helm;
    helm.name = name;
    helm.price = price;
    helm.unlockType = unlock;
    return Json(helm.ToJson());
  }
  void WriteBoards(const Json& boards, const Json& order) {
    WriteTable("Text/Helm", boards);
    WriteTable("Text/HelmOrder", order);
  }
};

TEST_F(HelmetsTest, BoardsAndOrderLoad) {
  WriteBoards(Json{{"normal", BoardText("Board", 0, Helmets::UnlockType::alwaysUnlocked)},
                   {"rome", BoardText("Chariot", 75, Helmets::UnlockType::keys)}},
              Json::array({"normal", "rome"}));
  ASSERT_TRUE(Helmets::Load());
  EXPECT_EQ(Helmets::helmData.size(), 2u);
  EXPECT_EQ(Helmets::helmOrder, (std::vector<Helm>{Helm::normal, Helm::rome}));
  EXPECT_EQ(Helmets::TryGetHelm(Helm::rome)->price, 75);
  EXPECT_EQ(Helmets::TryGetHelm(Helm::rome)->unlockType, Helmets::UnlockType::keys);
  // A type that exists but has no board in the table gives null.
  EXPECT_EQ(Helmets::TryGetHelm(Helm::miami), nullptr);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(HelmetsTest, BadBoardEndsTheLoadAndTheOrderStaysEmpty) {
  struct Case {
    const char* key;
    Json value;
  };
  // An unknown name, a name in the wrong case, a cut-off record and a price of the wrong type all
  // end in the same message, which names the board's key.
  for (const Case& c : {Case{"nosuchboard", BoardText("X", 1, Helmets::UnlockType::coins)},
                        Case{"Miami", BoardText("X", 1, Helmets::UnlockType::coins)},
                        Case{"miami", Json("{\"price\": ")}, Case{"miami", Json("{\"price\": \"ten\"}")}}) {
    SCOPED_TRACE(c.key);
    log_.Clear();
    // Starts with a filled order, so the check below proves that a failed load clears it and not
    // merely that it was never set.
    Helmets::helmOrder = {Helm::normal};
    WriteBoards(Json{{"normal", BoardText("Board", 0, Helmets::UnlockType::alwaysUnlocked)}, {c.key, c.value},
                     {"rome", BoardText("Chariot", 75, Helmets::UnlockType::keys)}},
                Json::array({"normal"}));
    EXPECT_FALSE(Helmets::Load());
    EXPECT_TRUE(Logged(std::string(c.key) + " is not a membor of HelmType!"));
    // Boards are read in the order they were written: normal is kept, the bad board ends the load
    // and rome is never reached. Sorted keys would put miami before normal and leave no boards at
    // all.
    EXPECT_EQ(Helmets::helmData.size(), 1u);
    EXPECT_TRUE(Helmets::helmOrder.empty());
  }
}

TEST_F(HelmetsTest, BoardValueThatIsNoTextEndsTheLoad) {
  // The value here is a JSON object where a text is expected, so it is refused before any record
  // is parsed.
  WriteBoards(Json{{"normal", Json{{"name", "Board"}}}}, Json::array({"normal"}));
  EXPECT_FALSE(Helmets::Load());
  EXPECT_TRUE(Logged("the board normal is no record text"));
  EXPECT_TRUE(Helmets::helmData.empty());
}

TEST_F(HelmetsTest, OrderThatFailsLeavesAnEmptyOrder) {
  const Json boards{{"normal", BoardText("Board", 0, Helmets::UnlockType::alwaysUnlocked)},
                    {"monster", BoardText("Monster", 0, Helmets::UnlockType::ad)}};
  struct Case {
    Json order;
    const char* message;
  };
  // A repeated board, a name in the wrong case, an entry that is no text, an empty list and a
  // table that is no list each fail with a message of their own.
  for (const Case& c : {Case{Json::array({"normal", "monster", "normal"}), "normal has exist!"},
                        Case{Json::array({"normal", "Monster"}), "Monster is not a membor of HelmType!"},
                        Case{Json::array({"normal", 2}), "2 is no board name"},
                        Case{Json::array(), "holds no boards"}, Case{Json::object(), "holds no boards"}}) {
    SCOPED_TRACE(c.message);
    log_.Clear();
    WriteBoards(boards, c.order);
    EXPECT_FALSE(Helmets::Load());
    EXPECT_TRUE(Logged(c.message));
    EXPECT_EQ(Helmets::helmData.size(), 2u);
    // normal was valid and came first in three of these orders, yet it is not kept: an order
    // counts as a whole or not at all. The boards are unaffected.
    EXPECT_TRUE(Helmets::helmOrder.empty());
  }
}

TEST_F(HelmetsTest, OrderEntryWithoutABoardIsLeftOut) {
  // bouncer is a known type without a board, so it is logged and skipped and the load still
  // succeeds. An unknown name such as "Monster" would end it.
  WriteBoards(Json{{"normal", BoardText("Board", 0, Helmets::UnlockType::alwaysUnlocked)}},
              Json::array({"normal", "bouncer"}));
  EXPECT_TRUE(Helmets::Load());
  EXPECT_EQ(Helmets::helmOrder, std::vector<Helm>{Helm::normal});
  EXPECT_TRUE(Logged("bouncer is not in the board table"));
}

TEST_F(HelmetsTest, MissingTablesAreErrors) {
  // operator[] adds a default board, so both tables hold something that the failed load has to
  // clear.
  Helmets::helmData[Helm::normal];
  Helmets::helmOrder = {Helm::normal};
  EXPECT_FALSE(Helmets::Load());
  EXPECT_TRUE(Logged("The board table Text/Helm is missing or empty."));
  EXPECT_TRUE(Helmets::helmData.empty());
  EXPECT_TRUE(Helmets::helmOrder.empty());
  // With the boards present and the order still missing, the load gets one step further: it fails
  // on the order but keeps the board.
  WriteTable("Text/Helm", Json{{"normal", BoardText("Board", 0, Helmets::UnlockType::alwaysUnlocked)}});
  EXPECT_FALSE(Helmets::Load());
  EXPECT_TRUE(Logged("The board order Text/HelmOrder is missing or empty."));
  EXPECT_EQ(Helmets::helmData.size(), 1u);
}

TEST_F(HelmetsTest, MissingMembersKeepTheirDefaults) {
  // Only two members are given, and unlockType is stored as a number, where 2 reads as coins.
  const Helmets::Helm helm = Helmets::Helm::Parse(R"({"name": "Board", "unlockType": 2})");
  EXPECT_EQ(helm.name, "Board");
  EXPECT_TRUE(helm.description.empty());
  EXPECT_EQ(helm.price, 0);
  EXPECT_EQ(helm.unlockType, Helmets::UnlockType::coins);
}

TEST_F(HelmetsTest, WriterRoundTripsBothAssets) {
  // With nothing loaded there is nothing to write, and Save reports that as a failure.
  EXPECT_FALSE(Helmets::Save());
  Helmets::helmData[Helm::miami] = {"Miami", "helm_miami", 250, Helmets::UnlockType::coins, "Sunset"};
  Helmets::helmData[Helm::normal] = {"Board", "helm_normal", 0, Helmets::UnlockType::alwaysUnlocked, ""};
  Helmets::helmOrder = {Helm::miami, Helm::normal};
  ASSERT_TRUE(Helmets::Save());
  // The text is taken before the tables are cleared, so the last check compares the reloaded board
  // with the original. Comparing the JSON text covers all its members at once.
  const std::string miami = Helmets::helmData.at(Helm::miami).ToJson();
  tabletest::ClearAllTables();
  ASSERT_TRUE(Helmets::Load());
  EXPECT_EQ(Helmets::helmOrder, (std::vector<Helm>{Helm::miami, Helm::normal}));
  EXPECT_EQ(Helmets::helmData.at(Helm::miami).ToJson(), miami);
}

}  // namespace
