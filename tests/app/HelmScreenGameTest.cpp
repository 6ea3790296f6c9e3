// Runner tests: the board screen in the real game under a script: a saved profile past the
// tutorial, the main menu's board door, the arrows to an owned board that is selected, then to a
// board bought for coins, whose celebration is asked for; the next launch keeps both.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "profile/PropType.h"
#include "profile/Upgrades.h"
#include "support/LaunchesFixture.h"
#include "ui/framework/UIScreenController.h"

namespace {

using T = Helmets::HelmType;

UIScreenController& Screens() { return *UIScreenController::Instance(); }

class HelmScreenGameTest : public testsupport::LaunchesTest {
 protected:
  // A first launch whose player is past the tutorial, owns the Miami board and has the coins for
  // the snowboard; the quit saves the profile.
  void SaveAProfile(int hoverBoards = 3) {
    LaunchesTest::SaveAProfile([&](GameDataInfo& profile) {
      profile.tutorialCompleted(true);
      profile.currentHelmet(T::normal);
      profile.UnlockHelmet(T::miami);
      profile.amountOfCoins(Helmets::TryGetHelm(T::snowhelm)->price);
      profile.SetUpgradeAmount(PropType::helmet, hoverBoards);
    });
  }

  void Launch(const std::string& scriptText, bool menuOffers = false, int daysLater = 0) {
    ASSERT_NO_FATAL_FAILURE(LaunchesTest::Launch(scriptText, [&] {
      if (daysLater > 0) engine::WallClock::SetFixed(engine::WallClock::UtcNow().AddDays(daysLater));
    }));
    if (menuOffers) return;
    // What the main menu offers on its own at a launch is not this test's business.
    while (!Screens().IsPopupQueueEmpty()) Screens().ClosePopup(nullptr);
    if (Screens().GetTopScreenName() != "FrontUI") Screens().PushScreen("FrontUI");
  }
};

TEST_F(HelmScreenGameTest, FromTheMainMenuABoardIsSelectedAndAnotherBought) {
  SaveAProfile();
  if (HasFatalFailure()) return;
  Launch("0 wait-screen FrontUI\n+0.5 press Boards\n+0 wait-screen HelmScreen\n+0.2 press RightArrow\n"
         "+0.2 press RightArrow\n+0.2 press RightArrow\n+0.2 press SelectButton\n+0.2 press LeftArrow\n"
         "+0.2 press SelectButton\n+1 quit\n");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil(*session, [this] { return session->ended(); }, 60 * 20));
  ASSERT_TRUE(session->quit()) << session->failure();
  GameDataInfo& profile = GameDataInfo::Instance();
  EXPECT_EQ(profile.currentHelmet(), T::miami);
  const bool* owned = profile.helmetUnlockStatus().Find(T::snowhelm);
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(*owned);
  EXPECT_EQ(profile.amountOfCoins(), 0);
  EXPECT_TRUE(Screens().GetCurrentPopupName() == "CelebrationPopup" ||
              Screens().IsPopupAlreadyQueued("CelebrationPopup"));
  runtime->Quit();
  session.reset();
  runtime.reset();

  // The next launch has both.
  Launch("0 wait-screen FrontUI\n+0.2 quit\n");
  if (HasFatalFailure()) return;
  EXPECT_EQ(GameDataInfo::Instance().currentHelmet(), T::miami);
  const bool* kept = GameDataInfo::Instance().helmetUnlockStatus().Find(T::snowhelm);
  EXPECT_TRUE(kept && *kept);
}

// A player without boards meets the offer at the next day's launch and buys one there.
TEST_F(HelmScreenGameTest, TheMainMenuOffersBoardsToAPlayerWithoutOneAndItsButtonBuysOne) {
  SaveAProfile(0);
  if (HasFatalFailure()) return;
  Launch("0 wait-screen HelmetPopup\n+0.5 press BuyOne\n+0.5 press Close\n+0.5 quit\n", true, 1);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil(*session, [this] { return session->ended(); }, 60 * 20));
  ASSERT_TRUE(session->quit()) << session->failure();
  GameDataInfo& profile = GameDataInfo::Instance();
  EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), 1);
  EXPECT_EQ(profile.amountOfCoins(),
            Helmets::TryGetHelm(T::snowhelm)->price - Upgrades::TryGet(PropType::helmet)->getPrice(0));
  EXPECT_FALSE(Screens().IsPopupAlreadyQueued("HelmetPopup"));
}

}  // namespace
