// Platform services tests: the bridge and the ad manager over a fake advertising plugin: which
// plugin events become which ad events, the id every event carries, the reload 1.5 s of game
// time after a close or a failed requested load, and the asks that never reach the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "services/adsdemo.h"
#include "support/RuntimeFixture.h"

namespace {

using Event = QueltSdk::AdEventType;

// A screen that pays videos: subscribes as the paying screens do, on enable.
class Subscriber : public engine::Component {
 public:
  void OnEnabled() override {
    auto& event = QueltSdkListener::OnAdEvent();
    event.Remove(this, &Subscriber::OnAdEvent);
    event.Add(this, &Subscriber::OnAdEvent);
  }
  void OnDisabled() override { QueltSdkListener::OnAdEvent().Remove(this, &Subscriber::OnAdEvent); }
  void OnAdEvent(QueltSdk::AdEventType type, int rewardId, const std::string& text) {
    heard.push_back({type, rewardId});
  }
  struct Heard {
    Event type;
    int id;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
};

class AdManagerTest : public testsupport::RuntimeTest {
 protected:
  // The manager on its scene object over a fake with the given behaviour, and a subscriber.
  void Start(engine::FakeAds::Options options = {}) {
    fake = &engine::AdsPlugin::Instance().UseFake(options);
    manager = &engine::SceneObject::Create("AdsManager").AddComponent<adsdemo>();
    listener = &engine::SceneObject::Create("Screen").AddComponent<Subscriber>();
    Step();
  }
  static int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
  std::vector<Subscriber::Heard>& Heard() { return listener->heard; }
  static void Ask(RewardAdId id) { QueltSdk::Instance().ShowRewardAd(static_cast<int>(id)); }

  engine::FakeAds* fake = nullptr;
  adsdemo* manager = nullptr;
  Subscriber* listener = nullptr;
};

TEST_F(AdManagerTest, TheFirstManagerInitialisesThePluginAndPreloadsOnceASecondDoesNothing) {
  Start({.videoReady = false, .interstitialReady = false});
  EXPECT_EQ(adsdemo::Instance(), manager);
  EXPECT_EQ(fake->initializations, 1);
  EXPECT_EQ(fake->bannerUnit, adsdemo::bannerUnitId);
  EXPECT_EQ(fake->interstitialUnit, adsdemo::interstitialUnitId);
  EXPECT_EQ(fake->videoLoads, 1);
  EXPECT_EQ(fake->lastVideoUnit, adsdemo::rewardedVideoUnitId);
  EXPECT_EQ(fake->interstitialLoads, 1);
  EXPECT_TRUE(adsdemo::prLoadVIS);
  EXPECT_EQ(manager->object().scene(), &rt().world.PersistentScene());

  engine::SceneObject::Create("LaterScene").AddComponent<adsdemo>();
  Step();
  EXPECT_EQ(adsdemo::Instance(), manager);
  EXPECT_EQ(fake->initializations, 1);
  EXPECT_EQ(fake->videoLoads, 1);
}

TEST_F(AdManagerTest, AWatchedVideoIsStartFinishCloseWithItsIdAndTheNextLoads1Point5sAfterTheClose) {
  Start({.videoSeconds = 2});
  ASSERT_TRUE(QueltSdk::Instance().HasRewardAd());
  Ask(RewardAdId::DoubleCoins);
  Step();
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{{Event::RewardAdShowStart, 6}}));
  EXPECT_TRUE(adsdemo::closeViedo);
  Step(Frames(2));
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{
                         {Event::RewardAdShowStart, 6}, {Event::RewardAdShowFinished, 6}, {Event::RewardAdClosed, 6}}));
  EXPECT_FALSE(QueltSdk::Instance().HasRewardAd());
  const int loads = fake->videoLoads;
  Step(Frames(1.4));
  EXPECT_EQ(fake->videoLoads, loads);  // not before 1.5 s have passed
  Step(Frames(0.2));
  EXPECT_EQ(fake->videoLoads, loads + 1);
  EXPECT_TRUE(adsdemo::prLoadVIS);
  Step(Frames(0.5));
  EXPECT_TRUE(QueltSdk::Instance().HasRewardAd());
}

TEST_F(AdManagerTest, TheReloadWaitsOnGameTimeSoItStandsStillWhileTheGameDoes) {
  Start({.videoSeconds = 1});
  Ask(RewardAdId::FreeReward);
  Step(Frames(1) + 1);
  ASSERT_TRUE(adsdemo::startc);
  const int loads = fake->videoLoads;
  engine::Time::setTimeScale(0);
  Step(Frames(5));
  EXPECT_EQ(fake->videoLoads, loads);
  engine::Time::setTimeScale(1);
  Step(Frames(1.6));
  EXPECT_EQ(fake->videoLoads, loads + 1);
}

TEST_F(AdManagerTest, ARequestedLoadThatFailsIsReportedAndRetried1Point5sLater) {
  Start({.loadsFail = true, .videoReady = false});
  Step(Frames(3));
  EXPECT_TRUE(Heard().empty());  // the failed preload says nothing and schedules nothing
  EXPECT_FALSE(adsdemo::startc);
  EXPECT_FALSE(QueltSdk::Instance().HasRewardAd());

  Ask(RewardAdId::ShortageTopUp);
  Step();
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{{Event::RewardAdLoadFailed, 7}}));
  const int loads = fake->videoLoads;
  Step(Frames(1.4));
  EXPECT_EQ(fake->videoLoads, loads);
  Step(Frames(0.2));
  EXPECT_EQ(fake->videoLoads, loads + 1);
  // That retry is a preload: its failure is silent and the next ask starts over.
  Step(Frames(3));
  EXPECT_EQ(Heard().size(), 1u);
  EXPECT_EQ(fake->videoLoads, loads + 1);
}

TEST_F(AdManagerTest, AClosedEventWithTheText1IsReportedButLoadsNothing) {
  Start({.plays = false, .videoReady = true});
  fake->Emit(engine::AdChannel::RewardedVideo, engine::ads_events::VideoStarted);
  fake->Emit(engine::AdChannel::RewardedVideo, engine::ads_events::Closed, "1");
  Step();
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{{Event::RewardAdShowStart, 0}, {Event::RewardAdClosed, 0}}));
  EXPECT_FALSE(adsdemo::startc);
  const int loads = fake->videoLoads;
  Step(Frames(3));
  EXPECT_EQ(fake->videoLoads, loads);
}

// Every event carries the id of the latest ask, whichever video finishes; and before any ask, 0.
TEST_F(AdManagerTest, EveryEventCarriesTheIdOfTheLatestAsk) {
  Start({.plays = false, .videoReady = true});
  adsdemo::rewardrevie();
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{{Event::RewardAdShowFinished, 0}}));
  Heard().clear();
  Ask(RewardAdId::DoubleCoins);
  Ask(RewardAdId::FreeReward);
  fake->Emit(engine::AdChannel::RewardedVideo, engine::ads_events::Rewarded);
  Step();
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{{Event::RewardAdShowFinished, 0}}));
  EXPECT_EQ(fake->videoShows, 2);
}

// Only the four rewarded-video events ever reach the game; the interstitial's close loads another.
TEST_F(AdManagerTest, InterstitialsRaiseNothingAndAClosedOneIsReplaced) {
  Start({.interstitialReady = true});
  QueltSdk::Instance().ShowAd("any tag");
  Step(Frames(1.2));
  EXPECT_EQ(fake->interstitialShows, 1);
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(fake->interstitialLoads, 1);  // the close asked for the next
  Step(Frames(0.6));
  EXPECT_TRUE(fake->interstitialReady);
  // Asked while none is ready: a load instead, and the ask is not remembered.
  fake->interstitialReady = false;
  QueltSdk::Instance().ShowAd("");
  EXPECT_EQ(fake->interstitialShows, 1);
  EXPECT_EQ(fake->interstitialLoads, 2);
  EXPECT_EQ(QueltSdk::Instance().interstitialRequests, 2);
}

TEST_F(AdManagerTest, PausingAndResumingNeverShowsAnInterstitial) {
  Start();
  for (int i = 0; i < 3; ++i) {
    rt().SetPaused(true);
    Step(Frames(9));
    rt().SetPaused(false);
    Step(Frames(9));
  }
  EXPECT_EQ(fake->interstitialShows, 0);
  EXPECT_FALSE(adsdemo::canshowad);
}

TEST_F(AdManagerTest, TheBannerIsShownAtTheTopAndRemoved) {
  Start();
  QueltSdk::Instance().ShowBanner();
  EXPECT_TRUE(fake->bannerShown);
  QueltSdk::Instance().CloseBanner();
  EXPECT_FALSE(fake->bannerShown);
}

// The default: no plugin ever has a video, so every ask fails and nothing is ever paid.
TEST_F(AdManagerTest, WithoutAFakeNoVideoIsEverReady) {
  manager = &engine::SceneObject::Create("AdsManager").AddComponent<adsdemo>();
  listener = &engine::SceneObject::Create("Screen").AddComponent<Subscriber>();
  Step(Frames(2));
  EXPECT_FALSE(QueltSdk::Instance().HasRewardAd());
  EXPECT_FALSE(QueltSdk::Instance().HasRewardAd("tag"));
  Ask(RewardAdId::CopperChest);
  Step();
  EXPECT_EQ(Heard(), (std::vector<Subscriber::Heard>{{Event::RewardAdLoadFailed, 4}}));
  Step(Frames(5));
  EXPECT_EQ(Heard().size(), 1u);
}

// ---- The hub --------------------------------------------------------------------------------

TEST_F(AdManagerTest, ASubscriberEnabledTwiceHearsEachEventOnceAndNothingOnceDisabled) {
  Subscriber& screen = engine::SceneObject::Create("Screen").AddComponent<Subscriber>();
  Step();
  screen.OnEnabled();
  QueltSdkListener::ExeOnEvent(Event::RewardAdClosed);
  EXPECT_EQ(screen.heard.size(), 1u);
  screen.setEnabled(false);
  QueltSdkListener::ExeOnEvent(Event::RewardAdClosed);
  EXPECT_EQ(screen.heard.size(), 1u);
}

TEST_F(AdManagerTest, RaisingWithNoSubscriberDoesNothing) {
  QueltSdkListener::ExeOnEvent(Event::RewardAdShowFinished);
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, 0);
}

// ---- The bridge's other doors ------------------------------------------------------------------

TEST_F(AdManagerTest, RatingOpensTheStorePageOfThisApplicationWhichHeadlessIsOnlyLogged) {
  rt().SetSetting(engine::device_settings::ApplicationId, "com.example.game");
  QueltSdk::Instance().Rate();
  rt().SetSetting(QueltSdk::StoreUrlSetting, "https://store.test");
  QueltSdk::Instance().Rate();
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.game",
                                      "https://store.test/store/apps/details?id=com.example.game"}));
}

TEST_F(AdManagerTest, AnAskStampsTheTimeOfTheRequest) {
  Start();
  QueltSdk& bridge = QueltSdk::Instance();
  ASSERT_EQ(bridge.BACK_HOME_AD_TIME, 0);
  bridge.ShowRewardAd("tag", static_cast<int>(RewardAdId::SaveMe));
  EXPECT_GT(bridge.BACK_HOME_AD_TIME, 0);
  EXPECT_EQ(bridge.RewardCurID, 3);
  EXPECT_EQ(bridge.GetScreenWidth(), engine::Screen::DefaultWidth);
}

}  // namespace
