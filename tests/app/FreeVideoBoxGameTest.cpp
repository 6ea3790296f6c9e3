// Runner tests: the menu's free-video box in the real game: it drops after its wait on an idle
// main menu, a tap on it opens the free-video offer, and under the fake advert plugin a watched
// video pays coins or gems through the free-reward popup; the saved profile shows the reward.
#include <gtest/gtest.h>

#include <string>

#include "core/Game.h"
#include "engine/Ads.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "support/SavedProfile.h"
#include "support/SessionFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/FreeViewBox.h"

namespace {

class FreeVideoBoxGameTest : public testsupport::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // One board owned keeps the board offer off the menu, where the box would wait under it.
    GameDataInfo::Instance().SetUpgradeAmount(PropType::helmet, 1);
    GameDataInfo::Instance().Save();
  }
};

TEST_F(FreeVideoBoxGameTest, TheDroppedBoxOpensTheVideoOfferWhoseVideoPaysThroughTheRewardPopup) {
  Boot("0 wait-screen FrontUI\n+31 wait-screen WatchVideoPopup\n+0.5 press Panel/Watch\n"
       "+0 wait-screen GetFreeRewardPopup\n+0.5 press Take\n+0 wait-screen WatchVideoPopup\n+0.5 press Panel/Close\n"
       "+0 wait-screen FrontUI\n+0.5 quit\n");
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  GameDataInfo& p = GameDataInfo::Instance();
  const int coins = p.amountOfCoins(), keys = p.amountOfKeys();

  ASSERT_TRUE(StepUntil(
      [] {
        const Game* game = Game::Instance();
        return game && game->box && game->box->isShow;
      },
      60 * 40))
      << session->failure();
  FreeViewBox& box = *Game::Instance()->box;
  ASSERT_TRUE(engine::ui::Ui::System().Click(box.object()));
  for (int i = 0; i < 60 * 60 && session->Step(); ++i) {
  }
  ASSERT_TRUE(session->quit()) << session->failure();
  EXPECT_EQ(fake.videoShows, 1);
  EXPECT_TRUE(UIScreenController::Instance()->IsPopupQueueEmpty());
  const bool paidCoins = p.amountOfCoins() == coins + 500 && p.amountOfKeys() == keys;
  const bool paidGems = p.amountOfCoins() == coins && p.amountOfKeys() == keys + 2;
  EXPECT_TRUE(paidCoins || paidGems) << p.amountOfCoins() << " coins, " << p.amountOfKeys() << " keys";
  GameDataInfo::Instance().Save();

  engine::Json saved = testsupport::SavedProfile(dataDir());
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["keys"]["AmountOfCoins"], std::to_string(p.amountOfCoins()));
  EXPECT_EQ(saved["keys"]["AmountOfKeys"], std::to_string(p.amountOfKeys()));
}

}  // namespace
