// Runner tests: adverts in the real game: the bot that answers the save-me offer with a video
// under the fake plugin, the same offer without a plugin that ever has a video, and the in-app
// manager that launch makes, answering a purchase the player cannot pay.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>

#include "app/Autoplay.h"
#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "engine/Ads.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "services/InAppManager.h"
#include "services/QueltSdk.h"
#include "services/adsdemo.h"
#include "support/SessionFixture.h"
#include "support/RunRunner.h"
#include "tests/app/PlayedGame.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"

namespace {

using autoplaytest::kFrame;
using autoplaytest::Played;

UIScreenController& Screens() { return *UIScreenController::Instance(); }
bool OfferShown() { return Screens().GetCurrentPopupName() == "SaveMePopup"; }
SaveMePopup& Popup() { return *dynamic_cast<SaveMePopup*>(Screens().GetScreenFromCache("SaveMePopup")); }
int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

// Into the run, then a wall of trains across the three lanes: the run is lost. The wall goes
// once the offer shows, so that a saved run has its way clear.
void LoseTheRun(Played& play) {
  const float z = play.RunAndClearAhead();
  ASSERT_GT(z, 0) << play.session().failure();
  Played::Place("train", {0, 1, 2}, z + 200, 3);
  ASSERT_TRUE(play.StepUntil([] { return OfferShown(); }, Frames(15))) << play.session().failure();
  while (engine::SceneObject* wall = engine::Runtime::Current().world.FindObject("TestObstacles"))
    engine::DestroyImmediate(*wall);
}

// As `runner --autoplay --runs 1 --ads fake --save-me video`: the bot watches the offer's video,
// the run goes on for no keys, and the run it finishes counts the save.
TEST(AdsGameTest, TheBotTakesTheSaveMeByVideoUnderTheFakePlugin) {
  AutoplayOptions bot;
  bot.runs = 1;
  bot.saveMe = SaveMeChoice::Video;
  Played play({.bot = bot, .saveMeOffer = true, .keys = 0});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  play.runtime().SetSetting(engine::device_settings::Reachability, "wifi");
  // The launch made the offline stand-in; the option's fake takes its place.
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  LoseTheRun(play);
  ASSERT_TRUE(Popup().WatchVideoBtn->activeSelf());
  ASSERT_TRUE(play.StepUntil([&fake] { return fake.videoPlaying; }, Frames(3))) << play.session().failure();
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, 3);
  EXPECT_TRUE(OfferShown());  // the clock waits while the video plays
  ASSERT_TRUE(play.StepUntil([] { return !OfferShown(); }, Frames(fake.options.videoSeconds + 1)))
      << play.session().failure();
  ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, Frames(1)));
  EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 0);
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);

  // The next video is preloaded behind it, and the bot plays its one run out.
  ASSERT_TRUE(play.StepUntil([&fake] { return fake.videoReady; }, Frames(3)));
  ASSERT_TRUE(play.StepUntil([&play] { return play.session().ended(); }, Frames(600))) << play.session().failure();
  EXPECT_FALSE(play.session().failed()) << play.session().failure();
  const auto& runs = play.session().autoplay()->runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_GE(runs[0].saveMes, 1);
  EXPECT_GE(fake.videoShows, 1);
}

// Without the fake no video is ever loaded: the offer is the keys alone, and a video asked for
// anyway brings the network-error banner, not a video.
TEST(AdsGameTest, WithoutAFakeAVideoAskShowsTheNetworkErrorBanner) {
  Played play({.saveMeOffer = true, .keys = 5});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  play.runtime().SetSetting(engine::device_settings::Reachability, "wifi");
  ASSERT_EQ(engine::AdsPlugin::Instance().fake(), nullptr);
  LoseTheRun(play);
  SaveMePopup& popup = Popup();
  EXPECT_FALSE(QueltSdk::Instance().HasRewardAd());
  EXPECT_FALSE(popup.WatchVideoBtn->activeSelf());
  ASSERT_TRUE(popup.UseKeysBtn->activeSelf());
  SaveMeButton* video = popup.WatchVideoBtn->GetComponent<SaveMeButton>();
  ASSERT_NE(video, nullptr);
  video->WatchVideoOnClick();
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, 0);
  play.StepFor(2);
  const UISlideInErrorMessage& banner = *UISliderInController::Instance()->errorMessageSlide;
  EXPECT_TRUE(banner.object().activeInHierarchy());
  EXPECT_EQ(banner.messageLabel->text(), UISliderInController::kNetErrorMessage);
  EXPECT_TRUE(OfferShown());
}

// The command line itself: a returning player's one run under the fake plugin is saved by video.
TEST(AdsRunnerCommand, AutoplayWithTheFakePluginTakesTheSaveMeByVideo) {
  const std::filesystem::path folder = testsupport::MakeTempDir("ads-runner");
  auto run = [&folder](const std::string& arguments) {
    const testsupport::RunResult result = testsupport::RunRunner("--data-dir " + (folder / "data").string() + " " + arguments);
    return std::pair{result.status, result.out};
  };
  // The offer comes from the third run of a profile on.
  const auto [firstStatus, first] = run("--autoplay --runs 2");
  ASSERT_EQ(firstStatus, 0) << first;
  EXPECT_EQ(first.find("saved"), std::string::npos) << first;
  const auto [status, out] = run("--autoplay --runs 1 --ads fake --save-me video --screens");
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("popup SaveMePopup"), std::string::npos) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("run 1: .*, saved [0-9]+ times?, ended: "))) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

class InAppGameTest : public testsupport::SessionTest {};

// Launch makes the one manager; a hover board bought with no coins opens its shortage offer.
TEST_F(InAppGameTest, LaunchMakesTheManagerAndAPurchaseShortfallOpensItsOffer) {
  Boot("0 wait-screen FrontUI\n+5 quit\n");
  ASSERT_TRUE(StepUntil([this] { return session->menuShown(); }, 60 * 10)) << session->failure();
  InAppManager* manager = InAppManager::existing();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->object().name(), "InAppManager");
  EXPECT_NE(adsdemo::Instance(), nullptr);

  GameDataInfo::Instance().amountOfCoins(0);
  PurchaseHandler::Instance().PurchaseHelmet(1, nullptr);
  EXPECT_EQ(Screens().GetCurrentPopupName(), "NotEnoughPopup");
  const PopupData& offer = manager->GetPopupData();
  EXPECT_EQ(offer.popupTitle, "Not enough coins!");
  EXPECT_TRUE(offer.popupDescription.starts_with("Need ")) << offer.popupDescription;
  EXPECT_TRUE(offer.popupDescription.ends_with(" more Coins. \nBuy more in the Store.")) << offer.popupDescription;
  EXPECT_TRUE(offer.isCoins);
  EXPECT_EQ(&InAppManager::instance(), manager);
}

}  // namespace
