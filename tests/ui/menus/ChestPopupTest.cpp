// Menus tests: the chest opening popup in the real game scene: per grade the chest under the
// celebration anchor, the prize rolled and granted at once, what is shown equal to what is given,
// the opening's clips, flights and prompt, the tap that clears it; an unknown grade, an empty roll
// and items the popup cannot show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiSystem.h"
#include "profile/Chest.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/menus/ChestPopup.h"
#include "ui/menus/UIModelController.h"

namespace testsupport {
namespace {

using Item = CelebrationRewardType;

// What the profile holds of each thing a chest gives.
struct Holdings {
  int coins, keys, fragments, magnetTokens, multiplierTokens, coinTokens, jetpackTokens, headStarts, boosters;
  static Holdings Now() {
    const GameDataInfo& p = GameDataInfo::Instance();
    return {p.amountOfCoins(),
            p.amountOfKeys(),
            p.amountOfFragments(),
            p.GetAttributeTokenAmount(AttributeType::CM),
            p.GetAttributeTokenAmount(AttributeType::DM),
            p.GetAttributeTokenAmount(AttributeType::DC),
            p.GetAttributeTokenAmount(AttributeType::FP),
            p.GetUpgradeAmount(PropType::headsprint),
            p.GetUpgradeAmount(PropType::scorebooster)};
  }
  // The holdings after `items` are given on top of these.
  Holdings With(const std::vector<ChestPopup::ShownItem>& items) const {
    Holdings h = *this;
    for (const ChestPopup::ShownItem& item : items) {
      switch (item.itemType) {
        case Item::coins: h.coins += item.amount; break;
        case Item::keys: h.keys += item.amount; break;
        case Item::fragment: h.fragments += item.amount; break;
        case Item::AttributeToken:
          if (item.upgradeTokenType == AttributeType::CM) h.magnetTokens += item.amount;
          if (item.upgradeTokenType == AttributeType::DM) h.multiplierTokens += item.amount;
          if (item.upgradeTokenType == AttributeType::DC) h.coinTokens += item.amount;
          if (item.upgradeTokenType == AttributeType::FP) h.jetpackTokens += item.amount;
          break;
        case Item::powerup:
          if (item.propType == PropType::headsprint) h.headStarts += item.amount;
          if (item.propType == PropType::scorebooster) h.boosters += item.amount;
          break;
        default: break;
      }
    }
    return h;
  }
  bool operator==(const Holdings&) const = default;
};

Chest::Entry Entry(Item type, int min, int max, PropType prop = PropType::_notset,
                   AttributeType token = AttributeType::NOTSET) {
  Chest::Entry entry;
  entry.itemType = type;
  entry.min = min;
  entry.max = max;
  entry.propType = prop;
  entry.upgradeTokenType = token;
  return entry;
}

class ChestPopupTest : public RaceGameTest {
 protected:
  void SetUp() override {
    RaceGameTest::SetUp();
    savedTables = Chest::prizeTables;
    savedGrade = ChestScreenManager::chestTypeOfOpened;
  }
  void TearDown() override {
    Chest::prizeTables = savedTables;
    ChestScreenManager::chestTypeOfOpened = savedGrade;
    RaceGameTest::TearDown();
  }

  // The grade's table holds one outcome only.
  static void OnlyPrize(Chest::Type grade, std::vector<Chest::Entry> entries) {
    Chest::PrizeEntry prize;
    prize.entries = std::move(entries);
    prize.weight = 1;
    Chest::prizeTables[static_cast<std::size_t>(grade)] = {prize};
  }
  ChestPopup& Open(Chest::Type grade) {
    ChestScreenManager::chestTypeOfOpened = grade;
    screens->PushPopup(ChestPopup::kName);
    return *Screen<ChestPopup>(ChestPopup::kName);
  }
  static engine::SceneObject* Anchor() { return UIModelController::Instance()->CelebrationPopupAnchor(); }
  bool Tap(ChestPopup& popup) { return engine::ui::Ui::System().Click(popup.skipCollider->object()); }
  const std::string& Head() const { return screens->GetCurrentPopupName(); }
  int Warnings() const { return logs.Count(engine::LogLevel::Warning); }

  std::vector<std::vector<Chest::PrizeEntry>> savedTables;
  Chest::Type savedGrade = Chest::Type::Sliver;
};

// Every grade: its own chest model, the prize granted before anything moves, the counts shown equal
// to what was given; the clips, the prompt after the flights, then one tap clears it all.
TEST_F(ChestPopupTest, EachGradeOpensItsChestGrantsThePrizeAndShowsWhatItGave) {
  struct Case {
    Chest::Type grade;
    const char* model;
  };
  for (const Case& c : {Case{Chest::Type::Copper, "CopperChest"}, Case{Chest::Type::Sliver, "SilverChest"},
                        Case{Chest::Type::Gold, "GoldChest"}}) {
    SCOPED_TRACE(c.model);
    engine::Random::InitState(77);
    OnlyPrize(c.grade, {Entry(Item::coins, 5, 10), Entry(Item::keys, 1, 1),
                        Entry(Item::AttributeToken, 2, 2, PropType::_notset, AttributeType::DM),
                        Entry(Item::powerup, 3, 3, PropType::headsprint)});
    const Holdings before = Holdings::Now();
    ChestPopup& popup = Open(c.grade);
    ASSERT_EQ(Head(), ChestPopup::kName);
    // Granted as the popup shows, before any icon has moved.
    ASSERT_EQ(popup.shownItems().size(), 4u);
    EXPECT_EQ(Holdings::Now(), before.With(popup.shownItems()));
    const int coins = popup.shownItems()[0].amount;
    EXPECT_GE(coins, 5);
    EXPECT_LE(coins, 10);
    EXPECT_EQ(popup.shownItems()[1].amount, 1);
    EXPECT_EQ(popup.shownItems()[2].amount, 2);
    EXPECT_EQ(popup.shownItems()[3].amount, 3);
    EXPECT_EQ(popup.shownItems()[0].label->text(), "X " + std::to_string(coins));
    EXPECT_EQ(popup.shownItems()[3].label->text(), "X 3");
    ASSERT_NE(popup.currentChest.get(), nullptr);
    EXPECT_EQ(popup.currentChest->parent(), Anchor());
    EXPECT_EQ(popup.currentChest->name(), c.model);
    const engine::Animation* clips = popup.currentChest->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying(ChestPopup::kDownClip));
    for (const ChestPopup::ShownItem& item : popup.shownItems()) {
      ASSERT_NE(item.icon.get(), nullptr);
      EXPECT_EQ(item.icon->parent(), Anchor());
      EXPECT_FALSE(item.label->object().activeSelf());
    }
    // A tap while it plays does nothing.
    EXPECT_FALSE(popup.skipCollider->enabled());
    popup.TapToEnd();
    Step(10);
    EXPECT_EQ(Head(), ChestPopup::kName);
    ASSERT_TRUE(StepUntil([&] { return popup.waitingForTap(); }, 60 * 6));
    EXPECT_TRUE(popup.skipCollider->enabled());
    for (const ChestPopup::ShownItem& item : popup.shownItems()) {
      EXPECT_TRUE(item.label->object().activeSelf());
      EXPECT_NEAR(item.icon->transform().localScale().x, 3, 1e-4);
    }
    std::vector<engine::ui::Label*> labels;
    popup.tmp->GetComponentsInChildren(labels, false);
    bool promptShown = false;
    for (const engine::ui::Label* label : labels) promptShown = promptShown || label->text() == ChestPopup::kTapToContinue;
    EXPECT_TRUE(promptShown);
    // Nothing more is given by the opening itself.
    EXPECT_EQ(Holdings::Now(), before.With(popup.shownItems()));
    EXPECT_TRUE(Tap(popup));
    Step();
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(Anchor()->childCount(), 0u);
    EXPECT_EQ(popup.tmp.get(), nullptr);
  }
  EXPECT_EQ(Errors(), 0);
}

// The game's own tables, seeded: whatever each grade rolls, the profile gains exactly what shows.
TEST_F(ChestPopupTest, TheShippedTablesGiveExactlyWhatTheyShow) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    for (Chest::Type grade : {Chest::Type::Copper, Chest::Type::Sliver, Chest::Type::Gold}) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", grade " << static_cast<int>(grade));
      engine::Random::InitState(seed);
      const Holdings before = Holdings::Now();
      ChestPopup& popup = Open(grade);
      ASSERT_EQ(Head(), ChestPopup::kName);
      EXPECT_FALSE(popup.shownItems().empty());
      EXPECT_EQ(Holdings::Now(), before.With(popup.shownItems()));
      screens->ClosePopup(std::string(ChestPopup::kName));
      Step();
      EXPECT_EQ(Anchor()->childCount(), 0u);
    }
  }
  EXPECT_EQ(Errors(), 0);
}

// The icons' places on screen: left-high, centre-low, right-high, and a fourth further right.
TEST_F(ChestPopupTest, TheIconsFlyToTheirPlacesOnScreen) {
  struct Case {
    int i;
    float x, y;
  };
  for (const Case& c : {Case{0, 250, 700}, Case{1, 500, 500}, Case{2, 750, 700}, Case{3, 1000, 700}}) {
    const engine::Vector3 at = ChestPopup::IconScreenTarget(c.i, 1000, 1000);
    EXPECT_FLOAT_EQ(at.x, c.x) << c.i;
    EXPECT_FLOAT_EQ(at.y, c.y) << c.i;
    EXPECT_FLOAT_EQ(at.z, 400) << c.i;
  }
}

// A grade outside the three opens nothing; a roll with nothing in it and a prize of kinds the popup
// cannot show give nothing and show nothing: each is logged and the popup closes by itself.
TEST_F(ChestPopupTest, AChestThatCannotBeShownIsLoggedGivesNothingAndCloses) {
  struct Case {
    const char* what;
    Chest::Type grade;
    std::vector<Chest::Entry> entries;
    bool table;  // the grade's table is replaced
  };
  const Case cases[] = {
      {"unknown grade", static_cast<Chest::Type>(7), {}, false},
      {"empty roll", Chest::Type::Gold, {}, true},
      {"no prize in the table", Chest::Type::Copper, {}, true},
      {"only kinds it cannot show",
       Chest::Type::Sliver,
       {Entry(Item::character, 1, 1), Entry(Item::powerup, 1, 1, PropType::flypack),
        Entry(Item::AttributeToken, 1, 1, PropType::_notset, AttributeType::NOTSET)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.table) {
      if (c.entries.empty() && std::string(c.what) == "no prize in the table")
        Chest::prizeTables[static_cast<std::size_t>(c.grade)].clear();
      else
        OnlyPrize(c.grade, c.entries);
    }
    const Holdings before = Holdings::Now();
    const int errors = Errors();
    ChestPopup& popup = Open(c.grade);
    EXPECT_TRUE(popup.shownItems().empty());
    EXPECT_GT(Errors(), errors);
    Step(2);
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(Holdings::Now(), before);
    EXPECT_EQ(Anchor()->childCount(), 0u);
    EXPECT_EQ(popup.tmp.get(), nullptr);
  }
  // The queue still opens the next chest.
  OnlyPrize(Chest::Type::Gold, {Entry(Item::coins, 1, 1)});
  EXPECT_EQ(Open(Chest::Type::Gold).shownItems().size(), 1u);
}

// Items the popup cannot show are left out of a prize that has others: those are given and shown,
// the rest neither.
TEST_F(ChestPopupTest, AnItemOfAnUnlistedKindIsNeitherGivenNorShown) {
  OnlyPrize(Chest::Type::Sliver, {Entry(Item::character, 1, 1), Entry(Item::coins, 4, 4),
                                  Entry(Item::powerup, 2, 2, PropType::flypack), Entry(Item::fragment, 6, 6)});
  const Holdings before = Holdings::Now();
  const int flights = GameDataInfo::Instance().GetUpgradeAmount(PropType::flypack);
  const int warnings = Warnings();
  ChestPopup& popup = Open(Chest::Type::Sliver);
  ASSERT_EQ(popup.shownItems().size(), 2u);
  EXPECT_EQ(popup.shownItems()[0].itemType, Item::coins);
  EXPECT_EQ(popup.shownItems()[1].itemType, Item::fragment);
  EXPECT_EQ(Warnings(), warnings + 2);
  Holdings expected = before;
  expected.coins += 4;
  expected.fragments += 6;
  EXPECT_EQ(Holdings::Now(), expected);
  EXPECT_EQ(GameDataInfo::Instance().GetUpgradeAmount(PropType::flypack), flights);
}

}  // namespace
}  // namespace testsupport
