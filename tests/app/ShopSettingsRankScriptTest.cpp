// Runner tests: the tour of app/scripts/shop-settings-rank.txt: the daily login reward collected
// on its day, a hover board bought in the shop, the music switched off in the settings and the
// week's board pulled from a loopback leaderboard service, its rows in the widget tree at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenInspector.h"
#include "core/GlobalInit.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/Web.h"
#include "profile/DailyLandingAwards.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "profile/Upgrades.h"
#include "services/OxaCloud.h"
#include "support/LeaderboardService.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenLog.h"
#include "support/ScriptFile.h"
#include "support/SessionFixture.h"

namespace {

// Plays the whole script against a runtime prepared in the fixture, then judges it by what it left
// behind. The service's address, the tables and the saved profile are in place before the test
// boots the session. The loop steps frames until the script ends, keeping the latest text of the
// rank screen. Only then are the screen log, that text, the live profile and the preferences on
// disk compared with what is expected.
class ShopSettingsRankScriptTest : public testsupport::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // More than the twenty rows the test looks for.
    service.AddStandIns(25);
    rt().SetSetting(std::string(OxaCloud::UrlSetting), service.url());
    GlobalInit::LoadTables();
    GameDataInfo& profile = GameDataInfo::Instance();
    testsupport::ReturningPlayer{.coins = 3000, .tutorialDone = true}.ApplyTo(profile);
    profile.Save();
    // Read after the profile is set up, so the purchase is checked as one more than this, whatever
    // the count is.
    boards = profile.GetUpgradeAmount(PropType::helmet);
  }
  // Reads the file, not the settings in memory, so the check covers the write too. A missing or
  // malformed file gives an empty object.
  engine::Json PreferencesFile() const {
    std::ifstream in(dataDir() / std::string(engine::PreferenceStore::FileName));
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str()).value_or(engine::Json::object());
  }

  testsupport::LeaderboardService service;
  int boards = 0;
};

TEST_F(ShopSettingsRankScriptTest, TheDailyRewardAnUpgradeTheMusicAndTheWeeksBoard) {
  const std::string script = testsupport::ScriptFileText("shop-settings-rank.txt");
  ASSERT_FALSE(script.empty());
  testsupport::ScreenLog lines;
  Boot(script, {}, lines.file());
  std::string tree;
  // At most 3600 steps, so a stuck script ends in the quit check below.
  for (int i = 0; i < 60 * 60; ++i) {
    rt().Get<engine::WebSystem>().WaitForActivity(5);
    // Looked at before the step, since the step that ends the session leaves the loop. Each look
    // replaces the last; without a rank screen the text stays empty and the row checks fail.
    const TopScreen top = CurrentTopScreen();
    // What --ui-dump prints at the end: the tree of the screen on top.
    if (top.shows() && *top.name == "RankScreen")
      if (engine::SceneObject* root = TopScreenRoot(top)) tree = WidgetTreeText(*root);
    if (!session->Step()) break;
  }
  ASSERT_TRUE(session->quit()) << session->failure() << "\n" << lines.Text();
  EXPECT_EQ(lines.Changes(),
            (std::vector<std::string>{"screen FrontUI", "popup DailyRewardsPopup", "popup GetFreeRewardPopup",
                                      "popup DailyRewardsPopup", "screen FrontUI", "popup ShopPopup",
                                      "screen FrontUI", "popup SettingsPopup", "screen FrontUI",
                                      "popup RankLoadingPopup", "screen RankScreen"}));
  for (const char* shown : {"Row01", "Runner1", "50000", "Row20", "Runner20", "MyRank"})
    EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;

  GameDataInfo& profile = GameDataInfo::Instance();
  EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), boards + 1);
  EXPECT_TRUE(profile.dailyLandingPayedOut());
  const DailyLandingAward first = DailyLandingAwards::awards.at(0);
  // The coin sum below holds only if this award is paid in coins.
  ASSERT_EQ(first.type, DailyLandingAward::DailyLandingRewardType::Coins);
  EXPECT_EQ(profile.amountOfCoins(), 3000 - Upgrades::TryGet(PropType::helmet)->getPrice(0) + first.Amount);
  EXPECT_EQ(PreferencesFile()["Option_Music"], 0);
}

}  // namespace
