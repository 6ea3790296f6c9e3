// Screens tests: the menu's free-video box in the real game: hidden until `wait` seconds of idle
// main menu, paused under popups and away from the menu, hidden again by a run; a tap on it opens
// the free-video offer, whose watch button plays a video that pays coins or gems and may be
// watched again, asks for the network without one and shows the error banner without a video.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Game.h"
#include "engine/Ads.h"
#include "engine/Animation.h"
#include "engine/Device.h"
#include "engine/ui/UiSystem.h"
#include "profile/FreeRewardManager.h"
#include "profile/GameDataInfo.h"
#include "tests/ui/menus/MainMenuFixture.h"
#include "ui/framework/UISliderInController.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/popups/GetFreeRewardPopup.h"
#include "ui/popups/WatchFreeViewPopup.h"
#include "ui/screens/FreeViewBox.h"

namespace testsupport {
namespace {

// Starts each test on the main menu with its popups closed, since an open popup would hold up the
// box's countdown. The box belongs to the game, and the fixture only borrows a pointer to it.
class FreeViewBoxTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    CloseAllPopups();
    Step();
    box = Game::Instance()->box.get();
    ASSERT_NE(box, nullptr);
  }
  // Rounds up, so a part of a frame still counts as a whole one and a wait is never shorter than
  // asked.
  static int Frames(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }
  // Compares the height alone and exactly, which works because hiding places the box at that very
  // position.
  bool Hidden() const { return box->transform().position().y == FreeViewBox::kHiddenPosition.y; }
  // Idles on the menu until the box drops; true when it did within `seconds`.
  bool DropsWithin(float seconds) {
    return StepUntil([this] { return box->isShow; }, Frames(seconds));
  }
  bool Tap() { return engine::ui::Ui::System().Click(box->object()); }
  bool Showing(const char* popup) const { return screens->GetCurrentPopupName() == popup; }

  FreeViewBox* box = nullptr;
};

// The two waits add up to half a second more than the box's own, so the drop must fall within half
// a second of either side of it. The wait must exceed a second to leave the first part a useful
// length.
TEST_F(FreeViewBoxTest, TheBoxDropsAfterItsWaitOfIdleMainMenu) {
  ASSERT_GT(box->wait, 1.0f);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(DropsWithin(box->wait - 0.5f));
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(DropsWithin(1.0f));
  EXPECT_EQ(box->transform().position(), box->originPos);
  EXPECT_TRUE(box->anim->IsPlaying(FreeViewBox::kFallClip));
  EXPECT_EQ(Errors(), 0);
}

// Each blocked stretch lasts a second longer than the full wait, so a countdown that kept running
// under the popup or on the chest screen would have dropped the box.
TEST_F(FreeViewBoxTest, TheCountdownPausesUnderAPopupAndOnOtherScreens) {
  screens->QueuePopup("UnLockRacePopup");
  Step();
  EXPECT_FALSE(DropsWithin(box->wait + 1));
  CloseAllPopups();
  screens->PushScreen("ChestScreen");
  Step();
  EXPECT_FALSE(DropsWithin(box->wait + 1));
  ShowAgain();
  Step();
  EXPECT_TRUE(DropsWithin(box->wait + 0.5f));
}

// Starting a run must undo a drop that has already happened: the box goes back to its hidden place
// and its time to the full wait. That time still equals the wait after a step of the run, so it is
// not counting there.
TEST_F(FreeViewBoxTest, ARunHidesTheBoxAndItCountsAgainFromTheStartOnlyOnTheMenu) {
  ASSERT_TRUE(DropsWithin(box->wait + 0.5f));
  Profile().tutorialCompleted(true);
  ASSERT_TRUE(Press("FrontUI", "Endless"));
  Step();
  ASSERT_EQ(screens->GetTopScreenName(), "IngameUI");
  EXPECT_FALSE(box->isShow);
  EXPECT_TRUE(Hidden());
  EXPECT_FLOAT_EQ(box->time, box->wait);
  EXPECT_FALSE(DropsWithin(box->wait + 1));
  EXPECT_TRUE(Hidden());
}

// The result of the first tap is ignored on purpose, since what counts is that no offer gets
// queued. The same tap opens the offer once the popup is closed.
TEST_F(FreeViewBoxTest, ATapOnTheDroppedBoxOpensTheOfferButNotUnderAPopup) {
  ASSERT_TRUE(DropsWithin(box->wait + 0.5f));
  screens->QueuePopup("UnLockRacePopup");
  Step();
  Tap();
  Step();
  EXPECT_FALSE(screens->IsPopupAlreadyQueued(WatchFreeViewPopup::kPopupName));
  CloseAllPopups();
  Step();
  ASSERT_TRUE(Tap());
  Step();
  EXPECT_TRUE(Showing(WatchFreeViewPopup::kPopupName));
  EXPECT_EQ(Errors(), 0);
}

// Tap() clicks the object directly. This test goes the whole way from a screen position through
// the raycast to a finger going down and up, with a frame in between so that the press and the
// lift are seen as separate events.
TEST_F(FreeViewBoxTest, AFingerLiftedOnTheBoxReachesItThroughTheMenuCamera) {
  ASSERT_TRUE(DropsWithin(box->wait + 0.5f));
  engine::ui::UiSystem& ui = engine::ui::Ui::System();
  engine::Vector2 at;
  ASSERT_TRUE(ui.ScreenCenterOf(box->object(), at));
  EXPECT_EQ(ui.Raycast(at).object, &box->object());
  rt().input.FingerDown(0, at);
  Step();
  rt().input.FingerUp(0);
  Step(2);
  EXPECT_TRUE(Showing(WatchFreeViewPopup::kPopupName));
}

// Opens the offer directly, so these tests need not sit through the box's wait.
class WatchVideoPopupTest : public FreeViewBoxTest {
 protected:
  void Open() {
    screens->PushPopup(WatchFreeViewPopup::kPopupName);
    Step();
    ASSERT_TRUE(Showing(WatchFreeViewPopup::kPopupName));
  }
  bool Watch() { return Press(WatchFreeViewPopup::kPopupName, "Panel/Watch"); }
};

// The reward may be 500 coins or 2 keys, and the test accepts either. It reads the kind from the
// pending request and then checks both amounts, so that one rises and the other stays. The second
// round proves that the offer survives the first.
TEST_F(WatchVideoPopupTest, AWatchedVideoPaysCoinsOrGemsAndMayBeWatchedAgain) {
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  Open();
  GameDataInfo& p = Profile();
  for (int view = 0; view < 2; ++view) {
    SCOPED_TRACE(view);
    const int coins = p.amountOfCoins(), keys = p.amountOfKeys();
    ASSERT_TRUE(Watch());
    EXPECT_TRUE(Showing(WatchFreeViewPopup::kPopupName)) << "the offer stays under the video";
    // The limit is the fake's loading time plus its video length, with two seconds to spare.
    ASSERT_TRUE(StepUntil([this] { return Showing(GetFreeRewardPopup::kPopupName); },
                          Frames(static_cast<float>(fake.options.videoSeconds + fake.options.loadSeconds) + 2)));
    const FreeRewardPopupData& request = FreeRewardManager::Instance().GetRewardPopupData();
    const bool paysCoins = request.rewardType == FreeRewardType::viewcoins;
    ASSERT_TRUE(paysCoins || request.rewardType == FreeRewardType::viewkeys);
    EXPECT_EQ(request.num, paysCoins ? 500 : 2);
    ASSERT_TRUE(Press(GetFreeRewardPopup::kPopupName, "RewardBG/Take"));
    Step();
    EXPECT_EQ(p.amountOfCoins(), coins + (paysCoins ? 500 : 0));
    EXPECT_EQ(p.amountOfKeys(), keys + (paysCoins ? 0 : 2));
    EXPECT_TRUE(Showing(WatchFreeViewPopup::kPopupName));
    // The next video is loaded before it can be watched.
    ASSERT_TRUE(StepUntil([&fake] { return fake.videoReady; }, Frames(static_cast<float>(fake.options.loadSeconds) + 2)));
  }
  EXPECT_EQ(fake.videoShows, 2);
}

// The fake counts the videos shown, so a count of zero proves that the press stopped at the
// network notice.
TEST_F(WatchVideoPopupTest, WithoutNetworkItAsksForIt) {
  rt().SetSetting(engine::device_settings::Reachability, "none");
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake();
  Open();
  ASSERT_TRUE(Watch());
  EXPECT_TRUE(Asked("NoNetworkPopup"));
  EXPECT_EQ(fake.videoShows, 0);
}

// The network is there, so the missing video alone decides the outcome. The offer has to leave the
// queue within the press itself, before any further frame, while the banner gets a second to come
// up.
TEST_F(WatchVideoPopupTest, WithoutAReadyVideoItShowsTheErrorBannerAndCloses) {
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  engine::FakeAds& fake = engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = false});
  Open();
  ASSERT_TRUE(Watch());
  EXPECT_FALSE(screens->IsPopupAlreadyQueued(WatchFreeViewPopup::kPopupName));
  Step(Frames(1));
  const UISlideInErrorMessage& banner = *UISliderInController::Instance()->errorMessageSlide;
  EXPECT_TRUE(banner.object().activeInHierarchy());
  EXPECT_EQ(fake.videoShows, 0);
}

}  // namespace
}  // namespace testsupport
