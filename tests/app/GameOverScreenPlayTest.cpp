// Runner tests: the game-over screen in the real game: a run to a new best shows its celebration
// over the result, the run's coins are banked once it closes, the replay button starts the next
// run; the autoplay bot taps the celebration away as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/PlayedGame.h"
#include "core/GameStats.h"
#include "core/SaveMeManager.h"
#include "profile/GameDataInfo.h"
#include "profile/RewardManager.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/GameOverScreen.h"

namespace autoplaytest {
namespace {

using Names = std::vector<std::string>;

UIScreenController& Screens() { return *UIScreenController::Instance(); }
const std::string& Top() { return Screens().GetTopScreenName(); }
const std::string& Head() { return Screens().GetCurrentPopupName(); }
GameOverScreen& Result() { return *dynamic_cast<GameOverScreen*>(Screens().GetScreenFromCache("EndlessGameoverUI")); }
GameDataInfo& Profile() { return GameDataInfo::Instance(); }

TEST(GameOverScreenPlayTest, ANewBestIsCelebratedOverTheResultThenItsCoinsAreBankedOnceAndReplayStartsARun) {
  // A player who presses start and nothing else runs into the first thing in the way; then taps
  // the celebration away once its prompt shows (1.5 s for a new best), watches the count-up and
  // plays again.
  Played game({.script = "0 start\n"
                         "+0 wait-screen CelebrationPopup\n"
                         "+2 press Continue\n"
                         "+0 wait-screen EndlessGameoverUI\n"
                         "+6 press Replay\n"
                         "+0 wait-screen IngameUI\n"});
  ASSERT_TRUE(game.booted()) << game.session().failure();
  const int coinsBefore = Profile().amountOfCoins();
  ASSERT_EQ(Profile().highestScore(), 0);

  ASSERT_TRUE(game.StepUntil([] { return Top() == "EndlessGameoverUI"; }, 60 * 30)) << game.session().failure();
  const int runCoins = GameStats::Instance().coins;
  const int total = GameStats::RunTotal(GameStats::Instance().score, runCoins);
  // The middle lane holds coins before the first train.
  EXPECT_GT(runCoins, 0);
  EXPECT_GT(total, 0);
  EXPECT_EQ(Head(), "CelebrationPopup");
  EXPECT_EQ(Profile().highestScore(), total);
  ASSERT_EQ(Profile().pendingRewards().size(), 1u);
  EXPECT_EQ(Profile().pendingRewards()[0].CelebrationRewardOrigin, CelebrationRewardOrigin::NewHighScore);
  // The banners wait while the result shows.
  EXPECT_TRUE(UISliderInController::Instance()->Stop());
  // Under the celebration the coins wait, and the count-up has not begun.
  game.StepFor(30);
  EXPECT_EQ(Head(), "CelebrationPopup");
  EXPECT_EQ(Profile().amountOfCoins(), coinsBefore);
  EXPECT_FALSE(Result().countingUpCoins);

  // Its tap to continue closes it: the new best is off the pending list, the coins go in once,
  // and the numbers count up.
  ASSERT_TRUE(game.StepUntil([] { return Screens().IsPopupQueueEmpty(); }, 60 * 2)) << game.session().failure();
  EXPECT_TRUE(Profile().pendingRewards().empty());
  EXPECT_EQ(Top(), "EndlessGameoverUI");
  EXPECT_EQ(Profile().amountOfCoins(), coinsBefore + runCoins);
  EXPECT_TRUE(Result().countingUpCoins);
  ASSERT_TRUE(game.StepUntil([] { return !Result().countingUpCoins; }, 60 * 5));
  EXPECT_EQ(Result().collectedCoinLabel->text(), std::to_string(runCoins));
  EXPECT_EQ(Profile().amountOfCoins(), coinsBefore + runCoins);

  // The replay: the save-me price back to 1, a new run behind its display.
  SaveMeManager::IncrementNumberOfUsedKeys();
  ASSERT_TRUE(game.StepUntil([] { return Top() == "IngameUI"; }, 60 * 8)) << game.session().failure();
  EXPECT_EQ(Screens().screenStack(), (Names{"FrontUI", "IngameUI"}));
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
  EXPECT_FALSE(UISliderInController::Instance()->Stop());
  ASSERT_TRUE(game.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, 60 * 3));
  EXPECT_EQ(GameStats::Instance().coins, 0);
  EXPECT_EQ(Profile().amountOfCoins(), coinsBefore + runCoins);
  EXPECT_FALSE(game.session().failed()) << game.session().failure();
}

TEST(GameOverScreenPlayTest, TheBotTapsTheCelebrationAwayAndEveryRunsCoinsAreBanked) {
  AutoplayOptions options;
  options.runs = 3;
  Played game({.bot = options});
  ASSERT_TRUE(game.booted()) << game.session().failure();
  const int coinsBefore = Profile().amountOfCoins();
  bool celebrated = false;
  game.BeforeEachStep([&celebrated] { celebrated = celebrated || Head() == "CelebrationPopup"; });
  game.StepUntil([&game] { return game.session().ended(); }, 60 * 60 * 10);
  ASSERT_FALSE(game.session().failed()) << game.session().failure();
  const std::vector<AutoplayRun>& runs = game.session().autoplay()->runs();
  ASSERT_EQ(runs.size(), 3u);
  int coins = 0, best = 0;
  for (const AutoplayRun& run : runs) {
    coins += run.coins;
    best = std::max(best, run.total);
  }
  EXPECT_TRUE(celebrated);
  EXPECT_EQ(Profile().highestScore(), best);
  // The session ends once the last game over has banked its run's coins.
  EXPECT_NE(Head(), "CelebrationPopup");
  EXPECT_EQ(Profile().amountOfCoins(), coinsBefore + coins);
}

}  // namespace
}  // namespace autoplaytest
