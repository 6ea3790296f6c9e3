// Runner tests: the daily login reward collected in the real game by a script: a returning player
// past the install day, with every offer shut, finds the daily popup queued by the main menu,
// receives and collects today's award, and the saved profile shows the award and the streak. The
// menu's daily button opens the popup too, and closing it pays nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "profile/DailyLandingAwards.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "support/SavedProfile.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

class DailyRewardsGameTest : public testsupport::SessionTest {
 protected:
  // A Wednesday noon, three days after the install.
  static engine::DateTime Now() { return engine::DateTime(2027, 3, 3, 12, 0, 0, engine::DateTimeKind::Utc); }

  void SetUp() override {
    SessionTest::SetUp();
    engine::WallClock::SetFixed(Now());
    PrepareReturningPlayer(GameDataInfo::Instance());
    GameDataInfo::Instance().Save();
  }
  // Past the tutorial and the install day, every offer gate shut, one board owned (no board
  // offer): the daily reward is the menu's first reminder.
  static void PrepareReturningPlayer(GameDataInfo& p) {
    p.tutorialCompleted(true);
    p.firstInstallDate(Now().AddDays(-3));
    p.hasRemoveAds(true);
    p.doubleCoinForever(true);
    p.HasBuySpecialPack(true);
    p.lastShowUpgradeCharacterAttributeAdDate(Now());
    p.SetUpgradeAmount(PropType::helmet, 1);
  }
};

TEST_F(DailyRewardsGameTest, AScriptCollectsTheDailyRewardFromTheMainMenuAndTheSavedProfileShowsIt) {
  Boot("0 wait-screen DailyRewardsPopup\n+0.5 press Panel/Receive\n+0 wait-screen GetFreeRewardPopup\n"
       "+0.5 press Take\n+0 wait-screen DailyRewardsPopup\n+0.5 press Panel/Close\n+0 wait-screen FrontUI\n"
       "+0.5 quit\n");
  // Due today: what a run's end on an unpaid day leaves behind.
  GameDataInfo& p = GameDataInfo::Instance();
  PrepareReturningPlayer(p);
  p.shouldShowDailyLandingPopup(true);
  p.hasShowDailyLandingPopup(false);
  const int coins = p.amountOfCoins();
  ASSERT_FALSE(DailyLandingAwards::awards.empty());
  const DailyLandingAward first = DailyLandingAwards::awards[0];
  ASSERT_EQ(first.type, DailyLandingAward::DailyLandingRewardType::Coins);

  for (int i = 0; i < 60 * 60 && session->Step(); ++i) {
  }
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(UIScreenController::Instance()->GetTopScreenName(), "FrontUI");
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty());
  EXPECT_EQ(p.amountOfCoins(), coins + first.Amount);
  EXPECT_TRUE(p.dailyLandingPayedOut());

  engine::Json saved = testsupport::SavedProfile(dataDir());
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["keys"]["AmountOfCoins"], std::to_string(coins + first.Amount));
  EXPECT_EQ(saved["keys"]["DailyLandingInRow"], "1");
  EXPECT_EQ(saved["keys"]["DailyLandingPayedOut"], "True");
}

TEST_F(DailyRewardsGameTest, TheMenusDailyButtonOpensThePopupAndItsCloseButtonLeavesTheRewardForLater) {
  Boot("0 wait-screen FrontUI\n+0.5 press Daily\n+0 wait-screen DailyRewardsPopup\n+0.5 press Panel/Close\n"
       "+0 wait-screen FrontUI\n+0.5 quit\n");
  GameDataInfo& p = GameDataInfo::Instance();
  const int coins = p.amountOfCoins();
  for (int i = 0; i < 60 * 60 && session->Step(); ++i) {
  }
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty());
  EXPECT_EQ(p.amountOfCoins(), coins);
  EXPECT_FALSE(p.dailyLandingPayedOut());
  EXPECT_EQ(p.dailyLandingInRow(), 0);
}

}  // namespace
