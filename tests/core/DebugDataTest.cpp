// Run core tests: the developer panel: its layout, the fields bound to the profile and what typing
// into them changes, the character grid and its tier rows, the number parser, and the menu swipe
// sequence that opens it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DebugData.h"
#include "core/RunTestBase.h"
#include "engine/Gui.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GuiControl;
using engine::GuiDraw;
using engine::Rect;
using Type = Characters::CharacterType;

// The fields, by where they stand.
constexpr Rect kCoinsField{60, 40, 60, 20};
constexpr Rect kGemsField{200, 40, 60, 20};
constexpr Rect kFragmentsField{200, 60, 60, 20};
constexpr Rect kCollectedField{200, 80, 60, 20};
// Token and tier fields stand in the order of kTokenOrder, so one index serves all three arrays:
// index 2 is DM, at x 100 in the second row. A change of order in one array must be made in the
// others too.
constexpr Rect kTokenFields[] = {{100, 120, 50, 20}, {250, 120, 50, 20}, {100, 145, 50, 20}, {250, 145, 50, 20}};
constexpr AttributeType kTokenOrder[] = {AttributeType::CM, AttributeType::DC, AttributeType::DM, AttributeType::FP};
// These fields are drawn only while a character other than "none" is chosen in the grid.
constexpr Rect kTierFields[] = {{100, 270, 50, 20}, {250, 270, 50, 20}, {100, 295, 50, 20}, {250, 295, 50, 20}};

class DebugDataTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    // The profile's new tiers come from the table, as at launch.
    ASSERT_TRUE(Characters::LoadFile());
    profile = &GameDataInfo::Instance();
    panel = &engine::SceneObject::Create("DebugData").AddComponent<DebugData>();
    // One step gives the panel its first pass, so LastPass() already holds its controls when a
    // test body starts.
    Step();
  }

  // Copies the matching entries in drawing order, so the result stays usable after later steps.
  static std::vector<GuiDraw> Drawn(GuiControl control) {
    std::vector<GuiDraw> out;
    for (const GuiDraw& d : engine::Gui::LastPass())
      if (d.control == control) out.push_back(d);
    return out;
  }
  // Finds a text field by its exact rectangle, since fields carry no name, and gives nullptr if
  // none was drawn there. The pointer leads into the last pass, so look the field up again after
  // each Step().
  static const GuiDraw* FieldAt(const Rect& rect) {
    for (const GuiDraw& d : engine::Gui::LastPass())
      if (d.control == GuiControl::TextField && d.rect == rect) return &d;
    return nullptr;
  }
  // Types into a field and lets the next pass take it.
  void TypeInto(const Rect& field, std::string text) {
    engine::Gui::QueueText(field, std::move(text));
    Step();
  }
  void Click(std::string caption) {
    engine::Gui::QueueClick(std::move(caption));
    Step();
  }

  engine::LogCapture logs;
  GameDataInfo* profile = nullptr;
  DebugData* panel = nullptr;
};

TEST_F(DebugDataTest, ThePanelDrawsItsLabelsFieldsAndGridInRed) {
  struct Caption {
    const char* text;
    Rect rect;
  };
  const Caption labels[] = {
      {"SetDatas", {20, 20, 100, 20}},          {"Coins:", {20, 40, 40, 20}},
      {"Gems:", {150, 40, 50, 20}},             {"characterTokensAmount:", {20, 60, 150, 20}},
      {"CollectCoinsByRun:", {20, 80, 150, 20}}, {"AttributeTokenAmount", {20, 100, 100, 20}},
      {"CM", {50, 120, 50, 20}},                {"DC", {200, 120, 50, 20}},
      {"DM", {50, 145, 50, 20}},                {"FP", {200, 145, 50, 20}},
      {"CharacterAttributeTier", {20, 160, 200, 20}}, {"CM", {50, 270, 50, 20}},
      {"DC", {200, 270, 50, 20}},               {"DM", {50, 295, 50, 20}},
      {"FP", {200, 295, 50, 20}},
  };
  const std::vector<GuiDraw> drawn = Drawn(GuiControl::Label);
  // The count must match before the loop, which uses one index for both lists.
  ASSERT_EQ(drawn.size(), std::size(labels));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].text, labels[i].text) << i;
    EXPECT_EQ(drawn[i].rect, labels[i].rect) << labels[i].text;
  }
  // This pass covers fields and grid cells as well as labels.
  for (const GuiDraw& d : engine::Gui::LastPass()) EXPECT_EQ(d.color, engine::Color(1, 0, 0, 1)) << d.text;
  // The colour is the panel's alone.
  EXPECT_EQ(engine::Gui::color(), engine::Color::White());

  // The fields show the profile's values as decimal text.
  profile->amountOfCoins(1234);
  profile->amountOfKeys(7);
  profile->amountOfFragments(3);
  profile->SetAttributeTokenAmount(AttributeType::DM, 9);
  // Values set directly on the profile show up only once a new pass has been drawn.
  Step();
  EXPECT_EQ(FieldAt(kCoinsField)->text, "1234");
  EXPECT_EQ(FieldAt(kGemsField)->text, "7");
  EXPECT_EQ(FieldAt(kFragmentsField)->text, "3");
  EXPECT_EQ(FieldAt(kTokenFields[2])->text, "9");
  EXPECT_EQ(FieldAt(kTierFields[0])->text,
            std::to_string(profile->GetTiersOfCurrentCharacter(Type::vunto, AttributeType::CM)));

  // The grid: four cells a row over the ten names, "none" last, the first chosen.
  const std::vector<GuiDraw> cells = Drawn(GuiControl::SelectionGridCell);
  // Stops here on a wrong count, because cells[4] and back() below rely on the cells being there.
  ASSERT_EQ(cells.size(), 10u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].text, Characters::CharacterTypeNames().NameOf(static_cast<Type>(i)));
    EXPECT_EQ(cells[i].on, i == 0) << i;
  }
  EXPECT_EQ(cells.back().text, "none");
  // Ten names at four a row need three rows, which share a height of 80, about 26.67 each. Cell 4
  // opens the second row, so it is back at x 20 with y at 180 + 26.67.
  EXPECT_EQ(cells[4].rect, (Rect{20, 180 + 80.0f / 3, 100, 80.0f / 3}));
}

TEST_F(DebugDataTest, TypedNumbersGoThroughTheProfileSettersAtTheNextPass) {
  using Getter = std::function<std::int32_t()>;
  // Builds a getter for one token kind. The kind is captured by value because the getter is called
  // long after this lambda has returned.
  auto tokens = [this](AttributeType kind) -> Getter {
    return [this, kind] { return profile->GetAttributeTokenAmount(kind); };
  };
  struct Case {
    const char* what;
    Rect field;
    const char* typed;
    Getter value;
    std::int32_t expected;
  };
  const Getter coins = [this] { return profile->amountOfCoins(); };
  // The rows run in order on one profile, so an expected value can come from an earlier row: the
  // 300 set by "  +300 " must survive both the empty field and "12x". The row with "-5" then tells
  // a clamped number, stored as 0, from refused text, which would have left 300.
  const Case cases[] = {
      {"coins", kCoinsField, "250", coins, 250},
      {"coins, blanks and a sign", kCoinsField, "  +300 ", coins, 300},
      {"coins: an empty field keeps the value", kCoinsField, "", coins, 300},
      {"coins: no number keeps the value", kCoinsField, "12x", coins, 300},
      {"coins: the clamp stores a negative as 0", kCoinsField, "-5", coins, 0},
      {"gems", kGemsField, "17", [this] { return profile->amountOfKeys(); }, 17},
      {"fragments", kFragmentsField, "4", [this] { return profile->amountOfFragments(); }, 4},
      {"coins by run", kCollectedField, "900", [this] { return profile->coinsCollectByRun(); }, 900},
      // The profile only ever raises this one.
      {"coins by run never falls", kCollectedField, "10", [this] { return profile->coinsCollectByRun(); }, 900},
      {"CM tokens", kTokenFields[0], "1", tokens(AttributeType::CM), 1},
      {"DC tokens", kTokenFields[1], "2", tokens(AttributeType::DC), 2},
      {"DM tokens", kTokenFields[2], "3", tokens(AttributeType::DM), 3},
      {"FP tokens", kTokenFields[3], "4", tokens(AttributeType::FP), 4},
      {"tokens never go below 0", kTokenFields[3], "-4", tokens(AttributeType::FP), 0},
  };
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    EXPECT_EQ(c.value(), c.expected) << c.what;
    // The next pass shows what the profile holds, not what was typed.
    Step();
    EXPECT_EQ(FieldAt(c.field)->text, std::to_string(c.expected)) << c.what;
  }
  // Each token field writes its own kind only.
  EXPECT_EQ(profile->GetAttributeTokenAmount(AttributeType::CM), 1);
  EXPECT_EQ(profile->GetAttributeTokenAmount(AttributeType::DC), 2);
}

TEST_F(DebugDataTest, AnOpenPanelLeftAloneChangesNothingAndRaisesNoEvents) {
  // Saving clears the dirty flag, so if it is set later, the panel has caused it.
  profile->Save();
  ASSERT_FALSE(profile->dirty());
  int coinEvents = 0;
  int tokenEvents = 0;
  profile->onCoinsChanged.Add([&coinEvents] { ++coinEvents; });
  profile->OnAttributeTokensAmountChanged.Add([&tokenEvents](AttributeType) { ++tokenEvents; });
  // Thirty passes draw the fields with nothing typed. Showing a value must not count as editing
  // it, or an open panel would keep marking the profile dirty and raising events.
  Step(30);
  EXPECT_FALSE(profile->dirty());
  EXPECT_EQ(coinEvents, 0);
  EXPECT_EQ(tokenEvents, 0);

  TypeInto(kCoinsField, "40");
  EXPECT_EQ(coinEvents, 1);
  TypeInto(kTokenFields[1], "6");
  EXPECT_EQ(tokenEvents, 1);
  EXPECT_TRUE(profile->dirty());
  // Typed text is taken once; further passes must not apply it again and raise the events a second
  // time.
  Step(10);
  EXPECT_EQ(coinEvents, 1);
  EXPECT_EQ(tokenEvents, 1);
}

TEST_F(DebugDataTest, TheGridChoosesWhoseTiersTheRowsEditAndNoneHidesThem) {
  Click("pelsa");
  EXPECT_EQ(panel->id, static_cast<std::int32_t>(Type::pelsa));
  // A further pass draws the rows with the new id, so the check does not depend on whether the
  // pass that took the click had already drawn them.
  Step();
  for (std::size_t i = 0; i < std::size(kTierFields); ++i)
    EXPECT_EQ(FieldAt(kTierFields[i])->text,
              std::to_string(profile->GetTiersOfCurrentCharacter(Type::pelsa, kTokenOrder[i])));

  // Both values are read before the edit, to show that typing changes one attribute of one
  // character: neither the same attribute of vunto nor another one of pelsa may move.
  const std::int32_t vuntoTier = profile->GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM);
  const std::int32_t pelsaMagnet = profile->GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::CM);
  TypeInto(kTierFields[2], "7");
  EXPECT_EQ(profile->GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::DM), 7);
  EXPECT_EQ(profile->GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::CM), pelsaMagnet);
  EXPECT_EQ(profile->GetTiersOfCurrentCharacter(Type::vunto, AttributeType::DM), vuntoTier);
  // An emptied tier field is no number, so the 7 typed before stays.
  TypeInto(kTierFields[2], "");
  EXPECT_EQ(profile->GetTiersOfCurrentCharacter(Type::pelsa, AttributeType::DM), 7);

  Click("none");
  EXPECT_EQ(panel->id, static_cast<std::int32_t>(Type::none));
  Step();
  for (const Rect& field : kTierFields) EXPECT_EQ(FieldAt(field), nullptr);
  // The eight left are coins, gems, fragments, coins by run and the four token fields.
  EXPECT_EQ(Drawn(GuiControl::TextField).size(), 8u);
  // A grid cell comes last in the pass, so no tier caption or field is drawn after the grid.
  EXPECT_EQ(engine::Gui::LastPass().back().control, GuiControl::SelectionGridCell);
}

TEST_F(DebugDataTest, ASwitchedOffPanelDrawsNothingAndOpeningReadsTheCharacterTableAgain) {
  panel->setEnabled(false);
  Step();
  EXPECT_TRUE(engine::Gui::LastPass().empty());
  // The table is emptied while the panel is off, so entries found after switching it on must have
  // been loaded by that.
  Characters::characterData.clear();
  panel->setEnabled(true);
  EXPECT_FALSE(Characters::characterData.empty());
  EXPECT_NE(Characters::TryGetModel(Type::quembar), nullptr);
}

TEST(DebugDataParse, StringParseToIntTakesWholeDecimalNumbersOnly) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  // None of the valid texts stands for -99, so a fallback cannot pass for a parsed number.
  constexpr std::int32_t def = -99;
  // Blanks may surround the number and one sign may lead it, but "- 3" fails because a blank parts
  // sign and digits. Both ends of the 32-bit range are accepted; 2147483648, one above the top,
  // gives the default instead of wrapping to a negative number.
  const Case cases[] = {
      {"42", 42},          {" -7 ", -7},          {"+5", 5},
      {"\t8\n", 8},        {"0", 0},              {"-2147483648", -2147483648},
      {"2147483647", 2147483647},
      {"", def},           {"   ", def},          {"4.5", def},
      {"12a", def},        {"1 2", def},          {"- 3", def},
      {"+-3", def},        {"+", def},            {"-", def},
      {"2147483648", def}, {"0x10", def},
  };
  for (const Case& c : cases) EXPECT_EQ(DebugData::StringParseToInt(c.text, def), c.expected) << '"' << c.text << '"';
}

// The menu swipe sequence on the run scene, with a panel waiting switched off.
class DebugDataSwipeTest : public testsupport::RunTest {
 protected:
  void BeforeScene() override {
    panel = &engine::SceneObject::Create("DebugData").AddComponent<DebugData>();
    // The panel exists but is off, so a test that finds it enabled knows the swipes did it.
    panel->setEnabled(false);
  }
  void Swipes(std::initializer_list<SwipeDir> directions) {
    for (SwipeDir d : directions) Swipe(d);
  }
  DebugData* panel = nullptr;
};

TEST_F(DebugDataSwipeTest, UpDownLeftRightInTheMenuSwitchesThePanel) {
  Step();
  ASSERT_TRUE(game().IsInTopMenu.Value());
  // Three of the four steps are not enough; only the closing Right switches the panel.
  Swipes({SwipeDir::Up, SwipeDir::Down, SwipeDir::Left});
  EXPECT_FALSE(panel->enabled());
  Swipe(SwipeDir::Right);
  EXPECT_TRUE(panel->enabled());
  // Completing the sequence clears the progress kept in lastDir, so the next one has to begin with
  // Up again.
  EXPECT_EQ(game().lastDir, SwipeDir::None);
  Step();
  EXPECT_NE(engine::Gui::Find("SetDatas"), nullptr);

  // A wrong turn is skipped over, not a restart: up, left, down, left, right still counts.
  Swipes({SwipeDir::Up, SwipeDir::Left, SwipeDir::Down, SwipeDir::Left, SwipeDir::Right});
  // The same sequence works as a toggle: done a second time, it switches the panel off.
  EXPECT_FALSE(panel->enabled());
  Step();
  EXPECT_EQ(engine::Gui::Find("SetDatas"), nullptr);
}

TEST_F(DebugDataSwipeTest, OtherOrdersAndSwipesInARunLeaveThePanelAlone) {
  Step();
  // Traced through: Down is skipped because Up must come first, Up counts, Right, Left and Up are
  // skipped while Down is due, Down counts, and the last Right is skipped because Left is due.
  // Progress therefore rests at Down with the panel still off.
  Swipes({SwipeDir::Down, SwipeDir::Up, SwipeDir::Right, SwipeDir::Left, SwipeDir::Up, SwipeDir::Down,
          SwipeDir::Right});
  EXPECT_FALSE(panel->enabled());
  EXPECT_EQ(game().lastDir, SwipeDir::Down);
  // A tap in the menu is no swipe and goes nowhere.
  Tap();
  EXPECT_EQ(game().lastDir, SwipeDir::Down);

  // Progress is cleared by hand, so that what is left from the menu cannot affect the swipes in
  // the run.
  game().lastDir = SwipeDir::None;
  LaunchIntoRun();
  Swipes({SwipeDir::Up, SwipeDir::Down, SwipeDir::Left, SwipeDir::Right});
  EXPECT_FALSE(panel->enabled());
  // In a run not even the first Up is recorded. None would also follow a completed sequence, so
  // this check needs the one on the panel beside it.
  EXPECT_EQ(game().lastDir, SwipeDir::None);
}

}  // namespace
