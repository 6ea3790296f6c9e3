// Runner tests: the rank screen in the real game: a script presses the main menu's rank door, the
// board is pulled from a loopback leaderboard service and its rows stand in the widget tree the
// driver dumps; back to the menu by the screen's own button.
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenInspector.h"
#include "engine/Device.h"
#include "engine/Web.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"
#include "services/OxaCloud.h"
#include "support/LeaderboardService.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/rank/RankScreen.h"

namespace {

class RankScreenGameTest : public testsupport::SessionTest {
 protected:
  static constexpr std::int64_t kServerTime = 1804075200;  // Wednesday 3 March 2027, noon UTC

  void SetUp() override {
    SessionTest::SetUp();
    service.SetServerTime(kServerTime);
    const std::string week =
        DateManager::CalcWeekRankString(DateManager::TranslateServeTicksToDateTime(kServerTime));
    for (int i = 0; i < 3; ++i) {
      testsupport::LeaderboardService::Player player;
      player.nick = "Sprinter" + std::to_string(i + 1);
      player.info = "{\"c\":\"IT\",\"w\":\"" + week + "\",\"g\":0,\"s\":0,\"b\":0,\"nick\":\"" + player.nick + "\"}";
      player.scores[week] = 3000 - 1000 * i;
      service.AddPlayer("other" + std::to_string(i), player);
    }
    rt().SetSetting(std::string(OxaCloud::UrlSetting), service.url());
    rt().SetSetting(std::string(OxaCloud::AppIdSetting), "rank-game-test");
    // A returning player: past the tutorial, so the menu shows its corner doors.
    GameDataInfo::Instance().tutorialCompleted(true);
    GameDataInfo::Instance().menuSliderShow(true);
    GameDataInfo::Instance().Save();
  }
  // A frame after waiting briefly for the network.
  bool NetStep() {
    rt().Get<engine::WebSystem>().WaitForActivity(5);
    return session->Step();
  }

  testsupport::LeaderboardService service;
};

TEST_F(RankScreenGameTest, TheMenusRankDoorOpensTheWeeksBoardAndItsBackButtonReturns) {
  Boot("0 wait-screen FrontUI\n+0.5 press TopRight/Rank\n+0 wait-screen RankScreen\n+2 press Back\n"
       "+0 wait-screen FrontUI\n+0.5 quit\n");
  const RankScreen* rank = nullptr;
  std::string tree;
  for (int i = 0; i < 60 * 60 && NetStep(); ++i) {
    UIScreenController* screens = UIScreenController::Instance();
    if (!screens) continue;
    if (!rank) rank = dynamic_cast<const RankScreen*>(screens->GetScreenFromCache(RankScreen::kName));
    const TopScreen top = CurrentTopScreen();
    if (tree.empty() && rank && rank->result() == RankScreen::PullListResult::Success && top.shows() &&
        *top.name == RankScreen::kName)
      if (engine::SceneObject* root = TopScreenRoot(top)) tree = WidgetTreeText(*root);
  }
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->result(), RankScreen::PullListResult::Success);
  ASSERT_FALSE(tree.empty()) << "the board never showed its rows";
  for (const char* shown : {"Gold", "Row01", "Sprinter1", "3000", "Row03", "Sprinter3", "1000", "MyRank", "100+"})
    EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;
  EXPECT_EQ(GameDataInfo::Instance().PendingTopRun().GetCount(), 4);
}

}  // namespace
