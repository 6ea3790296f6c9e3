// Runner tests: an achievement claimed in the real game by a script, from the main menu's button
// to the achievement screen, through the free-reward popup and back; the saved profile then shows
// the claim and the coins it paid. A game quit while the reward popup shows keeps it claimable.
// The menu's task button opens the task popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "profile/Achievements.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "support/SavedProfile.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIScreenController.h"

namespace {

class AchievementGameTest : public testsupport::SessionTest {
 protected:
  // A returning player: past the tutorial, so the menu shows its corner doors.
  void SetUp() override {
    SessionTest::SetUp();
    GameDataInfo::Instance().tutorialCompleted(true);
    GameDataInfo::Instance().menuSliderShow(true);
    GameDataInfo::Instance().Save();
  }
  // Completes the first achievement paid in coins once the menu shows.
  int Prepare() {
    EXPECT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
    TasksManager& tasks = TasksManager::Instance();
    for (int i = 0; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i) {
      const TaskInfo info = tasks.GetTaskInfo(i + TasksManager::TASK_SLOTS);
      if (info.task.rewardType != RewardType::Coin || info.task.rewardAmount <= 0) continue;
      GameDataInfo::Instance().SetCurrentTaskProgress(i + TasksManager::TASK_SLOTS, info.task.aim);
      reward = info.task.rewardAmount;
      coins = GameDataInfo::Instance().amountOfCoins();
      return i;
    }
    return -1;
  }
  static const engine::ui::Sprite* AchievementBadge() {
    const UIBaseScreen* menu = UIScreenController::Instance()->GetScreenFromCache("FrontUI");
    const engine::SceneObject* dot = menu ? menu->object().FindChild("TopLeft/Slider/Achievements/Dot") : nullptr;
    return dot ? dot->GetComponent<engine::ui::Sprite>() : nullptr;
  }
  void RunToEnd(int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames && session->Step(); ++i) {
    }
    EXPECT_TRUE(session->ended());
  }

  // The saved claim flags, one per achievement.
  static std::vector<std::string> Claims(engine::Json& saved) {
    std::vector<std::string> out;
    const std::string text = saved["keys"]["AchievementReward"].get<std::string>();
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find(',', at), text.size());
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

  int reward = 0;
  int coins = 0;
};

TEST_F(AchievementGameTest, AScriptClaimsAnAchievementFromTheMainMenuAndTheSavedProfileShowsIt) {
  Boot("0 wait-screen FrontUI\n+0.5 press TopLeft/Slider/Achievements\n+0 wait-screen AchievementUI\n"
       "+0.5 press List/Rows/000/Reward\n"
       "+0 wait-screen GetFreeRewardPopup\n+0.5 press Take\n+0 wait-screen AchievementUI\n+0.5 press Back\n"
       "+0 wait-screen FrontUI\n+0.5 quit\n");
  const int achievement = Prepare();
  ASSERT_GE(achievement, 0);
  const engine::ui::Sprite* badge = AchievementBadge();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->enabled());
  RunToEnd();
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
  // The menu's badge goes out with the claim.
  EXPECT_FALSE(badge->enabled());
  EXPECT_TRUE(GameDataInfo::Instance().GetCurrentAchievementAward(achievement));
  GameDataInfo::Instance().Save();

  engine::Json saved = testsupport::SavedProfile(dataDir());
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["keys"]["AmountOfCoins"], std::to_string(coins + reward));
  const std::vector<std::string> claims = Claims(saved);
  ASSERT_GT(claims.size(), static_cast<std::size_t>(achievement));
  EXPECT_EQ(claims[static_cast<std::size_t>(achievement)], "True");
}

TEST_F(AchievementGameTest, AGameQuitWhileTheRewardShowsSavesTheAchievementUnclaimed) {
  Boot("0 wait-screen FrontUI\n+0.5 press TopLeft/Slider/Achievements\n+0 wait-screen AchievementUI\n"
       "+0.5 press List/Rows/000/Reward\n"
       "+0 wait-screen GetFreeRewardPopup\n+0.5 quit\n");
  const int achievement = Prepare();
  ASSERT_GE(achievement, 0);
  RunToEnd();
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(UIScreenController::Instance()->GetCurrentPopupName(), "GetFreeRewardPopup");
  GameDataInfo::Instance().Save();

  engine::Json saved = testsupport::SavedProfile(dataDir());
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["keys"]["AmountOfCoins"], std::to_string(coins));
  const std::vector<std::string> claims = Claims(saved);
  ASSERT_GT(claims.size(), static_cast<std::size_t>(achievement));
  EXPECT_EQ(claims[static_cast<std::size_t>(achievement)], "False");
  // The next start finds it complete and still to claim.
  GameDataInfo::Instance().Load();
  EXPECT_FALSE(GameDataInfo::Instance().GetCurrentAchievementAward(achievement));
  EXPECT_TRUE(GameDataInfo::Instance().hasAchievementFinishedButNotAward());
}

TEST_F(AchievementGameTest, TheMenusTaskButtonOpensTheTaskPopupAndItsCloseButtonReturns) {
  Boot("0 wait-screen FrontUI\n+0.5 press TopLeft/Slider/Tasks\n+0 wait-screen Task_Popup\n+0.5 press Panel/Close\n"
       "+0 wait-screen FrontUI\n+0.5 quit\n");
  RunToEnd();
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty());
}

}  // namespace
