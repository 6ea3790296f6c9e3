// Screens tests in the real game: a returning player who owns a headstart and a score booster
// starts a run from the main menu; the offers slide in after the intro, a finger uses the booster,
// the 5-second timer takes the headstart away, and a double-score pickup shows its timer bar.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/TrackPieceBuilder.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScoreHelper.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SlideinPowerupButton.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "ui/screens/UIPowerupHandler.h"
#include "ui/screens/UIPowerupHelper.h"
#include "world/Track.h"
#include "world/TrackObject.h"

namespace {

using engine::SceneObject;

bool MenuShown() {
  return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
}
int Frames(float seconds) { return static_cast<int>(seconds / (1.0f / 60) + 0.5f); }

class PowerupsInGameTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    // The first session finishes the tutorial; the profile is saved at its quit.
    {
      engine::RuntimeOptions options;
      options.dataDir = dataDir();
      engine::Runtime first(options);
      RegisterContent(first.resources);
      ASSERT_NE(first.resources.LoadScene(kStartSceneName), nullptr);
      for (int i = 0; i < 600 && !MenuShown(); ++i) first.Step(kFrame);
      ASSERT_TRUE(MenuShown());
      GameDataInfo::Instance().tutorialCompleted(true);
      first.Quit();
    }
    RegisterContent(rt().resources);
    ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
    ASSERT_TRUE(StepUntil(MenuShown, 600));
    ASSERT_TRUE(GameDataInfo::Instance().tutorialCompleted());
    screens = UIScreenController::Instance();
  }

  // Where a finger finds the object on the screen, if it does.
  static bool OnScreen(const SceneObject& object, engine::Vector2& at) {
    engine::ui::UiSystem& ui = engine::ui::Ui::System();
    return ui.ScreenCenterOf(object, at) && at.x > 0 && at.x < engine::Screen::width() && at.y > 0 &&
           at.y < engine::Screen::height() && ui.Raycast(at).object == &object;
  }
  void Tap(engine::Vector2 at) {
    rt().input.FingerDown(0, at);
    Step();
    rt().input.FingerUp(0);
    Step();
  }
  // Steps with the track ahead kept clear of obstacles (newly laid pieces included), until `cond`
  // holds or `maxFrames` pass.
  template <class F>
  bool Play(F cond, int maxFrames) {
    for (int i = 0; i < maxFrames && !cond(); ++i) {
      Track::Instance()->LayEmptyPieces(Character::Instance()->transform().position().z, 1000);
      Step();
    }
    return cond();
  }
  void Play(int frames) {
    Play([] { return false; }, frames);
  }
  IngameScreen& Hud() const { return *dynamic_cast<IngameScreen*>(screens->GetScreenFromCache("IngameUI")); }
  SlideinPowerupButton& Offer(const char* name) const {
    return *Hud().object().FindChild(std::string("TopLeft/SlideinPowerups/") + name)->GetComponent<SlideinPowerupButton>();
  }
  static float X(const SlideinPowerupButton& button) { return button.transform().localPosition().x; }

  engine::LogCapture logs;
  UIScreenController* screens = nullptr;
};

TEST_F(PowerupsInGameTest, TheOffersComeAfterTheIntroAFingerUsesOneAndTheTimerTakesTheRest) {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.SetUpgradeAmount(PropType::headsprint, 1);
  profile.SetUpgradeAmount(PropType::scorebooster, 1);
  SceneObject* endless = screens->GetScreenFromCache("FrontUI")->object().FindChild("Endless");
  ASSERT_NE(endless, nullptr);
  ASSERT_TRUE(engine::ui::Ui::System().Click(*endless));
  ASSERT_EQ(screens->GetTopScreenName(), "IngameUI");
  Game& game = *Game::Instance();
  SlideinPowerupButton& headstart = Offer("Headstart");
  SlideinPowerupButton& booster = Offer("ScoreBooster");

  // Through the intro's camera pan nothing is offered.
  Step(10);
  ASSERT_FALSE(game.IsInRunningMode());
  EXPECT_FALSE(headstart.IsTouchable());
  EXPECT_FALSE(booster.IsTouchable());
  EXPECT_FLOAT_EQ(X(headstart), -100);
  ASSERT_TRUE(StepUntil([&game] { return game.IsInRunningMode(); }, 600));
  SlideinPowerupHelper& offers = *SlideinPowerupHelper::Instance();
  ASSERT_TRUE(Play([&offers] { return offers.IsShowingPowerups(); }, 3));
  const double shownAt = rt().time.time;
  EXPECT_TRUE(headstart.IsTouchable());
  EXPECT_TRUE(booster.IsTouchable());
  Play(Frames(1));
  EXPECT_FLOAT_EQ(X(headstart), 100);
  EXPECT_FLOAT_EQ(X(booster), 100);
  EXPECT_EQ(booster._amount->text(), "1");

  // A finger on the booster: five more on the multiplier for the run, and none left.
  engine::Vector2 at;
  ASSERT_TRUE(OnScreen(booster.object(), at));
  const int multiplier = profile.scoreMultiplier();
  Tap(at);
  EXPECT_EQ(profile.scoreMultiplier(), multiplier + 5);
  EXPECT_EQ(profile.GetUpgradeAmount(PropType::scorebooster), 0);
  EXPECT_EQ(booster._amount->text(), "0");
  EXPECT_FALSE(booster.IsTouchable());
  EXPECT_TRUE(game.IsInRunningMode());
  Play(Frames(1));
  EXPECT_FLOAT_EQ(X(booster), -100);
  EXPECT_TRUE(headstart.IsTouchable());

  // Five seconds after they came the headstart goes, unused.
  ASSERT_TRUE(Play([&] { return rt().time.time > shownAt + 4.95; }, Frames(5)));
  EXPECT_TRUE(headstart.IsTouchable());
  Play(5);
  EXPECT_FALSE(headstart.IsTouchable());
  EXPECT_FALSE(offers.IsShowingPowerups());
  Play(Frames(1));
  EXPECT_FLOAT_EQ(X(headstart), -100);
  EXPECT_EQ(profile.GetUpgradeAmount(PropType::headsprint), 1);
  EXPECT_FALSE(OnScreen(headstart.object(), at));
}

TEST_F(PowerupsInGameTest, ADoubleScorePickupShowsItsTimerBarAndPulsesTheMultiplierAtItsEnd) {
  ASSERT_TRUE(engine::ui::Ui::System().Click(*screens->GetScreenFromCache("FrontUI")->object().FindChild("Endless")));
  Game& game = *Game::Instance();
  ASSERT_TRUE(StepUntil([&game] { return game.IsInRunningMode(); }, 600));
  Play(30);
  UIPowerupHandler& timers = *Hud().object().FindChild("PowerupTimers")->GetComponent<UIPowerupHandler>();
  EXPECT_TRUE(GameStats::Instance().GetActivePowerups().empty());
  for (const auto& slot : timers.Slots()) EXPECT_FALSE(slot->object().activeSelf());

  // The pickup in the runner's lane ahead.
  const engine::Vector3 runner = Character::Instance()->transform().position();
  TrackObjectData data;
  data.kind = "doubleScorePickup";
  SceneObject& pickup = BuildTrackObject(data, SceneObject::Create("TestPickups"));
  pickup.transform().setPosition({runner.x, 0, runner.z + 150});
  pickup.GetComponent<TrackObject>()->Activate();
  const auto running = [] { return !GameStats::Instance().GetActivePowerups().empty(); };
  ASSERT_TRUE(Play(running, Frames(4)));
  ASSERT_EQ(GameStats::Instance().GetActivePowerups().front()->type, PropType::doubleMultiplier);
  Play(1);
  ASSERT_FALSE(timers.Slots().empty());
  UIPowerupHelper& indicator = *timers.Slots().front().get();
  EXPECT_TRUE(indicator.object().activeInHierarchy());
  EXPECT_EQ(indicator.icon->spriteName(), "icon_doublescore");
  EXPECT_EQ(indicator.anchor->side(), engine::ui::Anchor::Side::BottomLeft);
  engine::Vector2 at;
  ASSERT_TRUE(engine::ui::Ui::System().ScreenCenterOf(indicator.slider->object(), at));
  EXPECT_GT(at.x, 0);
  EXPECT_LT(at.x, engine::Screen::width() / 2);
  EXPECT_GT(at.y, 0);
  EXPECT_LT(at.y, engine::Screen::height() / 2);
  const float first = indicator.slider->value();
  EXPECT_GT(first, 0.9f);
  EXPECT_LE(first, 1.0f);
  Play(Frames(1));
  EXPECT_LT(indicator.slider->value(), first - 0.05f);
  EXPECT_TRUE(indicator.slider->object().activeSelf());

  // The last two seconds pulse the multiplier; when the timer ends the pulse stops.
  IngameScoreHelper& score = *Hud().scoreHelper.get();
  EXPECT_FALSE(score.IsAnimating());
  ASSERT_TRUE(Play([] { return GameStats::Instance().GetActivePowerups().front()->timeLeft < 1.9f; }, Frames(30)));
  EXPECT_TRUE(score.IsAnimating());
  ASSERT_TRUE(Play([&running] { return !running(); }, Frames(3)));
  Play(1);
  EXPECT_FALSE(game.IsDead());
  EXPECT_FALSE(score.IsAnimating());
  EXPECT_FALSE(indicator.object().activeSelf());
}

}  // namespace
