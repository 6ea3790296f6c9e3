// Runner tests: the celebration and chest popups in the real game played by script: a new best at
// the game over is celebrated and taken off the pending list; a chest bought on the chest screen,
// reached from the main menu, opens in "ChestPopup", gives its prize and closes on a tap.
#include <gtest/gtest.h>

#include <string>

#include "app/PlayedGame.h"
#include "profile/Chest.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/CelebrationPopup.h"
#include "ui/menus/ChestPopup.h"

namespace autoplaytest {
namespace {

UIScreenController& Screens() { return *UIScreenController::Instance(); }
const std::string& Top() { return Screens().GetTopScreenName(); }
const std::string& Head() { return Screens().GetCurrentPopupName(); }
GameDataInfo& Profile() { return GameDataInfo::Instance(); }

TEST(CelebrationGameTest, ANewBestIsCelebratedWithItsBannerAndTakenOffThePendingList) {
  Played game({.script = "0 start\n"
                         "+0 wait-screen CelebrationPopup\n"
                         "+0.5 press Continue\n"
                         "+1.5 press Continue\n"
                         "+0 wait-screen EndlessGameoverUI\n"});
  ASSERT_TRUE(game.booted()) << game.session().failure();
  ASSERT_TRUE(game.StepUntil([] { return Head() == CelebrationPopup::kName; }, 60 * 30)) << game.session().failure();
  auto* popup = dynamic_cast<CelebrationPopup*>(Screens().GetScreenFromCache(CelebrationPopup::kName));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->rewardsToUnlock.size(), 1u);
  EXPECT_EQ(popup->rewardsToUnlock[0].CelebrationRewardOrigin, CelebrationRewardOrigin::NewHighScore);
  EXPECT_NE(popup->_currentNewHighScoreHandler.get(), nullptr);
  // The press at 0.5 s comes before the prompt and is not taken; the one at 2 s closes it.
  game.StepFor(60);
  EXPECT_EQ(Head(), CelebrationPopup::kName);
  EXPECT_TRUE(Profile().pendingRewards().empty());
  ASSERT_TRUE(game.StepUntil([] { return Screens().IsPopupQueueEmpty(); }, 60 * 2)) << game.session().failure();
  EXPECT_EQ(Top(), "EndlessGameoverUI");
  EXPECT_EQ(popup->_currentNewHighScoreHandler.get(), nullptr);
  EXPECT_FALSE(game.session().failed()) << game.session().failure();
}

TEST(CelebrationGameTest, AChestBoughtOnTheChestScreenOpensGivesItsPrizeAndCloses) {
  Played game({.script = "0 wait-screen FrontUI\n"
                         "+0.5 press TopRight/Chest\n"
                         "+0 wait-screen ChestScreen\n"
                         "+0.5 press Gold/Buy\n"
                         "+0 wait-screen ChestPopup\n"
                         "+6 press TapArea\n"
                         "+0 wait-screen ChestScreen\n",
               .keys = 500});
  ASSERT_TRUE(game.booted()) << game.session().failure();
  const int goldOpened = Profile().amountOfGoldChestsOpened();
  const int coins = Profile().amountOfCoins();
  const int keys = Profile().amountOfKeys();
  ASSERT_TRUE(game.StepUntil([] { return Head() == ChestPopup::kName; }, 60 * 10)) << game.session().failure();
  auto* popup = dynamic_cast<ChestPopup*>(Screens().GetScreenFromCache(ChestPopup::kName));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Profile().amountOfGoldChestsOpened(), goldOpened + 1);
  ASSERT_FALSE(popup->shownItems().empty());
  // The shipped gold chest always gives coins or keys among its items; what shows is what came in.
  int shownCoins = 0, shownKeys = 0;
  for (const ChestPopup::ShownItem& item : popup->shownItems()) {
    if (item.itemType == CelebrationRewardType::coins) shownCoins += item.amount;
    if (item.itemType == CelebrationRewardType::keys) shownKeys += item.amount;
  }
  EXPECT_EQ(Profile().amountOfCoins(), coins + shownCoins);
  const int price = keys + shownKeys - Profile().amountOfKeys();
  EXPECT_GT(price, 0);
  ASSERT_TRUE(game.StepUntil([] { return Screens().IsPopupQueueEmpty(); }, 60 * 8)) << game.session().failure();
  EXPECT_EQ(Top(), "ChestScreen");
  EXPECT_EQ(popup->tmp.get(), nullptr);
  EXPECT_EQ(Profile().amountOfCoins(), coins + shownCoins);
  EXPECT_FALSE(game.session().failed()) << game.session().failure();
}

// A silver chest the profile holds, ready to open: the popup shows the silver grade's prize, gives
// it, and the chest has left the profile's list.
TEST(CelebrationGameTest, AHeldSilverChestOpenedFromTheChestScreenShowsChestPopupAndGives) {
  Played game({.script = "0 wait-screen FrontUI\n"
                         "+0.5 press TopRight/Chest\n"
                         "+0 wait-screen ChestScreen\n"
                         "+0.5 press Sliver/OpenButton\n"
                         "+0 wait-screen ChestPopup\n"
                         "+6 press TapArea\n"
                         "+0 wait-screen ChestScreen\n",
               .keys = 500});
  ASSERT_TRUE(game.booted()) << game.session().failure();
  Profile().SetUpgradeAmount(PropType::sliverChest, 1);
  const int opened = Profile().amountOfSliverChestsOpened();
  const int fragments = Profile().amountOfFragments();
  const int coins = Profile().amountOfCoins();
  ASSERT_TRUE(game.StepUntil([] { return Head() == ChestPopup::kName; }, 60 * 10)) << game.session().failure();
  auto* popup = dynamic_cast<ChestPopup*>(Screens().GetScreenFromCache(ChestPopup::kName));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Profile().amountOfSliverChestsOpened(), opened + 1);
  EXPECT_EQ(Profile().GetUpgradeAmount(PropType::sliverChest), 0);
  ASSERT_FALSE(popup->shownItems().empty());
  int shownCoins = 0, shownFragments = 0;
  for (const ChestPopup::ShownItem& item : popup->shownItems()) {
    if (item.itemType == CelebrationRewardType::coins) shownCoins += item.amount;
    if (item.itemType == CelebrationRewardType::fragment) shownFragments += item.amount;
  }
  EXPECT_EQ(Profile().amountOfCoins(), coins + shownCoins);
  EXPECT_EQ(Profile().amountOfFragments(), fragments + shownFragments);
  ASSERT_TRUE(game.StepUntil([] { return Screens().IsPopupQueueEmpty(); }, 60 * 8)) << game.session().failure();
  EXPECT_EQ(Top(), "ChestScreen");
  EXPECT_FALSE(game.session().failed()) << game.session().failure();
}

}  // namespace
}  // namespace autoplaytest
