// Runner tests: the shop in the real game under a script: from the main menu's shop door to the
// upgrade tab, a hover board bought for coins and kept by the next launch; and the free-gems video
// under the fake advert plugin, paid once per cool-down.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/Ads.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "profile/Upgrades.h"
#include "profile/WatchFreeViewSystem.h"
#include "support/LaunchesFixture.h"
#include "ui/framework/UIScreenController.h"
#include "ui/shop/RestorePurchaseHelper.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCoins = 1000;

UIScreenController& Screens() { return *UIScreenController::Instance(); }
int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

class ShopGameTest : public testsupport::LaunchesTest {
 protected:
  void StepFor(double seconds) {
    for (int i = 0; i < Frames(seconds); ++i) session->Step();
  }

  // A first launch whose player is past the tutorial and holds kCoins coins; its quit saves.
  void SaveAProfile() {
    LaunchesTest::SaveAProfile([](GameDataInfo& profile) {
      profile.tutorialCompleted(true);
      profile.amountOfCoins(kCoins);
      profile.amountOfKeys(0);
      profile.SetUpgradeAmount(PropType::helmet, 0);
    });
  }

  // A finger's click on the object at `path` under the top popup.
  bool PressInPopup(const char* path) {
    UIBaseScreen* popup = Screens().GetScreenFromCache(Screens().GetCurrentPopupName());
    engine::SceneObject* button = popup ? popup->object().FindChild(path) : nullptr;
    return button && engine::ui::Ui::System().Click(*button);
  }

};

TEST_F(ShopGameTest, FromTheMainMenuTheShopsUpgradeTabSellsAHoverBoardThatTheNextLaunchKeeps) {
  SaveAProfile();
  if (HasFatalFailure()) return;
  Launch("0 wait-screen FrontUI\n+0.5 press Shop\n+0 wait-screen ShopPopup\n+0.3 press Tabs/Coins\n"
         "+0.3 press Tabs/Upgrades\n+0.3 press 001/Buy\n+0.5 quit\n");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([this] { return session->ended(); }, Frames(30)));
  ASSERT_TRUE(session->quit()) << session->failure();
  const int price = Upgrades::TryGet(PropType::helmet)->getPrice(0);
  EXPECT_EQ(GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet), 1);
  EXPECT_EQ(GameDataInfo::Instance().amountOfCoins(), kCoins - price);
  EXPECT_EQ(Screens().GetCurrentPopupName(), "ShopPopup");
  runtime->Quit();
  session.reset();
  runtime.reset();

  Launch("0 wait-screen FrontUI\n+0.2 quit\n");
  if (HasFatalFailure()) return;
  EXPECT_EQ(GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet), 1);
  EXPECT_EQ(GameDataInfo::Instance().amountOfCoins(), kCoins - price);
}

TEST_F(ShopGameTest, TheFreeGemsVideoPaysTwoGemsOncePerCoolDown) {
  SaveAProfile();
  if (HasFatalFailure()) return;
  Launch("0 wait-screen FrontUI\n+0.5 press Shop\n+0 wait-screen ShopPopup\n+0.3 press Tabs/Coins\n");
  if (HasFatalFailure()) return;
  // A clock that only moves when told, so the cool-down can be waited out at once.
  engine::WallClock::SetFixed(engine::WallClock::UtcNow());
  runtime->SetSetting(engine::device_settings::Reachability, "wifi");
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  ASSERT_TRUE(StepUntil([] { return Screens().GetCurrentPopupName() == "ShopPopup"; }, Frames(5)));
  StepFor(1);
  ASSERT_TRUE(StepUntil([&fake] { return fake.videoReady; }, Frames(3)));

  auto watch = [&] {
    ASSERT_TRUE(PressInPopup("Coins/FreeGems"));
    ASSERT_TRUE(StepUntil([&fake] { return fake.videoPlaying; }, Frames(1)));
    ASSERT_TRUE(StepUntil([] { return Screens().GetCurrentPopupName() == "GetFreeRewardPopup"; },
                          Frames(fake.options.videoSeconds + 2)));
    StepFor(1);
    ASSERT_TRUE(PressInPopup("RewardBG/Take"));
    ASSERT_TRUE(StepUntil([] { return Screens().GetCurrentPopupName() == "ShopPopup"; }, Frames(2)));
  };
  watch();
  if (HasFatalFailure()) return;
  EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 2);
  EXPECT_EQ(fake.videoShows, 1);
  EXPECT_FALSE(WatchFreeViewSystem::Instance().IsCoolingDownOver(RestorePurchaseHelper::kSlot));

  // Within the cool-down the button gives nothing, however often pressed.
  ASSERT_TRUE(StepUntil([&fake] { return fake.videoReady; }, Frames(3)));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PressInPopup("Coins/FreeGems"));
    StepFor(1);
  }
  EXPECT_EQ(fake.videoShows, 1);
  EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 2);
  EXPECT_EQ(Screens().GetCurrentPopupName(), "ShopPopup");

  // Once it is over, the next video pays again.
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(WatchFreeViewSystem::CoolDownSeconds + 1));
  watch();
  if (HasFatalFailure()) return;
  EXPECT_EQ(fake.videoShows, 2);
  EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 4);
}

}  // namespace
