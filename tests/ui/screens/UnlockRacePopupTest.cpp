// Screens tests: the race lock popup of the real game: the main menu's race button opens it below
// the unlock, its text counts the coins still to collect in runs, its play button starts an
// endless run and its close button closes it.
#include <gtest/gtest.h>

#include <string>

#include "profile/GameDataInfo.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/screens/MainScreen.h"
#include "ui/screens/UnlockRacePopup.h"

namespace testsupport {
namespace {

using UnlockRacePopupTest = RaceGameTest;

TEST(UnlockRaceCount, TheCoinsStillNeededCountToTheMainMenusLockAndNeverBelowNothing) {
  struct Case {
    int collected, needed;
  };
  for (const Case& c : {Case{0, 5001}, Case{4200, 801}, Case{5000, 1}, Case{5001, 0}, Case{9000, 0}})
    EXPECT_EQ(UnlockRacePopup::CoinsStillNeeded(c.collected), c.needed) << c.collected;
  EXPECT_EQ(UnlockRacePopup::CoinsStillNeeded(MainScreen::kRaceUnlockCoins - 1), 1);
}

TEST_F(UnlockRacePopupTest, TheRaceButtonBelowTheUnlockShowsHowManyCoinsAreStillToCollect) {
  for (const int collected : {4200, 5000}) {
    SCOPED_TRACE(collected);
    GameDataInfo::Instance().coinsCollectByRun(collected);
    ASSERT_TRUE(Press("FrontUI", "Athletics"));
    ASSERT_EQ(screens->GetCurrentPopupName(), "UnLockRacePopup");
    auto* popup = Screen<UnlockRacePopup>("UnLockRacePopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->decribeLbl);
    EXPECT_EQ(popup->decribeLbl->text(), "Collect " + std::to_string(MainScreen::kRaceUnlockCoins - collected) +
                                             " more coins in your runs to unlock the race!");
    EXPECT_TRUE(Game::Instance()->IsInTopMenu.Value());
    ASSERT_TRUE(Press("UnLockRacePopup", "Panel/Close"));
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_EQ(Top(), "FrontUI");
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UnlockRacePopupTest, ItsPlayButtonStartsAnEndlessRunAsTheMainMenuDoes) {
  GameDataInfo::Instance().coinsCollectByRun(4200);
  Game& game = *Game::Instance();
  // A race chosen before must not carry over into the popup's run.
  game.SetGameManager(false);
  ASSERT_TRUE(Press("FrontUI", "Athletics"));
  ASSERT_TRUE(Press("UnLockRacePopup", "Panel/Play"));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Top(), "IngameUI");
  EXPECT_TRUE(game.IsInEndlessGame());
  EXPECT_TRUE(UIScreenController::isGetBtnPressed);
  ASSERT_TRUE(StepUntil([&game] { return game.IsInRunningMode(); }, 600));
  EXPECT_EQ(Top(), "IngameUI");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace testsupport
