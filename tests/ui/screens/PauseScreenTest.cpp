// Screens tests: the pause screen over a run made from the game's templates: the freeze and the
// held banners, the resume to the mode's display and its countdown, the lane time up to the
// pause, and leaving the run for the menu with the next run free to move.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/FlowTestBase.h"
#include "core/ProfileLink.h"
#include "engine/ui/UiSystem.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/PauseScreen.h"

namespace testsupport {
namespace {

class PauseScreenTest : public FlowTest {
 protected:
  void BeforeScene() override {
    FlowTest::BeforeScene();
    // The hub carries the pause screen's buttons to the stack.
    screens->object().AddComponent<MessageCenter>();
    banners = &engine::SceneObject::Create("Banners").AddComponent<UISliderInController>();
  }
  void SetUp() override {
    FlowTest::SetUp();
    ProfileLink::hooks().PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      if (target == TaskTarget::StayInOneLane) laneReports.push_back(magnitude);
    };
  }

  void Live() {
    StartRun();
    Step(30);
  }
  PauseScreen* Pause() const { return dynamic_cast<PauseScreen*>(screens->GetScreenFromCache("PauseUI")); }
  // A button of the pause screen, clicked as a finger would.
  void Press(const char* name) {
    engine::SceneObject* button = Pause()->object().FindChild(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(engine::ui::Ui::System().Click(*button)) << name;
  }
  const std::string& Top() const { return screens->GetTopScreenName(); }

  UISliderInController* banners = nullptr;
  std::vector<int> laneReports;
};

TEST_F(PauseScreenTest, ThePauseScreenFreezesTheRunAndHoldsTheBannersWhileItShows) {
  Live();
  screens->PushScreen("PauseUI");
  ASSERT_EQ(Top(), "PauseUI");
  EXPECT_TRUE(game().isPaused());
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(banners->Stop());
  const float z = runner().z;
  Step(60);
  EXPECT_FLOAT_EQ(runner().z, z);
  // Its hide frees the banners; the pause waits for the display's countdown.
  screens->PushScreen("IngameUI");
  EXPECT_FALSE(banners->Stop());
  EXPECT_TRUE(game().isPaused());
}

TEST_F(PauseScreenTest, TheResumeButtonGoesBackToTheDisplayOfTheRunsMode) {
  struct Case {
    bool endless;
    const char* display;
  };
  const Case cases[] = {{true, "IngameUI"}, {false, "MatchIngameUI"}, {true, "IngameUI"}};
  Live();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    game().SetGameManager(c.endless);
    screens->PushScreen("PauseUI");
    ASSERT_EQ(Top(), "PauseUI");
    ASSERT_TRUE(Pause()->resumeBtnHelper);
    EXPECT_EQ(Pause()->resumeBtnHelper->ScreenNameToOpen, c.display);
    screens->PushScreen("IngameUI");
  }
}

// The countdown runs in full even when the resume comes in the same frame as the pause.
TEST_F(PauseScreenTest, PausingAndResumingAtOnceStillRunsTheWholeCountdown) {
  Live();
  const float z = runner().z;
  screens->PushScreen("PauseUI");
  Press("Resume");
  ASSERT_EQ(Top(), "IngameUI");
  EXPECT_EQ(screens->screenStack(), (std::vector<std::string>{"IngameUI"}));
  ASSERT_TRUE(Hud()->IsCountingDown());
  const double realStart = rt().time.realtimeSinceStartup;
  ASSERT_TRUE(StepUntil([this] { return !game().isPaused(); }, Frames(3)));
  const double countdown = IngameScreen::kCountdownSeconds / IngameScreen::kCountdownRate;
  EXPECT_NEAR(rt().time.realtimeSinceStartup - realStart, countdown, 0.03);
  EXPECT_FLOAT_EQ(runner().z, z);
  Step(10);
  EXPECT_GT(runner().z, z);
}

// The lane time up to the pause is reported when the pause opens; the countdown's end starts the
// lane's clock again.
TEST_F(PauseScreenTest, ThePausedTimeDoesNotCountForStayingInOneLane) {
  Live();
  runner().sameLaneTimeStamp = rt().time.time - 2.5f;
  laneReports.clear();
  screens->PushScreen("PauseUI");
  EXPECT_EQ(laneReports, std::vector<int>{2});
  EXPECT_FLOAT_EQ(runner().sameLaneTimeStamp, rt().time.time);
  Step(120);
  Press("Resume");
  ASSERT_TRUE(StepUntil([this] { return !game().isPaused(); }, Frames(3)));
  EXPECT_FLOAT_EQ(runner().sameLaneTimeStamp, rt().time.time);
  EXPECT_EQ(laneReports, std::vector<int>{2});
}

// Home leaves the run for the main menu unpaused, and the next run moves and takes the fingers.
TEST_F(PauseScreenTest, LeavingTheRunFromThePauseScreenLeavesTheNextRunFreeToMove) {
  Live();
  screens->PushScreen("PauseUI");
  Press("Home");
  EXPECT_EQ(Top(), "FrontUI");
  EXPECT_FALSE(game().isPaused());
  EXPECT_FALSE(Paused());
  ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 5));
  StartRun();
  const float z = runner().z;
  const int lane = runner().TrackIndexTarget();
  Swipe(SwipeDir::Left);
  EXPECT_EQ(runner().TrackIndexTarget(), lane - 1);
  EXPECT_GT(runner().z, z);
}

// A pause left standing by one run is lifted by the start of the next.
TEST_F(PauseScreenTest, ANewRunLiftsAPauseLeftStanding) {
  Live();
  screens->PushScreen("PauseUI");
  ASSERT_TRUE(game().isPaused());
  std::vector<bool> changes;
  game().OnPauseChange.Add([&changes](bool paused) { changes.push_back(paused); });
  game().StartNewRun();
  EXPECT_FALSE(game().isPaused());
  EXPECT_FALSE(Paused());
  EXPECT_EQ(changes, std::vector<bool>{false});
  screens->PushScreen("IngameUI");
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  const int lane = runner().TrackIndexTarget();
  Swipe(SwipeDir::Right);
  EXPECT_EQ(runner().TrackIndexTarget(), lane + 1);
}

}  // namespace
}  // namespace testsupport
