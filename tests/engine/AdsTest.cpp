// Platform layer tests: the advertising plugin: the offline stand-in that never has an advert,
// the fake's videos on real time, and events that reach the handlers only on the main loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Time.h"
#include "support/RuntimeFixture.h"

namespace {

// The tests share one pattern: Listen puts handlers on all three channels, the test calls the
// plugin, checks that nothing has arrived yet, then steps the loop and compares heard with the
// exact list expected. Comparing whole lists also catches extra events and a wrong order.
class AdsTest : public testsupport::RuntimeTest {
 protected:
  // Every event of every channel, as "channel:name:message".
  void Listen(engine::AdsPlugin& plugin) {
    plugin.SetRewardedVideoHandler([this](const std::string& n, const std::string& m) { heard.push_back("video:" + n + ":" + m); });
    plugin.SetInterstitialHandler([this](const std::string& n, const std::string& m) { heard.push_back("full:" + n + ":" + m); });
    plugin.SetBannerHandler([this](const std::string& n, const std::string& m) { heard.push_back("banner:" + n + ":" + m); });
  }
  // Rounds to the nearest whole frame. Plain truncation would lose a frame when the division lands
  // just below a whole number, as 179.999 would give 179 instead of 180.
  static int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

  std::vector<std::string> heard;
};

TEST_F(AdsTest, WithoutTheSettingNothingIsEverReadyAndEachLoadFailsOnTheNextFrame) {
  engine::AdsPlugin& plugin = engine::AdsPlugin::Instance();
  Listen(plugin);
  EXPECT_EQ(plugin.fake(), nullptr);
  EXPECT_FALSE(plugin.IsRewardedVideoReady());
  EXPECT_FALSE(plugin.IsInterstitialReady());
  plugin.LoadRewardedVideo("unit");
  plugin.LoadInterstitial();
  plugin.ShowRewardedVideo();
  EXPECT_TRUE(heard.empty());  // never inside the call
  Step();
  // The failures arrive in the order of the two loads. The show added nothing, since no video was
  // ready.
  EXPECT_EQ(heard, (std::vector<std::string>{"video:onAdFailedToLoad:no network", "full:onAdFailedToLoad:no network"}));
  // Ten more seconds bring nothing, so a failed load is reported once and is not tried again by
  // itself.
  Step(Frames(10));
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FALSE(plugin.IsRewardedVideoReady());
}

TEST_F(AdsTest, TheSettingMakesAFakeWhoseVideoPlaysOnRealTimeAndIsUsedUp) {
  // The setting is written before this test first calls Instance().
  rt().SetSetting(engine::ads_settings::Plugin, "fake");
  engine::AdsPlugin& plugin = engine::AdsPlugin::Instance();
  Listen(plugin);
  engine::FakeAds* fake = plugin.fake();
  ASSERT_NE(fake, nullptr);
  ASSERT_TRUE(plugin.IsRewardedVideoReady());
  // A video goes on while the game stands still.
  engine::Time::setTimeScale(0);
  plugin.ShowRewardedVideo();
  // Readiness drops inside the show call, not when the video ends.
  EXPECT_FALSE(plugin.IsRewardedVideoReady());
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"video:onRewardedVideoStarted:"});
  // One step has already gone by, so this reaches one frame short of three seconds. The step after
  // it completes them and brings the reward and the close together, reward first.
  Step(Frames(3) - 2);
  EXPECT_EQ(heard.size(), 1u);
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"video:onRewardedVideoStarted:", "video:onRewarded:", "video:onAdClosed:"}));
  EXPECT_FALSE(fake->videoPlaying);

  // Used up: a load brings the next one after the load time.
  heard.clear();
  plugin.LoadRewardedVideo("rewarded-unit");
  EXPECT_EQ(fake->lastVideoUnit, "rewarded-unit");
  Step(Frames(0.5));
  EXPECT_TRUE(plugin.IsRewardedVideoReady());
  EXPECT_EQ(heard, std::vector<std::string>{"video:onAdLoaded:"});
}

TEST_F(AdsTest, AFakeThatDoesNotPlayOnlyCountsAndTellsWhatTheTestEmits) {
  // Designated initialisers must keep the order in which the fields are declared.
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = true});
  engine::AdsPlugin& plugin = engine::AdsPlugin::Instance();
  Listen(plugin);
  plugin.ShowRewardedVideo();
  plugin.LoadRewardedVideo("u");
  // Five seconds outlast both the three-second video and the half-second load of a playing fake,
  // so silence here means that nothing is under way.
  Step(Frames(5));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(fake.videoShows, 1);
  EXPECT_EQ(fake.videoLoads, 1);
  EXPECT_TRUE(plugin.IsRewardedVideoReady());
  // Emit goes through the same queue as the fake's own events, so it too needs a step to be heard.
  fake.Emit(engine::AdChannel::RewardedVideo, engine::ads_events::Closed, "1");
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"video:onAdClosed:1"});
}

TEST_F(AdsTest, FailingLoadsAndInterstitialsReportAsAPluginWould) {
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake({.loadsFail = true, .videoReady = false});
  engine::AdsPlugin& plugin = engine::AdsPlugin::Instance();
  Listen(plugin);
  plugin.LoadRewardedVideo("u");
  plugin.ShowInterstitial();  // one is ready from the start
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"video:onAdFailedToLoad:fake: load failed", "full:onAdOpened:"}));
  // One second is enough for the interstitial to close, and it is then used up.
  Step(Frames(1));
  EXPECT_EQ(heard.back(), "full:onAdClosed:");
  EXPECT_EQ(fake.interstitialShows, 1);
  EXPECT_FALSE(plugin.IsInterstitialReady());
}

// A handler that asks again hears the answer a frame later, never inside its own delivery.
TEST_F(AdsTest, WhatAHandlerCausesGoesOutOnTheNextFrame) {
  engine::AdsPlugin& plugin = engine::AdsPlugin::Instance();
  int failures = 0;
  plugin.SetRewardedVideoHandler([&](const std::string& name, const std::string&) {
    // The name is tested first, so other events leave the count alone. The third failure makes the
    // condition false and ends the chain.
    if (name == engine::ads_events::FailedToLoad && ++failures < 3) plugin.LoadRewardedVideo("u");
  });
  plugin.LoadRewardedVideo("u");
  Step();
  EXPECT_EQ(failures, 1);
  Step();
  EXPECT_EQ(failures, 2);
  // The first of these steps brings the third failure, and the other two show that no further load
  // was asked for.
  Step(3);
  EXPECT_EQ(failures, 3);
}

TEST_F(AdsTest, ANewBackendKeepsTheHandlersAndDropsWhatTheOldOneHadNotDelivered) {
  engine::AdsPlugin& plugin = engine::AdsPlugin::Instance();
  Listen(plugin);
  plugin.LoadRewardedVideo("u");
  engine::FakeAds& fake = plugin.UseFake();
  Step();
  EXPECT_TRUE(heard.empty());
  plugin.ShowRewardedVideo();
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"video:onRewardedVideoStarted:"});
  EXPECT_EQ(fake.videoShows, 1);
}

}  // namespace
