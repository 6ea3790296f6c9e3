// Screens tests: the start-of-run consumable offers on the run's display: which buttons slide in,
// what hides them (the 5-second timer, the jet pack's warning, a lost run, the save-me popup), the
// effect of each press, the amount labels and the plate under the finger.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/UiTemplates.h"
#include "core/FlowTestBase.h"
#include "core/ProfileLink.h"
#include "profile/Upgrades.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiSystem.h"
#include "ui/screens/SlideinPowerupButton.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "world/powerups/Flypack.h"

namespace testsupport {
namespace {

using Report = std::pair<TaskTarget, int>;

class SlideinPowerupsTest : public FlowTest {
 protected:
  void BeforeScene() override {
    FlowTest::BeforeScene();
    // The headstart's flight comes from the table the launch loads.
    savedUpgrades = Upgrades::upgrades;
    ASSERT_TRUE(Upgrades::LoadFile());
    profile().tutorialCompleted(true);
    ProfileLink::hooks().PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      if (target == TaskTarget::ScoreBooster || target == TaskTarget::Headstart) reports.emplace_back(target, magnitude);
    };
    SlideinPowerupHelper::OnScoreBoostActivated().Add([this] { ++boosts; });
  }

  void TearDown() override {
    FlowTest::TearDown();
    Upgrades::upgrades = savedUpgrades;
  }

  // Owns the consumables, starts a run and gives the display the frame in which the offers come.
  void RunWith(int headstarts, int boosters) {
    profile().SetUpgradeAmount(PropType::headsprint, headstarts);
    profile().SetUpgradeAmount(PropType::scorebooster, boosters);
    StartRun();
    Step();
  }
  // Lets the slides arrive.
  void Settle() { Step(Frames(1)); }

  SlideinPowerupHelper& Offers() const { return *SlideinPowerupHelper::Instance(); }
  SlideinPowerupButton& Button(const char* name) const {
    engine::SceneObject* button = Hud()->object().FindChild(std::string("TopLeft/SlideinPowerups/") + name);
    EXPECT_NE(button, nullptr) << name;
    return *button->GetComponent<SlideinPowerupButton>();
  }
  SlideinPowerupButton& Headstart() const { return Button("Headstart"); }
  SlideinPowerupButton& Booster() const { return Button("ScoreBooster"); }
  // At the button's shown or hidden place (index 0 on top, 210 further down each).
  static bool At(const SlideinPowerupButton& button, float x) {
    const engine::Vector3 p = button.transform().localPosition();
    return std::abs(p.x - x) < 0.1f && std::abs(p.y - -210.0f * static_cast<float>(button.index)) < 0.1f;
  }
  static bool In(const SlideinPowerupButton& button) { return At(button, 100); }
  static bool Out(const SlideinPowerupButton& button) { return At(button, -100); }
  static std::string Amount(const SlideinPowerupButton& button) { return button._amount->text(); }
  static bool Click(SlideinPowerupButton& button) { return engine::ui::Ui::System().Click(button.object()); }
  static engine::Color32 Plate(const SlideinPowerupButton& button) { return engine::Color32(button._background->color()); }
  bool Armed() const { return Offers().IsShowingPowerups() && Offers().IsInvoking(SlideinPowerupHelper::kHideTimer); }

  std::map<PropType, Upgrade> savedUpgrades;
  std::vector<Report> reports;
  int boosts = 0;
};

// Only what the player owns comes in; the 5-second timer runs either way and takes everything out.
TEST_F(SlideinPowerupsTest, OnlyTheOwnedConsumablesSlideInAndFiveSecondsLaterOut) {
  struct Case {
    int headstarts, boosters;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 2}, Case{3, 1}}) {
    SCOPED_TRACE(std::to_string(c.headstarts) + " headstarts, " + std::to_string(c.boosters) + " boosters");
    TearDown();
    SetUp();
    RunWith(c.headstarts, c.boosters);
    EXPECT_TRUE(Armed());
    EXPECT_EQ(Headstart().IsTouchable(), c.headstarts > 0);
    EXPECT_EQ(Booster().IsTouchable(), c.boosters > 0);
    Settle();
    EXPECT_EQ(In(Headstart()), c.headstarts > 0);
    EXPECT_EQ(Out(Headstart()), c.headstarts == 0);
    EXPECT_EQ(In(Booster()), c.boosters > 0);
    EXPECT_EQ(Out(Booster()), c.boosters == 0);
    EXPECT_EQ(Amount(Headstart()), std::to_string(c.headstarts));
    EXPECT_EQ(Amount(Booster()), std::to_string(c.boosters));

    // Shown at the end of the frame before the first step; the timer ends on the frame 5 s name.
    Step(Frames(5) - Frames(1) - 3);
    EXPECT_TRUE(Armed());
    Step(4);
    EXPECT_FALSE(Offers().IsShowingPowerups());
    EXPECT_FALSE(Headstart().IsTouchable());
    EXPECT_FALSE(Booster().IsTouchable());
    Settle();
    EXPECT_TRUE(Out(Headstart()));
    EXPECT_TRUE(Out(Booster()));
  }
}

TEST_F(SlideinPowerupsTest, TheScoreBoosterRaisesTheMultiplierAndLeavesTheHeadstartToTheTimer) {
  RunWith(1, 2);
  Settle();
  game().wasButtonClicked = false;
  ASSERT_TRUE(Click(Booster()));
  EXPECT_TRUE(game().wasButtonClicked);
  EXPECT_TRUE(GameStats::Instance().scoreBoosterActivated);
  EXPECT_EQ(reports, (std::vector<Report>{{TaskTarget::ScoreBooster, 1}}));
  EXPECT_EQ(boosts, 1);
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::scorebooster), 1);
  EXPECT_EQ(Amount(Booster()), "1");
  EXPECT_FALSE(Booster().IsTouchable());
  // A second press on the button on its way out does nothing.
  ASSERT_TRUE(Click(Booster()));
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::scorebooster), 1);
  EXPECT_EQ(boosts, 1);
  Settle();
  EXPECT_TRUE(Out(Booster()));
  EXPECT_TRUE(In(Headstart()));
  EXPECT_TRUE(Headstart().IsTouchable());
  EXPECT_TRUE(Armed());
  Step(Frames(4));
  EXPECT_FALSE(Headstart().IsTouchable());
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::headsprint), 1);
}

// The headstart stops the timer: the booster stays through the flight until the jet pack's warning
// at 80 % of it.
TEST_F(SlideinPowerupsTest, TheHeadstartFliesAndTheBoosterStaysUntilTheFlightsWarning) {
  RunWith(2, 1);
  Settle();
  ASSERT_TRUE(Click(Headstart()));
  EXPECT_FALSE(Offers().IsInvoking(SlideinPowerupHelper::kHideTimer));
  EXPECT_EQ(reports, (std::vector<Report>{{TaskTarget::Headstart, 1}}));
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::headsprint), 1);
  EXPECT_EQ(Amount(Headstart()), "1");
  EXPECT_FALSE(Headstart().IsTouchable());
  Flypack& jetpack = *game().Flypack();
  Step();
  ASSERT_TRUE(game().IsInFlypackMode());
  EXPECT_TRUE(jetpack.headStart);

  // Past the end the timer, armed a second before the press, would have had; gone before the landing.
  int frames = 0;
  for (; Booster().IsTouchable() && frames < Frames(10); ++frames) Step();
  EXPECT_GT(frames, Frames(4) + 10);
  EXPECT_TRUE(jetpack.isActive);
  EXPECT_FALSE(Offers().IsShowingPowerups());
  EXPECT_TRUE(Out(Headstart()));
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::scorebooster), 1);
}

TEST_F(SlideinPowerupsTest, ALostRunTakesTheOffersOutAtOnce) {
  RunWith(1, 1);
  Step(10);
  ASSERT_TRUE(Booster().IsTouchable());
  Crash();
  EXPECT_FALSE(Offers().IsShowingPowerups());
  EXPECT_FALSE(Offers().IsInvoking(SlideinPowerupHelper::kHideTimer));
  EXPECT_FALSE(Headstart().IsTouchable());
  EXPECT_FALSE(Booster().IsTouchable());
  Settle();
  EXPECT_TRUE(Out(Headstart()));
  EXPECT_TRUE(Out(Booster()));
}

TEST_F(SlideinPowerupsTest, TheSaveMePopupTakesTheOffersOutAndOtherScreensDoNot) {
  for (const auto& [top, hides] : {std::pair{"PauseUI", false}, std::pair{"SaveMePopup", true}}) {
    SCOPED_TRACE(top);
    TearDown();
    SetUp();
    RunWith(1, 1);
    screens->OnChangedScreen.Raise(top);
    EXPECT_EQ(Armed(), !hides);
    EXPECT_EQ(Booster().IsTouchable(), !hides);
    EXPECT_EQ(Headstart().IsTouchable(), !hides);
  }
}

TEST_F(SlideinPowerupsTest, PressesWhilePausedOrHiddenDoNothing) {
  RunWith(1, 1);
  Settle();
  game().TriggerPause(true, false);
  game().wasButtonClicked = false;
  ASSERT_TRUE(Click(Booster()));
  ASSERT_TRUE(Click(Headstart()));
  // Still a button's tap, not half of a double tap.
  EXPECT_TRUE(game().wasButtonClicked);
  EXPECT_FALSE(GameStats::Instance().scoreBoosterActivated);
  EXPECT_TRUE(Armed());
  game().TriggerPause(false, false);

  Offers().HidePowerups();
  ASSERT_TRUE(Click(Booster()));
  ASSERT_TRUE(Click(Headstart()));
  EXPECT_FALSE(GameStats::Instance().scoreBoosterActivated);
  EXPECT_FALSE(game().IsInFlypackMode());
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::scorebooster), 1);
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::headsprint), 1);
  EXPECT_TRUE(reports.empty());
}

TEST_F(SlideinPowerupsTest, AButtonWithoutAStackNamesItselfAndDoesNothing) {
  Step();
  SlideinPowerupButton& loose = engine::SceneObject::Create("LooseOffer").AddComponent<SlideinPowerupButton>();
  logs.Clear();
  loose.OnClick();
  EXPECT_TRUE(game().wasButtonClicked);
  int named = 0;
  for (const engine::LogEntry& e : logs.Entries())
    named += e.level == engine::LogLevel::Error && e.message == "LooseOffer was used without being initialized";
  EXPECT_EQ(named, 1);
}

// The plate lights while the finger is down and fades back over half a second after it lifts.
TEST_F(SlideinPowerupsTest, ThePlateLightsUnderTheFingerAndFadesBack) {
  const engine::Color32 rest = SlideinPowerupButton::INACTIVE_BUTTON_BACKGROUND_COLOR;
  const engine::Color32 lit = SlideinPowerupButton::ACTIVE_BUTTON_BACKGROUND_COLOR;
  RunWith(1, 1);
  Settle();
  SlideinPowerupButton& button = Headstart();
  EXPECT_EQ(Plate(button), rest);
  // The toolkit's notices of a finger that goes down on the button and lifts elsewhere.
  button.OnPress(true);
  EXPECT_EQ(Plate(button), lit);
  Step();
  EXPECT_EQ(Plate(button), lit);
  button.OnPress(false);
  EXPECT_FALSE(game().IsInFlypackMode());
  // Half way after a quarter of a second: a step at the release and one each frame.
  Step(Frames(0.25f) - 1);
  const engine::Color half = engine::Color::Lerp(lit.ToColor(), rest.ToColor(), 0.5f);
  EXPECT_NEAR(button._background->color().r, half.r, 0.02f);
  EXPECT_NEAR(button._background->color().a, half.a, 0.02f);
  Step(Frames(0.25f) + 1);
  EXPECT_EQ(Plate(button), rest);

  // Paused, the finger changes nothing; a button switched off goes back to rest.
  game().TriggerPause(true, false);
  button.OnPress(true);
  EXPECT_EQ(Plate(button), rest);
  game().TriggerPause(false, false);
  button.OnPress(true);
  ASSERT_EQ(Plate(button), lit);
  button.setEnabled(false);
  EXPECT_EQ(Plate(button), rest);
}

// The stack and its buttons as a template writes them; the labels follow the profile, every
// button of a kind alike.
TEST_F(SlideinPowerupsTest, EveryButtonOfAKindFollowsTheProfilesAmount) {
  profile().SetUpgradeAmount(PropType::scorebooster, 2);
  profile().SetUpgradeAmount(PropType::headsprint, 0);
  const char* text = R"({
    "name": "Offers",
    "components": [{"type": "SlideinPowerupHelper", "powerupButtons": ["A", "B", "C", "D"],
                    "types": ["scorebooster", "headsprint", "scorebooster"],
                    "positionOff": [-50, 10], "positionOn": [60, 10], "yOff": -100}],
    "children": [
      {"name": "A", "kind": "widget", "touch": true,
       "components": [{"type": "SlideinPowerupButton", "_background": "Plate", "_amount": "Amount"}],
       "children": [{"name": "Plate", "kind": "sprite"}, {"name": "Amount", "kind": "label"}]},
      {"name": "B", "kind": "widget", "touch": true,
       "components": [{"type": "SlideinPowerupButton", "_background": "Plate", "_amount": "Amount"}],
       "children": [{"name": "Plate", "kind": "sprite"}, {"name": "Amount", "kind": "label"}]},
      {"name": "C", "kind": "widget", "touch": true,
       "components": [{"type": "SlideinPowerupButton", "_background": "Plate", "_amount": "Amount"}],
       "children": [{"name": "Plate", "kind": "sprite"}, {"name": "Amount", "kind": "label"}]},
      {"name": "D", "kind": "widget", "touch": true,
       "components": [{"type": "SlideinPowerupButton", "_background": "Plate", "_amount": "Amount"}],
       "children": [{"name": "Plate", "kind": "sprite"}, {"name": "Amount", "kind": "label"}]}
    ]
  })";
  rt().world.BeginBatch();
  engine::SceneObject& root = engine::SceneObject::Create("Offers");
  UiTemplate made(text, "Offers.json");
  made.Build(root);
  rt().world.EndBatch();
  EXPECT_EQ(made.problems(), 0);
  SlideinPowerupHelper& stack = *root.GetComponent<SlideinPowerupHelper>();
  ASSERT_EQ(stack.powerupButtons.size(), 4u);
  const auto button = [&stack](int i) -> SlideinPowerupButton& { return *stack.powerupButtons[i].get(); };

  Step();
  EXPECT_EQ(Amount(button(0)), "2");
  EXPECT_EQ(Amount(button(1)), "0");
  EXPECT_EQ(Amount(button(2)), "2");
  EXPECT_EQ(button(2).transform().localPosition(), engine::Vector3(-50, -190, 0));
  profile().IncreaseUpgradeAmount(PropType::scorebooster, 3);
  EXPECT_EQ(Amount(button(0)), "5");
  EXPECT_EQ(Amount(button(2)), "5");
  EXPECT_EQ(Amount(button(1)), "0");

  stack.ShowPowerups();
  EXPECT_TRUE(button(0).IsTouchable());
  EXPECT_FALSE(button(1).IsTouchable());
  EXPECT_TRUE(button(2).IsTouchable());
  // A button the consumables list does not reach never shows.
  EXPECT_FALSE(button(3).IsTouchable());
  Step(Frames(1));
  EXPECT_EQ(button(2).transform().localPosition(), engine::Vector3(60, -190, 0));
  stack.SlideinPowerupClicked(2);
  EXPECT_EQ(Amount(button(0)), "4");
  EXPECT_EQ(Amount(button(2)), "4");
  EXPECT_TRUE(button(0).IsTouchable());
  EXPECT_FALSE(button(2).IsTouchable());
}

}  // namespace
}  // namespace testsupport
