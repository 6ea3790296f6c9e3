// UI framework tests: the slot row: made from its first slot, grown and trimmed to the item count,
// and marked by a moving marker or by lighting every slot up to the selected one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/SlotsHelp.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::ui::Sprite;

// Builds small slot rows in a scene and checks how SlotsHelp fills, resizes and marks them.
// MakeRow makes a row with a first slot showing kOff and a marker showing kOn; the row picks up
// both sprite names at creation, Init then adds slots up to the prepared count, and ChangeSelected
// marks one of them. Calling ChangeSelected before a successful Init is logged as an error. Names
// and Shown turn a row into plain lists, so that one comparison covers all its slots.
constexpr const char* kOn = "dot_on";
constexpr const char* kOff = "dot_off";

// "Dots" with its first slot "Dot" (kOff) at (-20, 5) and the marker "Marker" (kOn) beside it.
class SlotsHelpTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
  }

  // Every setting is written before the batch closes, because the row uses its slots, marker and
  // type at creation: the tests find the names taken and the marker shown or hidden as soon as
  // this returns. rowObject points to the latest row only.
  SlotsHelp& MakeRow(SlotsHelp::SelectType type, bool willInit, int prepare, bool withFirstSlot = true) {
    rt().world.BeginBatch();
    rowObject = &SceneObject::Create("Dots");
    // The row stands away from the origin so that local and world positions differ: the first slot
    // is at (-20, 5) in the row and at (80, 55) in the world.
    rowObject->transform().setLocalPosition({100, 50, 0});
    SceneObject& first = SceneObject::Create("Dot", rowObject);
    first.transform().setLocalPosition({-20, 5, 0});
    Sprite& firstSprite = first.AddComponent<Sprite>();
    firstSprite.setSpriteName(kOff);
    SceneObject& marker = SceneObject::Create("Marker", rowObject);
    Sprite& markerSprite = marker.AddComponent<Sprite>();
    markerSprite.setSpriteName(kOn);
    SlotsHelp& row = rowObject->AddComponent<SlotsHelp>();
    if (withFirstSlot) row.slots.emplace_back(&firstSprite);
    row.select = &markerSprite;
    row.selectType = type;
    row.willInit = willInit;
    row.prepareSlotsCount = prepare;
    row.offset = {10, 0, 0};
    rt().world.EndBatch();
    return row;
  }
  static std::vector<std::string> Names(const SlotsHelp& row) {
    std::vector<std::string> names;
    for (const auto& slot : row.slots) names.push_back(slot ? slot->spriteName() : "none");
    return names;
  }
  static std::vector<bool> Shown(const SlotsHelp& row) {
    std::vector<bool> shown;
    for (const auto& slot : row.slots) shown.push_back(slot && slot->object().activeSelf());
    return shown;
  }
  int Errors(const std::string& text) const {
    int n = 0;
    for (const engine::LogEntry& e : logs.Entries()) n += e.level == engine::LogLevel::Error && e.message == text;
    return n;
  }

  engine::LogCapture logs;
  SceneObject* rowObject = nullptr;
};

TEST_F(SlotsHelpTest, CreationTakesTheNamesFromTheSceneAndShowsTheMarkerOnlyForSingle) {
  for (auto type : {SlotsHelp::SelectType::Single, SlotsHelp::SelectType::Before}) {
    SlotsHelp& row = MakeRow(type, true, 4);
    EXPECT_EQ(row.slotEnableSpName, kOn);
    EXPECT_EQ(row.slotDisableSpName, kOff);
    EXPECT_EQ(row.slotGo.get(), rowObject->FindChild("Dot"));
    // Single needs the marker to point at a slot; Before lights the slots themselves, so its
    // marker is switched off.
    EXPECT_EQ(row.select->object().activeSelf(), type == SlotsHelp::SelectType::Single);
  }
}

TEST_F(SlotsHelpTest, InitLinesUpCopiesOfTheFirstSlotEvenFromAListHoldingOnlyIt) {
  SlotsHelp& row = MakeRow(SlotsHelp::SelectType::Before, true, 4);
  ASSERT_EQ(row.slots.size(), 1u);
  row.Init();
  ASSERT_EQ(row.slots.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(row.slots[i]);
    EXPECT_EQ(row.slots[i]->object().parent(), rowObject);
    EXPECT_EQ(row.slots[i]->transform().localPosition(), (Vector3{-20 + 10.0f * static_cast<float>(i), 5, 0}));
    EXPECT_EQ(row.slots[i]->spriteName(), kOff);
  }
  EXPECT_TRUE(row.hasInit);
  // A second Init adds nothing: the row keeps its four slots at x = -20, -10, 0 and 10.
  row.Init();
  EXPECT_EQ(row.slots.size(), 4u);
  EXPECT_EQ(rowObject->childCount(), 5u);  // four slots and the marker
}

TEST_F(SlotsHelpTest, InitWithoutMakingSlotsCountsTheSlotsItHas) {
  SlotsHelp& row = MakeRow(SlotsHelp::SelectType::Before, false, 9);
  row.Init();
  // With willInit off, the 9 asked for gives way to the one slot in the list.
  EXPECT_EQ(row.prepareSlotsCount, 1);
  EXPECT_EQ(row.slots.size(), 1u);
}

struct SelectCase {
  const char* name;
  SlotsHelp::SelectType type;
  int index;
  std::vector<std::string> names;
  int markerAt;  // the slot the marker sits on; -1: where it was made
};
// GoogleTest finds this by argument type and prints the case's name in its reports instead of the
// bytes of the struct.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class SlotsHelpSelectTest : public SlotsHelpTest, public testing::WithParamInterface<SelectCase> {};

TEST_P(SlotsHelpSelectTest, TheSelectionIsMarkedAsItsKindSays) {
  const SelectCase& c = GetParam();
  SlotsHelp& row = MakeRow(c.type, true, 5);
  row.Init();
  // Read after Init, so that a move seen below is the work of ChangeSelected alone. For Single
  // with index 3 the marker goes to slot 3, at (10, 5) in the row; for Before it must stay put.
  const Vector3 markerWas = row.select->transform().position();
  row.ChangeSelected(c.index);
  EXPECT_EQ(Names(row), c.names);
  const Vector3 markerIs = row.select->transform().position();
  const Vector3 expected =
      c.markerAt < 0 ? markerWas : row.slots[static_cast<std::size_t>(c.markerAt)]->transform().position();
  EXPECT_EQ(markerIs, expected);
  EXPECT_EQ(Errors("index < 0 || index >= slotCount || this.slots[index] == null"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlotsHelpSelectTest,
    testing::Values(SelectCase{"BeforeLightsUpToTheSelected", SlotsHelp::SelectType::Before, 2,
                               {kOn, kOn, kOn, kOff, kOff}, -1},
                    SelectCase{"BeforeTheFirstLightsOnlyIt", SlotsHelp::SelectType::Before, 0,
                               {kOn, kOff, kOff, kOff, kOff}, -1},
                    SelectCase{"SingleMovesTheMarker", SlotsHelp::SelectType::Single, 3,
                               {kOff, kOff, kOff, kOff, kOff}, 3}),
    [](const testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.name); });

TEST_F(SlotsHelpTest, ABadIndexIsLoggedAndTheSlotsKeepTheirLook) {
  SlotsHelp& row = MakeRow(SlotsHelp::SelectType::Before, true, 5);
  // Refused for the missing Init and not counted as a bad index as well: the count of 3 further
  // down would otherwise be 4.
  row.ChangeSelected(1);
  EXPECT_EQ(Errors("The Slots do not had been Inited."), 1);
  row.Init();
  row.ChangeSelected(2);
  const auto before = Names(row);
  for (int index : {-1, 5, 40}) row.ChangeSelected(index);
  EXPECT_EQ(Errors("index < 0 || index >= slotCount || this.slots[index] == null"), 3);
  EXPECT_EQ(Names(row), before);
}

TEST_F(SlotsHelpTest, TheSlotCountGrowsTheRowWithUnmarkedSlotsAndHidesTheSurplus) {
  SlotsHelp& row = MakeRow(SlotsHelp::SelectType::Before, true, 5);
  row.Init();
  // The first slot is lit now, yet the slots made from it show unmarked; they take the step in
  // force before the call, and the step then follows the direction (Right by 6 here).
  row.ChangeSelected(2);
  row.ChangeSlotsCount(7);
  ASSERT_EQ(row.slots.size(), 7u);
  EXPECT_EQ(Shown(row), std::vector<bool>(7, true));
  EXPECT_EQ(Names(row), (std::vector<std::string>{kOn, kOn, kOn, kOff, kOff, kOff, kOff}));
  // Six steps of the old 10 from -20 give 40; with the new step of 6 the seventh slot would stand
  // at 16.
  EXPECT_EQ(row.slots[6]->transform().localPosition(), (Vector3{-20 + 60, 5, 0}));
  EXPECT_EQ(row.offset, (Vector3{6, 0, 0}));

  row.ChangeSlotsCount(3);
  EXPECT_EQ(Shown(row), (std::vector<bool>{true, true, true, false, false, false, false}));
  // Growing again shows a hidden slot instead of making one, so the list still holds 7 afterwards.
  row.ChangeSlotsCount(4);
  EXPECT_EQ(Shown(row), (std::vector<bool>{true, true, true, true, false, false, false}));
  EXPECT_EQ(row.slots.size(), 7u);
}

TEST_F(SlotsHelpTest, TheStepBetweenSlotsFollowsTheDirection) {
  const std::pair<ScrollDirection, Vector3> cases[] = {
      {ScrollDirection::Up, {0, 4, 0}},   {ScrollDirection::Down, {0, -4, 0}},
      {ScrollDirection::Left, {-4, 0, 0}}, {ScrollDirection::Right, {4, 0, 0}},
      {ScrollDirection::Stationary, {}},
  };
  // One slot and a count of 1 leave nothing to make or hide, so the calls below change the step
  // alone; they do not need Init for that.
  SlotsHelp& row = MakeRow(SlotsHelp::SelectType::Single, false, 1);
  row.delta = 4;
  for (const auto& [direction, step] : cases) {
    row.direction = direction;
    row.ChangeSlotsCount(1);
    EXPECT_EQ(row.offset, step) << static_cast<int>(direction);
  }
}

TEST_F(SlotsHelpTest, WithoutItsFirstSlotTheRowSaysSoAndMakesNothing) {
  SlotsHelp& row = MakeRow(SlotsHelp::SelectType::Before, true, 4, false);
  EXPECT_GE(Errors("When Init Slot , 0 of Slots must be exist."), 1);
  row.Init();
  row.ChangeSlotsCount(3);
  EXPECT_TRUE(row.slots.empty());
  EXPECT_FALSE(row.hasInit);
  row.ChangeSelected(0);
  // As hasInit stayed false, even index 0 meets the error about the missing Init.
  EXPECT_EQ(Errors("The Slots do not had been Inited."), 1);
}

}  // namespace
