// Runner tests: the platform services in the real game: the player's leaderboard record and rows
// outlive a quit, a failed service time shows its banner, and the device class picks the snow.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/CharacterRenderingEffects.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"
#include "services/DeviceInfo.h"
#include "services/TopRunData.h"
#include "services/TopRunListAdapter.h"
#include "support/SessionFixture.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"

namespace {

class PlatformServicesGameTest : public testsupport::SessionTest {
 protected:
  // A first launch in a runtime of its own over the test's data folder, ended by its script.
  template <class F>
  void FirstLaunch(F atMenu) {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    options.seed = 99;
    engine::Runtime first(options);
    std::string error;
    const std::optional<Script> script = ParseScript("0 wait-screen FrontUI\n+1 quit\n", kFrame, error);
    ASSERT_TRUE(script) << error;
    DriverSession launch(first, kFrame, *script);
    ASSERT_TRUE(launch.Boot()) << launch.failure();
    for (int i = 0; i < 600 && !launch.menuShown(); ++i) ASSERT_TRUE(launch.Step()) << launch.failure();
    ASSERT_TRUE(launch.menuShown());
    atMenu();
    for (int i = 0; i < 600 && launch.Step(); ++i) {
    }
    EXPECT_TRUE(launch.quit()) << launch.failure();
    first.Quit();  // the quit notices, which save the profile when it changed
  }
};

TEST_F(PlatformServicesGameTest, TheRecordAndTheRowsOutliveAQuitWithSeparatorsInTheirNames) {
  std::string generatedName;
  FirstLaunch([&] {
    GameDataInfo& profile = GameDataInfo::Instance();
    TopRunData& record = profile.TopRunData();
    generatedName = record.playerName;
    record.ClampPlayerName("Ana \"Quick\", the Runner");
    record.Country("SE");
    record.weekstring = "20245";
    record.hasGoldMedal = 2;
    record.hasSliverMedal = 1;
    record.hasBronzeMedal = 4;
    record.Save();
    auto rows = std::make_shared<std::vector<PlayerInfo>>(std::vector<PlayerInfo>{
        {record.playerName, -1, 900, "SE"}, {"Bo,b;by", 1, 5000, "NO"}, {"Cy", 2, 4000, "DK"}});
    profile.PendingTopRun(TopRunListAdapter(rows));
  });
  EXPECT_TRUE(std::regex_match(generatedName, std::regex("Player[0-9]{6}"))) << generatedName;

  Boot("0 wait-screen FrontUI\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  const GameDataInfo& profile = GameDataInfo::Instance();
  EXPECT_TRUE(profile.isFirstOpenDay());  // not a first launch: the saved profile was read
  const TopRunData& record = profile.TopRunData();
  EXPECT_EQ(record.playerName, "Ana \"Quick\",");
  EXPECT_EQ(record.Country(), "SE");
  EXPECT_EQ(record.weekstring, "20245");
  EXPECT_EQ(record.hasGoldMedal, 2);
  EXPECT_EQ(record.hasSliverMedal, 1);
  EXPECT_EQ(record.hasBronzeMedal, 4);
  // The row texts cannot hold their own separators: the name's "," and ";" came back as blanks,
  // and every row kept its place.
  ASSERT_EQ(profile.PendingTopRun().GetCount(), 3);
  EXPECT_EQ(profile.PendingTopRun().GetItem(0), (PlayerInfo{"Ana \"Quick\" ", -1, 900, "SE"}));
  EXPECT_EQ(profile.PendingTopRun().GetItem(1), (PlayerInfo{"Bo b by", 1, 5000, "NO"}));
  EXPECT_EQ(profile.PendingTopRun().GetItem(2).playerName, "Cy");
  EXPECT_EQ(FirstError(), "");
}

TEST_F(PlatformServicesGameTest, AServiceTimeThatFailsShowsConnectErrorOnTheMenu) {
  Boot("0 wait-screen FrontUI\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 600)) << session->failure();
  UISliderInController* banners = UISliderInController::Instance();
  ASSERT_NE(banners, nullptr);
  ASSERT_TRUE(StepUntil([banners] { return banners->hasPreloadAllSlide; }, 120));

  int asked = 0;
  DateManager::requests.getServerTime = [&](DateManager::Listener listener) {
    ++asked;
    listener(std::nullopt);  // the service could not be reached
  };
  DateManager::AddServerTimeCallBack("PullList", [](const DateManager::Reply&) {});
  DateManager::SetRankWeekString(0, true);
  DateManager::requests = {};
  EXPECT_EQ(asked, 1);

  UISlideInTopRunTip& tip = *banners->topRunTipSlide;
  ASSERT_TRUE(StepUntil([&tip] { return tip.object().activeInHierarchy(); }, 60)) << session->failure();
  EXPECT_EQ(tip._tipLabel->text(), "Connect Error.");
  EXPECT_EQ(DateManager::serverTimeCallback.size(), 1u);  // the pull still waits for a time
  EXPECT_EQ(DateManager::TopRunRemainTimeToString(), "");
  EXPECT_EQ(FirstError(), "");
}

// The device classification in the real game: the runner's snow follows the device's class.
TEST_F(PlatformServicesGameTest, AWeakDeviceGetsTheLightSnowAndAStrongOneTheFullSnow) {
  struct Row {
    const char* processors;
    const char* type;
    DeviceInfo::PerformanceLevel level;
  };
  for (const Row& row : {Row{"2", "ARMv7 Processor rev 5 (v7l)", DeviceInfo::PerformanceLevel::Low},
                         Row{"2", "ARMv7 Processor rev 7 (v7l)", DeviceInfo::PerformanceLevel::High}}) {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    engine::Runtime game(options);
    game.SetSetting(engine::device_settings::ProcessorCount, row.processors);
    game.SetSetting(engine::device_settings::ProcessorType, row.type);
    game.SetSetting(engine::device_settings::SystemMemory, "1024");
    game.SetSetting(engine::device_settings::GraphicsMemory, "256");
    DriverSession launch(game, kFrame);
    ASSERT_TRUE(launch.Boot()) << launch.failure();
    for (int i = 0; i < 600 && !launch.menuShown(); ++i) ASSERT_TRUE(launch.Step()) << launch.failure();
    EXPECT_EQ(DeviceInfo::Instance().performanceLevel, row.level) << row.type;
    const CharacterRenderingEffects* effects = game.world.FindFirst<CharacterRenderingEffects>(true);
    ASSERT_NE(effects, nullptr);
    const bool low = row.level == DeviceInfo::PerformanceLevel::Low;
    EXPECT_EQ(effects->_currentSnow.get(), low ? effects->_snowLow.get() : effects->_snow.get()) << row.type;
    game.Quit();
  }
}

}  // namespace
