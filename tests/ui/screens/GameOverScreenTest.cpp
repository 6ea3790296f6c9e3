// Screens tests: the game-over screen's total, best score, banking and save.
#include <vector>

#include "core/GameStats.h"
#include "core/ProfileLink.h"
#include "core/FlowTestBase.h"
#include "profile/GameDataInfo.h"
#include "tests/support/RuntimeFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"

namespace testsupport {
namespace {

class GameOverScreenTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    RegisterScreenTemplates(rt().resources);
    screens = &engine::SceneObject::Create("UI Root").AddComponent<UIScreenController>();
    ProfileLink::hooks().PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      if (target == TaskTarget::BeatOwnHighscore || target == TaskTarget::GetExactlyAmountOfCoins)
        reports.emplace_back(target, magnitude);
    };
  }
  // The run's end as the game-over hand-off shows it.
  GameOverScreen& ShowAfterRun(int score, int coins) {
    GameStats& stats = GameStats::Instance();
    stats.score = score;
    stats.coins = coins;
    return *dynamic_cast<GameOverScreen*>(screens->_ActivateScreen("EndlessGameoverUI"));
  }

  UIScreenController* screens = nullptr;
  std::vector<std::pair<TaskTarget, int>> reports;
};

TEST_F(GameOverScreenTest, TheRunsCoinsAreBankedAndANewBestRaisesTheHighScore) {
  struct Case {
    int best;   // before the run
    bool newBest;
  };
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.amountOfCoins(200);
  int coinsBefore = 200;
  int collectedBefore = profile.coinsCollectByRun();
  // Score 1000 and 50 coins at task set 0: 1000 + 50 x 1 x 2.
  for (const Case& c : {Case{0, true}, Case{1100, false}, Case{5000, false}}) {
    SCOPED_TRACE(::testing::Message() << "best " << c.best);
    reports.clear();
    profile.highestScore(c.best);
    GameOverScreen& screen = ShowAfterRun(1000, 50);
    EXPECT_EQ(screen.total, 1100);
    EXPECT_EQ(screen.newHighScore, c.newBest);
    EXPECT_EQ(profile.highestScore(), c.newBest ? 1100 : c.best);
    EXPECT_EQ(profile.amountOfCoins(), coinsBefore + 50);
    EXPECT_EQ(profile.coinsCollectByRun(), collectedBefore + 50);
    std::vector<std::pair<TaskTarget, int>> expected;
    if (c.newBest) expected.emplace_back(TaskTarget::BeatOwnHighscore, 1);
    expected.emplace_back(TaskTarget::GetExactlyAmountOfCoins, 50);
    EXPECT_EQ(reports, expected);
    coinsBefore += 50;
    collectedBefore += 50;
  }
}

TEST_F(GameOverScreenTest, TheShowingSavesTheProfile) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int coins = profile.amountOfCoins();
  ShowAfterRun(3000, 120);
  EXPECT_FALSE(profile.dirty());
  // What the file holds is what the screen left.
  profile.amountOfCoins(0);
  profile.highestScore(1);
  profile.Load();
  EXPECT_EQ(profile.amountOfCoins(), coins + 120);
  EXPECT_EQ(profile.highestScore(), 3000 + 120 * 2);
}

TEST_F(GameOverScreenTest, ARunOfAThousandCoinsIsCounted) {
  GameDataInfo& profile = GameDataInfo::Instance();
  const int before = profile.coinAbove1000Count();
  ShowAfterRun(10, 999);
  EXPECT_EQ(profile.coinAbove1000Count(), before);
  ShowAfterRun(10, 1000);
  EXPECT_EQ(profile.coinAbove1000Count(), before + 1);
}

TEST_F(GameOverScreenTest, TheSecondHalfOfTheSetUpBanksOncePerGameOver) {
  GameDataInfo& profile = GameDataInfo::Instance();
  GameOverScreen& screen = ShowAfterRun(10, 30);
  const int coins = profile.amountOfCoins();
  screen.SetupAfterChest();
  EXPECT_EQ(profile.amountOfCoins(), coins);
  screen.SetupBeforeChest();
  EXPECT_EQ(screen.scoreFrom, 10);
  EXPECT_EQ(screen.scoreTo, 70);
  EXPECT_EQ(screen.collectedCoinsTo, 30);
  screen.SetupAfterChest();
  EXPECT_EQ(profile.amountOfCoins(), coins + 30);
}

}  // namespace
}  // namespace testsupport
