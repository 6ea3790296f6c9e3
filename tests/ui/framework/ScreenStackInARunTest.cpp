// UI framework tests: the screen stack with the game's run scene and its real templates: leaving
// the application mid-run and coming back, the pause screen only over a live run, the pause
// button's mark, the run's end, its replay and the way back to the main menu, and the
// celebrations that a game over shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FlowTestBase.h"
#include "engine/Device.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "profile/MenuLink.h"
#include "profile/RewardManager.h"
#include "profile/TasksManager.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UIButtonChangeScreen.h"

namespace testsupport {
namespace {

using Names = std::vector<std::string>;

class ScreenStackInARunTest : public FlowTest {
 protected:
  void BeforeScene() override {
    FlowTest::BeforeScene();
    screens->object().AddComponent<MessageCenter>();
    screens->OnChangedScreen.Add([this](const std::string& name) { changes.push_back(name); });
    UIScreenController::OnApplicationResumed().Add([this] { ++resumed; });
  }

  // Into the run's display without the main menu's start flag (the intro's end clears it).
  void Live() {
    StartRun();
    Step(30);
  }
  void Over() {
    Live();
    Crash();
    ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, Frames(8)));
  }
  // Away (true) or back (false), as the phone tells it: focus and pause.
  void Leave(bool useFocus) {
    if (useFocus)
      rt().SetFocus(false);
    else
      rt().SetPaused(true);
  }
  void Return(bool useFocus) {
    if (useFocus)
      rt().SetFocus(true);
    else
      rt().SetPaused(false);
  }
  const std::string& Top() const { return screens->GetTopScreenName(); }

  Names changes;
  int resumed = 0;
};

// Where the player leaves from decides what stops and what follows the return.
TEST_F(ScreenStackInARunTest, LeavingTheApplicationAndComingBack) {
  enum class Where { Menu, Intro, Live, Dead, GameOver };
  struct Case {
    const char* what;
    const char* platform;
    Where where;
    bool useFocus;
    bool timeStops;
    bool pauseScreen;
    bool resumeEvent;
  };
  const Case cases[] = {
      {"a live run on a phone", "android", Where::Live, true, true, true, true},
      {"a live run on the other phone", "iphone", Where::Live, true, true, true, true},
      {"a live run, told by the pause notice", "android", Where::Live, false, true, true, true},
      {"a live run elsewhere: time goes on, the pause screen still follows", "", Where::Live, true, false, true, true},
      {"the run's intro from the main menu's start", "android", Where::Intro, true, false, false, false},
      {"the main menu", "android", Where::Menu, true, false, false, true},
      {"a lost run before its game over", "android", Where::Dead, true, false, false, true},
      {"the game-over screen", "android", Where::GameOver, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    rt().SetSetting(engine::device_settings::Platform, c.platform);
    switch (c.where) {
      case Where::Menu:
        Step();
        screens->PushScreen("FrontUI");
        break;
      case Where::Intro:
        Step();
        screens->PushScreen("FrontUI");
        UIScreenController::isGetBtnPressed = true;
        game().StartNewRun();
        screens->PushScreen("IngameUI");
        Step();
        break;
      case Where::Live: Live(); break;
      case Where::Dead:
        Live();
        Crash();
        Step(3);
        ASSERT_TRUE(game().IsDead());
        break;
      case Where::GameOver: Over(); break;
    }
    const std::string before = Top();
    const float scale = engine::Time::timeScale();
    profile().amountOfCoins(profile().amountOfCoins() + 1);
    Leave(c.useFocus);
    EXPECT_FALSE(screens->GameIsFocused);
    EXPECT_EQ(engine::Time::timeScale() == 0, c.timeStops || scale == 0);
    // The profile is written on the way out, except while a run is being started.
    EXPECT_EQ(profile().dirty(), c.where == Where::Intro);
    // (Short of the intro's end, which clears the start flag.)
    Step(5);
    EXPECT_EQ(Top(), before);
    resumed = 0;
    Return(c.useFocus);
    EXPECT_TRUE(screens->GameIsFocused);
    Step();
    EXPECT_EQ(Top(), c.pauseScreen ? "PauseUI" : before);
    EXPECT_EQ(resumed, c.resumeEvent ? 1 : 0);
    UIScreenController::isGetBtnPressed = false;
  }
}

// Back from the phone's home screen the player finds the pause screen; its resume button brings
// the display back, whose countdown lets the run go on.
TEST_F(ScreenStackInARunTest, TheRunGoesOnAfterTheResumeButtonsCountdown) {
  rt().SetSetting(engine::device_settings::Platform, "android");
  Live();
  Leave(true);
  const float z = RunnerPosition().z;
  Step(120);
  Return(true);
  Step();
  ASSERT_EQ(Top(), "PauseUI");
  EXPECT_NEAR(RunnerPosition().z, z, 1e-3f);
  engine::SceneObject* resume = screens->GetScreenFromCache("PauseUI")->object().FindChild("Resume");
  ASSERT_NE(resume, nullptr);
  ASSERT_TRUE(engine::ui::Ui::System().Click(*resume));
  EXPECT_EQ(Top(), "IngameUI");
  EXPECT_EQ(screens->screenStack(), (Names{"IngameUI"}));
  EXPECT_TRUE(Hud()->IsCountingDown());
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, Frames(3)));
  Step(30);
  EXPECT_GT(RunnerPosition().z, z + 1);
}

TEST_F(ScreenStackInARunTest, ThePauseScreenOpensOnlyOverALiveRun) {
  Live();
  screens->PushScreen("PauseUI");
  EXPECT_EQ(Top(), "PauseUI");
  screens->PushScreen("IngameUI");
  Crash();
  Step(3);
  ASSERT_TRUE(game().IsDead());
  screens->PushScreen("PauseUI");
  EXPECT_EQ(Top(), "IngameUI");
}

// The display's pause button marks the tap as a button's before anything else, even when it is
// switched off, so the tap is not half of a double tap.
TEST_F(ScreenStackInARunTest, ThePauseButtonMarksItsTapAndOpensThePauseScreen) {
  Live();
  engine::SceneObject* pause = Hud()->pauseButton.get();
  ASSERT_NE(pause, nullptr);
  UIButtonChangeScreen* button = pause->GetComponent<UIButtonChangeScreen>();
  ASSERT_NE(button, nullptr);
  button->setEnabled(false);
  game().wasButtonClicked = false;
  button->OnClick();
  EXPECT_TRUE(game().wasButtonClicked);
  EXPECT_EQ(Top(), "IngameUI");
  button->setEnabled(true);
  game().wasButtonClicked = false;
  ASSERT_TRUE(engine::ui::Ui::System().Click(*pause));
  EXPECT_TRUE(game().wasButtonClicked);
  EXPECT_EQ(Top(), "PauseUI");
}

TEST_F(ScreenStackInARunTest, ARunItsGameOverAndAReplay) {
  Step();
  screens->PushScreen("FrontUI");
  Live();
  EXPECT_EQ(screens->screenStack(), (Names{"FrontUI", "IngameUI"}));
  Crash();
  ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, Frames(8)));
  EXPECT_EQ(screens->screenStack(), (Names{"FrontUI", "IngameUI", "EndlessGameoverUI"}));
  EXPECT_FALSE(TasksManager::Instance().inRun());
  // A second trigger while the result shows changes nothing.
  changes.clear();
  screens->EndlessGameOverTriggered();
  EXPECT_TRUE(changes.empty());
  // The replay truncates back to the display and hides the result.
  Step(30);
  game().StartNewRun();
  screens->PushScreen("IngameUI");
  EXPECT_EQ(screens->screenStack(), (Names{"FrontUI", "IngameUI"}));
  EXPECT_FALSE(screens->GetScreenFromCache("EndlessGameoverUI")->isActive());
}

TEST_F(ScreenStackInARunTest, TheMainMenuFromTheGameOverLeavesTheRunAndShowsTwice) {
  Step();
  screens->PushScreen("FrontUI");
  Over();
  Game::IsTestChar = true;
  Game::preCharacter = 2;
  Game::preCharacterSkin = 1;
  profile().currentCharacter(0);
  std::vector<std::pair<int, int>> selected;
  MenuLink::hooks().SelectCharacter = [&selected](Characters::CharacterType character, int themeIndex) {
    selected.emplace_back(static_cast<int>(character), themeIndex);
  };
  game().TriggerPause(true, false);
  changes.clear();
  screens->PushScreen("FrontUI");
  EXPECT_EQ(changes, (Names{"FrontUI", "FrontUI"}));
  EXPECT_EQ(screens->screenStack(), (Names{"FrontUI"}));
  EXPECT_FALSE(Game::IsTestChar);
  EXPECT_EQ(profile().currentCharacter(), 2);
  EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(game().isPaused());
  EXPECT_FALSE(TasksManager::Instance().inRun());
  ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 10));
}

// With celebrations pending the game over shows them over itself, and banks the run's coins only
// once they are done; without, it banks them at once.
TEST_F(ScreenStackInARunTest, TheGameOverShowsThePendingCelebrationsFirst) {
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "celebrations pending" : "none pending");
    TearDown();
    SetUp();
    // No new best: this run's game over queues no celebration of its own.
    profile().highestScore(1000000);
    if (pending) {
      CelebrationReward reward;
      reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
      reward.rewardType = CelebrationRewardType::character;
      RewardManager::AddRewardToUnlock(reward, false);
    }
    const int coins = profile().amountOfCoins();
    Live();
    GameStats::Instance().coins = 40;
    Crash();
    ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, Frames(8)));
    const int banked = profile().amountOfCoins() - coins;
    if (!pending) {
      EXPECT_TRUE(screens->IsPopupQueueEmpty());
      EXPECT_EQ(banked, 40);
      continue;
    }
    EXPECT_EQ(screens->GetCurrentPopupName(), "CelebrationPopup");
    EXPECT_TRUE(RewardManager::canShowMultipleQueuedCelebrations());
    EXPECT_EQ(banked, 0);
    screens->ClosePopup(nullptr);
    EXPECT_EQ(profile().amountOfCoins() - coins, 40);
  }
}

// An unlock bought while a popup shows is celebrated over it, not behind it.
TEST_F(ScreenStackInARunTest, AnUnlockCelebratesOverTheShowingPopup) {
  Step();
  screens->PushScreen("FrontUI");
  screens->QueuePopup("HelmetPopup");
  screens->ShowUnlockAnimationForCharacter(Characters::CharacterType::bexa, 1);
  EXPECT_EQ(screens->popupQueue(), (Names{"CelebrationPopup", "HelmetPopup"}));
  EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
  EXPECT_FALSE(profile().dirty());
  // Another one while it shows waits in the profile for the same popup.
  screens->ShowUnlockAnimationForHelmet(Helmets::HelmType::miami, Helmet::HelmAbility::None);
  EXPECT_EQ(screens->popupQueue(), (Names{"CelebrationPopup", "HelmetPopup"}));
  EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2);
}

}  // namespace
}  // namespace testsupport
