// Screens tests: the running power-ups' timers: the columns the indicators stack in, newest first,
// the parking of idle ones, the time-left bar, the board's cool-down blink, a kind the upgrades
// table lacks, and double score's closing-time pulse as its indicator moves between places.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/UiTemplates.h"
#include "core/FlowTestBase.h"
#include "profile/Upgrades.h"
#include "tests/support/AllocationCounter.h"
#include "ui/screens/IngameScoreHelper.h"
#include "ui/screens/UIPowerupHandler.h"
#include "ui/screens/UIPowerupHelper.h"

namespace testsupport {
namespace {

using Side = engine::ui::Anchor::Side;

// An indicator 160 wide (plate and bar) and 40 high (the plate).
constexpr const char* kIndicator = R"({
  "name": "Indicator", "anchor": {"side": "Center"},
  "components": [{"type": "UIPowerupHelper", "slider": "Content/Bar", "totalWidth": ["Content/Plate", "Content/Bar"],
                  "totalHeight": ["Content/Plate"], "icon": "Content/Icon", "iconBG": "Content/Plate"}],
  "children": [{"name": "Content", "children": [
    {"name": "Plate", "kind": "sprite", "size": [60, 40]},
    {"name": "Icon", "kind": "sprite", "sprite": "template_icon", "size": [50, 30]},
    {"name": "Bar", "kind": "sprite", "size": [100, 20], "progress": {"foreground": "Fill"},
     "children": [{"name": "Fill", "kind": "sprite", "size": [100, 20]}]}
  ]}]
})";

// Columns from the bottom right, indicators placed by their bottom left corner.
constexpr const char* kTimers = R"({
  "name": "Timers",
  "components": [{"type": "UIPowerupHandler", "startCorner": "BottomRight", "startAxis": "Vertical",
                  "childAlignment": "BottomLeft", "padding": [10, 20], "constraintRowCount": 2, "spacing": [0, 5],
                  "indicatorTemplate": "Prefabs/Test/Indicator"}]
})";

class PowerupTimersTest : public FlowTest {
 protected:
  void BeforeScene() override {
    FlowTest::BeforeScene();
    // The icons and full times come from the table the launch loads.
    savedUpgrades = Upgrades::upgrades;
    ASSERT_TRUE(Upgrades::LoadFile());
    profile().tutorialCompleted(true);
    auto indicator = std::make_shared<UiTemplate>(kIndicator, "Indicator.json");
    rt().resources.RegisterTemplate("Prefabs/Test/Indicator", [indicator](engine::SceneObject& root) { indicator->Build(root); });
  }
  void TearDown() override {
    FlowTest::TearDown();
    // The table is shared by every test of the process.
    Upgrades::upgrades = savedUpgrades;
  }

  UIPowerupHandler& MakeTimers() {
    rt().world.BeginBatch();
    engine::SceneObject& root = engine::SceneObject::Create("Timers");
    UiTemplate(kTimers, "Timers.json").Build(root);
    rt().world.EndBatch();
    return *root.GetComponent<UIPowerupHandler>();
  }
  // Power-ups started in this order; their clocks stand still until Run.
  std::vector<std::shared_ptr<ActiveProp>> Start(std::initializer_list<PropType> kinds) {
    stats().setPAUSEPOWERUPS(true);
    std::vector<std::shared_ptr<ActiveProp>> started;
    for (PropType kind : kinds) started.push_back(stats().RegisterPowerup(kind));
    return started;
  }
  // One frame in which the clocks run, so that ended power-ups leave the list.
  void Run() {
    stats().setPAUSEPOWERUPS(false);
    Step();
    stats().setPAUSEPOWERUPS(true);
  }
  static GameStats& stats() { return GameStats::Instance(); }
  static UIPowerupHelper& Slot(const UIPowerupHandler& timers, std::size_t i) { return *timers.Slots().at(i).get(); }
  static engine::Vector3 Place(const UIPowerupHelper& slot) { return slot.object().child(0).transform().localPosition(); }
  static const std::string& Icon(const UIPowerupHelper& slot) { return slot.icon->spriteName(); }
  static bool Active(const UIPowerupHelper& slot) { return slot.object().activeSelf(); }
  static bool BarShown(const UIPowerupHelper& slot) { return slot.slider->object().activeSelf(); }

  std::map<PropType, Upgrade> savedUpgrades;
};

TEST_F(PowerupTimersTest, IndicatorsStackUpwardsFromTheStartCornerAndThenTheOther) {
  struct Placed {
    Side side;
    float x, y;
  };
  struct Case {
    const char* what;
    UIPowerupHandler::Axis axis;
    int rows;
    int running;
    std::vector<Placed> places;
  };
  const auto vertical = UIPowerupHandler::Axis::Vertical;
  const auto horizontal = UIPowerupHandler::Axis::Horizontal;
  // Start column (bottom right): the indicator's left edge 160 in, plus the padding; next column
  // (bottom left): the padding. Each place is 40 high and 5 apart.
  const Case cases[] = {
      {"one", vertical, 2, 1, {{Side::BottomRight, -150, 20}}},
      {"two to a column, three running", vertical, 2, 3,
       {{Side::BottomRight, -150, 20}, {Side::BottomRight, -150, 65}, {Side::BottomLeft, 10, 20}}},
      {"two to a column, four running", vertical, 2, 4,
       {{Side::BottomRight, -150, 20}, {Side::BottomRight, -150, 65}, {Side::BottomLeft, 10, 20},
        {Side::BottomLeft, 10, 65}}},
      {"no limit: one column", vertical, 0, 3,
       {{Side::BottomRight, -150, 20}, {Side::BottomRight, -150, 65}, {Side::BottomRight, -150, 110}}},
      {"alternating", horizontal, 2, 3,
       {{Side::BottomRight, -150, 20}, {Side::BottomLeft, 10, 20}, {Side::BottomRight, -150, 65}}},
  };
  const PropType kinds[] = {PropType::coinmagnet, PropType::doubleCoins, PropType::doubleMultiplier, PropType::flypack};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Step();
    UIPowerupHandler& timers = MakeTimers();
    timers.startAxis = c.axis;
    timers.constraintRowCount = c.rows;
    stats().setPAUSEPOWERUPS(true);
    for (int i = 0; i < c.running; ++i) stats().RegisterPowerup(kinds[i]);
    Step();
    // The indicators are made up front; those past the running ones stay parked and off.
    ASSERT_GE(timers.Slots().size(), c.places.size());
    for (std::size_t i = c.places.size(); i < timers.Slots().size(); ++i) EXPECT_FALSE(Active(Slot(timers, i)));
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      SCOPED_TRACE(i);
      const UIPowerupHelper& slot = Slot(timers, i);
      EXPECT_TRUE(Active(slot));
      EXPECT_EQ(slot.anchor->side(), c.places[i].side);
      EXPECT_EQ(Place(slot), engine::Vector3(c.places[i].x, c.places[i].y, 0));
    }
  }
}

// The newest power-up takes the first place; when an older one ends the rest move up a place, and
// an indicator with nothing to show is parked and switched off, never destroyed.
TEST_F(PowerupTimersTest, TheNewestComesFirstAndTheOthersMoveUpWhenOneEnds) {
  Step();
  UIPowerupHandler& timers = MakeTimers();
  Step();
  // Made while the screen is built, so that no power-up makes one mid-run; none shows yet.
  const std::size_t made = timers.Slots().size();
  ASSERT_GE(made, 7u);
  for (std::size_t i = 0; i < made; ++i) EXPECT_FALSE(Active(Slot(timers, i)));
  const auto started = Start({PropType::coinmagnet, PropType::doubleCoins, PropType::doubleMultiplier});
  Step();
  ASSERT_EQ(timers.Slots().size(), made);
  EXPECT_EQ(Icon(Slot(timers, 0)), "icon_doublescore");
  EXPECT_EQ(Icon(Slot(timers, 1)), "icon_doublecoins");
  EXPECT_EQ(Icon(Slot(timers, 2)), "icon_magnet");
  const engine::SceneObject* third = &Slot(timers, 2).object();

  started[1]->timeLeft = 0.001f;
  Run();
  EXPECT_EQ(Icon(Slot(timers, 0)), "icon_doublescore");
  EXPECT_EQ(Icon(Slot(timers, 1)), "icon_magnet");
  EXPECT_FALSE(Active(Slot(timers, 2)));
  EXPECT_EQ(Place(Slot(timers, 2)), engine::Vector3(0, -1000, 0));

  stats().ClearPowerups();
  Step();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(Active(Slot(timers, i)));
    EXPECT_EQ(Place(Slot(timers, i)), engine::Vector3(0, -1000, 0));
  }
  Start({PropType::flypack, PropType::coinmagnet, PropType::doubleCoins});
  Step();
  ASSERT_EQ(timers.Slots().size(), made);
  EXPECT_EQ(&Slot(timers, 2).object(), third);
  EXPECT_TRUE(Active(Slot(timers, 2)));
  EXPECT_EQ(Icon(Slot(timers, 2)), "icon_jetpack");
}

// The bar shows the time left of the full time; the board's cool-down (time below 0) hides it
// and blinks icon and plate between grey and white twice a second.
TEST_F(PowerupTimersTest, TheBarEmptiesAndTheBoardsCoolDownBlinksWithoutIt) {
  Step();
  UIPowerupHandler& timers = MakeTimers();
  const std::shared_ptr<ActiveProp> board = Start({PropType::helmet})[0];
  const float full = profile().GetPowerupDuration(PropType::helmet);
  ASSERT_GT(full, 0);
  struct Case {
    float timeLeft;
    bool bar;
    float white;  // 0 grey, 1 white
  };
  for (const Case c : {Case{full, true, 1}, Case{full / 4, true, 1}, Case{-0.125f, false, 0.5f}, Case{-0.25f, false, 0},
                       Case{-0.5f, false, 1}, Case{-0.75f, false, 0}, Case{0.5f, true, 1}}) {
    SCOPED_TRACE(c.timeLeft);
    board->timeLeft = c.timeLeft;
    Step();
    const UIPowerupHelper& slot = Slot(timers, 0);
    EXPECT_EQ(BarShown(slot), c.bar);
    if (c.bar) {
      EXPECT_NEAR(slot.slider->value(), c.timeLeft / full, 1e-4f);
    }
    const float grey = 0.5f + 0.5f * c.white;
    EXPECT_NEAR(slot.icon->color().r, grey, 1e-3f);
    EXPECT_NEAR(slot.iconBG->color().g, grey, 1e-3f);
  }
}

// A running kind the upgrades table lacks has no full time: its bar reads empty, not a division
// by zero, and its icon is named missing once.
TEST_F(PowerupTimersTest, AKindWithoutATableRowShowsAnEmptyBarAndIsNamedOnce) {
  Upgrades::upgrades.erase(PropType::coinmagnet);
  Step();
  UIPowerupHandler& timers = MakeTimers();
  logs.Clear();
  Start({PropType::coinmagnet});
  Step(5);
  const UIPowerupHelper& slot = Slot(timers, 0);
  EXPECT_EQ(slot.slider->value(), 0.0f);
  EXPECT_EQ(Icon(slot), "template_icon");
  int named = 0;
  for (const engine::LogEntry& e : logs.Entries())
    named += e.level == engine::LogLevel::Error && e.message == "No icon for the running power-up coinmagnet";
  EXPECT_EQ(named, 1);
}

// The run's display: its timers pulse the multiplier in double score's last 2 seconds.
class DisplayTimersTest : public PowerupTimersTest {
 protected:
  void SetUp() override {
    PowerupTimersTest::SetUp();
    StartRun();
    Step();
    timers = Hud()->object().FindChild("PowerupTimers")->GetComponent<UIPowerupHandler>();
    ASSERT_NE(timers, nullptr);
    score = Hud()->scoreHelper.get();
    ASSERT_NE(score, nullptr);
  }
  UIPowerupHandler* timers = nullptr;
  IngameScoreHelper* score = nullptr;
};

TEST_F(DisplayTimersTest, DoubleScoresLastTwoSecondsPulseTheMultiplierUntilItEnds) {
  const std::shared_ptr<ActiveProp> doubled = Start({PropType::doubleMultiplier})[0];
  doubled->timeLeft = 2.05f;
  Step();
  EXPECT_FALSE(score->IsAnimating());
  stats().setPAUSEPOWERUPS(false);
  Step(6);
  EXPECT_TRUE(score->IsAnimating());
  EXPECT_EQ(timers->PulseHolder(), &Slot(*timers, 0));
  ASSERT_TRUE(StepUntil([] { return stats().GetActivePowerups().empty(); }, Frames(2.5f)));
  Step();
  EXPECT_FALSE(score->IsAnimating());
  EXPECT_FALSE(timers->IsPulsing());
}

// The pulse belongs to the double-score timer: as its indicator moves up or down a place the one
// pulse goes on; taken again (a new timer with its full time) it stops.
TEST_F(DisplayTimersTest, ThePulseFollowsItsTimerFromPlaceToPlace) {
  const auto started = Start({PropType::doubleMultiplier, PropType::coinmagnet});
  started[0]->timeLeft = 1.5f;
  Step();
  ASSERT_TRUE(score->IsAnimating());
  EXPECT_EQ(timers->PulseHolder(), &Slot(*timers, 1));

  // The magnet ends: double score moves up to the first place, the second is parked.
  started[1]->timeLeft = 0.001f;
  Run();
  ASSERT_EQ(stats().GetActivePowerups().size(), 1u);
  EXPECT_FALSE(Active(Slot(*timers, 1)));
  EXPECT_EQ(timers->PulseHolder(), &Slot(*timers, 0));
  EXPECT_TRUE(score->IsAnimating());
  // A newer power-up pushes it down again.
  Start({PropType::doubleCoins});
  Step();
  EXPECT_EQ(timers->PulseHolder(), &Slot(*timers, 1));
  EXPECT_TRUE(score->IsAnimating());
  EXPECT_TRUE(Slot(*timers, 1).inverse());
  EXPECT_FALSE(Slot(*timers, 0).inverse());

  Start({PropType::doubleMultiplier});
  Step();
  EXPECT_EQ(Icon(Slot(*timers, 0)), "icon_doublescore");
  EXPECT_FALSE(timers->IsPulsing());
  EXPECT_FALSE(score->IsAnimating());
}

TEST_F(DisplayTimersTest, ThreeRunningTimersAllocateNothingFrameByFrame) {
  Start({PropType::coinmagnet, PropType::doubleCoins, PropType::doubleMultiplier});
  stats().setPAUSEPOWERUPS(false);
  Step(60);
  AllocationScope scope;
  Step(60);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_TRUE(Active(Slot(*timers, 2)));
  EXPECT_FALSE(Active(Slot(*timers, 3)));
}

}  // namespace
}  // namespace testsupport
