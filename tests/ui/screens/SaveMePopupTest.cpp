// Screens tests: the save-me popup made from the game's template over a lost run: its clock on
// game time and its face, the offers laid out by price and video, the video button's network and
// video checks, the rewarded video it waits for, and the key price ladder of a run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/FlowTestBase.h"
#include "core/ProfileLink.h"
#include "engine/Ads.h"
#include "engine/Device.h"
#include "engine/ui/UiSystem.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/SaveMeAnimateClock.h"

namespace testsupport {
namespace {

using Event = QueltSdk::AdEventType;

// Drives the save-me popup through a real lost run and checks what the player sees and what the
// run and profile become. A test first sets the network, the faked video and the keys owned, then
// loses the run to bring up the offer, because the buttons are laid out when the popup shows. From
// there it presses buttons by path, raises ad events by hand and steps frames, reading the clock,
// popup queue and key count between steps. The price lives in SaveMeManager's static state, so it
// carries on from one save-me to the next within a run.
class SaveMePopupTest : public FlowTest {
 protected:
  // The base setup runs first, and the template is registered before the scene exists, so the
  // popup can already be made by name when the offline test presses the video button.
  void BeforeScene() override {
    FlowTest::BeforeScene();
    // The no-network popup's own screen belongs to another part of the game; any popup covers.
    rt().resources.RegisterTemplate("Prefabs/popups/NoNetworkPopup",
                                    [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
  }
  // The hook keeps only key spending, in order of payment, so a test can tell a free revival or a
  // refused press (no entry) from a paid one.
  void SetUp() override {
    FlowTest::SetUp();
    ProfileLink::hooks().PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      if (target == TaskTarget::SpendKeys) spentKeys.push_back(magnitude);
    };
  }

  // A plugin whose videos the test plays by raising their events.
  static void VideoLoaded(bool loaded) { engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = loaded}); }
  void Online() { rt().SetSetting(engine::device_settings::Reachability, "wifi"); }
  void Offline() { rt().SetSetting(engine::device_settings::Reachability, "none"); }
  // Goes in through the listener's static entry, so a test chooses the order of start, finish and
  // close, and can leave the finish out.
  static void Raise(Event type) { QueltSdkListener::ExeOnEvent(type); }

  engine::SceneObject& Part(const char* path) const {
    engine::SceneObject* part = Popup()->object().FindChild(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  // Click must report a hit for the press to count. A failed assertion here leaves only this
  // helper, and the test body carries on.
  void Press(const char* path) { ASSERT_TRUE(engine::ui::Ui::System().Click(Part(path))) << path; }
  SaveMeAnimateClock& Face() const { return *Popup()->saveMeAnimateClock; }
  std::string ClockText() const { return Face().timeLabel->text(); }

  // A crash of the running runner with the offer coming.
  void CrashWithOffer() {
    // After a revival the run needs time to get going again, so this waits up to 3 s for a live
    // runner and gives it 30 more frames before the next crash.
    ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode() && !endless().isDead; }, Frames(3)));
    Step(30);
    Crash();
    ASSERT_TRUE(StepUntil([this] { return OfferShown(); }, Frames(2.5f)));
  }
  // Both halves are needed: the running mode alone does not say that the runner is alive.
  bool Revived() { return game().IsInRunningMode() && !endless().isDead; }

  std::vector<int> spentKeys;
};

TEST_F(SaveMePopupTest, TheClockShowsItsDurationAndRunsOnGameTime) {
  LoseWithOffer();
  SaveMePopup& popup = *Popup();
  EXPECT_FLOAT_EQ(popup.getAnimationDuration(), 10);
  EXPECT_GT(popup.getAnimationTimeLeft(), 9.9f);
  popup.LooseFocus();
  const float left = popup.getAnimationTimeLeft();
  // 12 s is longer than the whole 10 s clock, so a clock that ignored the lost focus would have
  // closed the offer by now.
  Step(Frames(12));
  EXPECT_FLOAT_EQ(popup.getAnimationTimeLeft(), left);
  EXPECT_TRUE(OfferShown());
  popup.GainFocus();
  // Out at 0.2 s past zero.
  Step(Frames(left));
  // At about zero the offer still stands. It goes some 0.2 s later, which the 0.3 s wait below
  // covers.
  EXPECT_TRUE(OfferShown());
  ASSERT_TRUE(StepUntil([this] { return !OfferShown(); }, Frames(0.3f)));
  ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 20));
}

TEST_F(SaveMePopupTest, TheKeyButtonShowsThePrice) {
  LoseWithOffer();
  EXPECT_EQ(KeyButton().saveMePrice->text(), "1");
  EXPECT_EQ(Popup()->saveMeButtonLabel->text(), "Save me !");
}

TEST_F(SaveMePopupTest, TheOffersAreLaidOutByThePriceAndTheLoadedVideo) {
  struct Case {
    bool video;
    int price;
    bool keysShown;
    bool videoShown;
    float keysX;  // where a shown button stands across
    float videoX;
  };
  // At 1 key a loaded video replaces the key button, at 2 both stand side by side, and at 4 only
  // keys are offered. A button left alone moves to the middle (x = 0), and without a video the key
  // button is alone at each price.
  const Case cases[] = {
      {true, 1, false, true, 0, 0},      {true, 2, true, true, -140, 140}, {true, 4, true, false, 0, 0},
      {false, 1, true, false, 0, 0},     {false, 2, true, false, 0, 0},    {false, 4, true, false, 0, 0},
  };
  LoseWithOffer();
  SaveMePopup& popup = *Popup();
  // Taken before the loop as the template's places. A pair must return to x = -140 and 140 even
  // after an earlier case has centred one of them, while y stays at -60.
  const engine::Vector3 keysAt = popup.originUseKeysVideoPos;
  const engine::Vector3 videoAt = popup.originWatchVideoPos;
  EXPECT_EQ(keysAt, engine::Vector3(-140, -60, 0));
  EXPECT_EQ(videoAt, engine::Vector3(140, -60, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.video ? "video, " : "no video, ") + std::to_string(c.price) + " keys");
    VideoLoaded(c.video);
    // Despite its name, this counter acts as the price: set to 2, the key button reads "2". Show
    // then lays the same popup out again, so no new run is lost for each case.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = c.price;
    popup.Show();
    EXPECT_EQ(popup.UseKeysBtn->activeSelf(), c.keysShown);
    EXPECT_EQ(popup.WatchVideoBtn->activeSelf(), c.videoShown);
    if (c.keysShown) {
      EXPECT_EQ(popup.UseKeysBtn->transform().localPosition(), engine::Vector3(c.keysX, keysAt.y, 0));
      EXPECT_EQ(KeyButton().saveMePrice->text(), std::to_string(c.price));
    }
    if (c.videoShown) {
      EXPECT_EQ(popup.WatchVideoBtn->transform().localPosition(), engine::Vector3(c.videoX, videoAt.y, 0));
    }
  }
}

TEST_F(SaveMePopupTest, TheClockFaceFollowsTheTimeLeftInTenths) {
  LoseWithOffer();
  EXPECT_EQ(ClockText(), "10");
  EXPECT_FLOAT_EQ(Face().clockSprite->fillAmount(), 1);
  Step();
  // One frame is enough to leave 10: the text is the whole seconds left, rounded down, so 9.98
  // reads "9".
  EXPECT_EQ(ClockText(), "9");
  Step(Frames(4));
  // Drawn at the start of the frame, before that frame's time went.
  const float drawnAt = Popup()->getAnimationTimeLeft() + static_cast<float>(kFrame);
  EXPECT_NEAR(Face().clockSprite->fillAmount(), drawnAt / 10, 1e-4f);
  EXPECT_EQ(ClockText(), std::to_string(static_cast<int>(std::floor(drawnAt))));
  // The face stands still with the game, from its next drawing on.
  Popup()->LooseFocus();
  // The face lags the clock by one frame, so one more drawing must pass before its text and fill
  // can be taken as the resting values.
  Step();
  const std::string shown = ClockText();
  const float fill = Face().clockSprite->fillAmount();
  Step(Frames(2));
  EXPECT_EQ(ClockText(), shown);
  EXPECT_FLOAT_EQ(Face().clockSprite->fillAmount(), fill);
}

TEST_F(SaveMePopupTest, TheClockFaceDrawsAShareAndItsWholeTenthsAndNamesAMissingSpriteOnce) {
  LoseWithOffer();
  SaveMeAnimateClock& face = Face();
  struct Case {
    float amount;
    float fill;
    const char* text;
  };
  // The text is the share times ten, rounded down: 0.99 gives 9.9 and reads "9", 0.05 gives 0.5
  // and reads "0". Only a full share reads "10".
  const Case cases[] = {{1, 1, "10"}, {0.99f, 0.99f, "9"}, {0.5f, 0.5f, "5"}, {0.05f, 0.05f, "0"}, {0, 0, "0"}};
  for (const Case& c : cases) {
    face.FillSpriteAmount(c.amount);
    EXPECT_FLOAT_EQ(face.clockSprite->fillAmount(), c.fill) << c.amount;
    EXPECT_EQ(face.timeLabel->text(), c.text) << c.amount;
  }
  // This clock has no sprite assigned. Two calls must log one error between them, since a face
  // drawn each frame would otherwise flood the log.
  SaveMeAnimateClock& bare = engine::SceneObject::Create("Bare clock").AddComponent<SaveMeAnimateClock>();
  logs.Clear();
  bare.FillSpriteAmount(0.5f);
  bare.FillSpriteAmount(0.4f);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(logs.Contains("ClockSprite == NULL", engine::LogLevel::Error));
}

// Offline the video button opens the no-network popup over the offer, which stands still under it
// and goes on when it closes.
TEST_F(SaveMePopupTest, OfflineTheVideoButtonOpensTheNoNetworkPopupUnderWhichTheClockStops) {
  Offline();
  // With a video ready, the network is the only thing left that can stop the press.
  VideoLoaded(true);
  LoseWithOffer();
  game().wasButtonClicked = false;
  Press("WatchVideoBtn");
  EXPECT_TRUE(game().wasButtonClicked);
  EXPECT_EQ(screens->popupQueue(), (std::vector<std::string>{"NoNetworkPopup", "SaveMePopup"}));
  // The reward id is what ties a finished video to the save-me, so a press that starts no video
  // must not set it.
  EXPECT_NE(QueltSdk::Instance().RewardCurID, static_cast<int>(RewardAdId::SaveMe));
  EXPECT_TRUE(Paused());
  const float left = Popup()->getAnimationTimeLeft();
  Step(Frames(15));
  EXPECT_FLOAT_EQ(Popup()->getAnimationTimeLeft(), left);
  screens->ClosePopup(nullptr);
  EXPECT_TRUE(OfferShown());
  EXPECT_FALSE(Paused());
  Step(10);
  EXPECT_LT(Popup()->getAnimationTimeLeft(), left);
}

TEST_F(SaveMePopupTest, WithoutALoadedVideoTheVideoButtonQueuesTheNetErrorBanner) {
  // The banners must exist and be preloaded before the press, as the error is shown through the
  // controller's instance.
  engine::SceneObject* slideIns = engine::Resources::Instantiate("Prefabs/DynamicLoad/SlideIns", &screens->object());
  ASSERT_NE(slideIns, nullptr);
  Online();
  // Loaded at first so that the offer shows the video button at all; it is laid out only when a
  // video is ready.
  VideoLoaded(true);
  LoseWithOffer();
  UISliderInController& banners = *UISliderInController::Instance();
  ASSERT_TRUE(banners.hasPreloadAllSlide);
  // The video went between the showing and the press.
  VideoLoaded(false);
  Press("WatchVideoBtn");
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, 0);
  Step(2);
  const UISlideInErrorMessage& banner = *banners.errorMessageSlide;
  EXPECT_TRUE(banner.object().activeInHierarchy());
  EXPECT_EQ(banner.messageLabel->text(), UISliderInController::kNetErrorMessage);
}

// The clock stands still from the video's start; its end revives 0.1 s later, takes no keys and
// closes the save-me popup alone.
TEST_F(SaveMePopupTest, TheVideoStopsTheClockFromItsStartAndItsEndRevivesWithoutKeys) {
  Online();
  VideoLoaded(true);
  // Three keys would cover the price of 1, so an unchanged count at the end shows that the video
  // paid.
  profile().amountOfKeys(3);
  LoseWithOffer();
  // A second popup waits in the queue, so closing too much would show up as an empty queue below.
  screens->QueuePopup("NotEnoughPopup");
  Press("WatchVideoBtn");
  EXPECT_EQ(QueltSdk::Instance().RewardCurID, static_cast<int>(RewardAdId::SaveMe));
  Raise(Event::RewardAdShowStart);
  const float left = Popup()->getAnimationTimeLeft();
  // Longer than the whole clock: the video's length is the player's.
  Step(Frames(11));
  EXPECT_FLOAT_EQ(Popup()->getAnimationTimeLeft(), left);
  ASSERT_TRUE(OfferShown());
  Raise(Event::RewardAdShowFinished);
  Raise(Event::RewardAdClosed);
  ASSERT_TRUE(StepUntil([this] { return !OfferShown(); }, Frames(0.1f) + 2));
  EXPECT_FLOAT_EQ(Popup()->getAnimationTimeLeft(), left);
  EXPECT_EQ(screens->popupQueue(), std::vector<std::string>{"NotEnoughPopup"});
  ASSERT_TRUE(StepUntil([this] { return Revived(); }, 30));
  EXPECT_EQ(profile().amountOfKeys(), 3);
  EXPECT_TRUE(spentKeys.empty());
  // The free revival still moves the price up, from 1 to 2, as a paid one would.
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

TEST_F(SaveMePopupTest, AVideoClosedBeforeItsEndPaysNothingAndTheClockGoesOn) {
  Online();
  VideoLoaded(true);
  LoseWithOffer();
  Press("WatchVideoBtn");
  Raise(Event::RewardAdShowStart);
  Step(Frames(3));
  const float left = Popup()->getAnimationTimeLeft();
  // Closed with no finish event before it: the reward hangs on the finish, and the close only lets
  // the clock run again.
  Raise(Event::RewardAdClosed);
  Step(10);
  EXPECT_LT(Popup()->getAnimationTimeLeft(), left);
  EXPECT_TRUE(OfferShown());
  ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, Frames(11)));
  EXPECT_TRUE(endless().isDead);
}

// A video that finishes once its offer has ended revives nothing and closes nothing.
TEST_F(SaveMePopupTest, AVideoThatFinishesAfterTheOfferEndedPaysNothing) {
  struct Case {
    const char* what;
    bool cancel;  // else the clock runs out
    bool inTheMenu;
  };
  const Case cases[] = {
      {"cancelled", true, false}, {"the clock ran out", false, false}, {"back in the menu", true, true}};
  Online();
  VideoLoaded(true);
  profile().amountOfKeys(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The price is static and outlives a run. The reset puts it back to 1, the value checked at
    // the end of each case.
    SaveMeManager::ResetSaveMeForNewRun();
    LoseWithOffer();
    Press("WatchVideoBtn");
    Raise(Event::RewardAdShowStart);
    Raise(Event::RewardAdClosed);
    if (c.cancel) {
      Step(Frames(1.1f));
      Press("CancelBtn");
    }
    ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, Frames(11)));
    if (c.inTheMenu) {
      ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, Frames(1)));
    }
    // Something must be open for the late finish to close by mistake; the queue is compared before
    // and after.
    screens->QueuePopup("NotEnoughPopup");
    const std::vector<std::string> popups = screens->popupQueue();
    Raise(Event::RewardAdShowFinished);
    // Half a second is well past the 0.1 s between a video's end and its revival, so a delayed one
    // would be caught too.
    Step(Frames(0.5f));
    EXPECT_FALSE(Revived());
    EXPECT_EQ(screens->popupQueue(), popups);
    EXPECT_EQ(screens->GetTopScreenName(), "EndlessGameoverUI");
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    EXPECT_EQ(profile().amountOfKeys(), 2);
    while (!screens->IsPopupQueueEmpty()) screens->ClosePopup(nullptr);
    ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, Frames(1)));
  }
}

// 1, 2 and 4 keys; 3 keys cannot buy the third; a fourth save-me (8 keys) is not offered.
TEST_F(SaveMePopupTest, ThreeSaveMesInARunCostOneTwoAndFourKeysAndThereIsNoFourth) {
  // Six keys pay 1 and 2 and leave 3, one short of the third price of 4.
  profile().amountOfKeys(6);
  LoseWithOffer();
  for (int price : {1, 2}) {
    SCOPED_TRACE(price);
    EXPECT_EQ(KeyButton().saveMePrice->text(), std::to_string(price));
    Press("UseKeysBtn");
    EXPECT_FALSE(OfferShown());
    CrashWithOffer();
  }
  EXPECT_EQ(profile().amountOfKeys(), 3);
  EXPECT_EQ(KeyButton().saveMePrice->text(), "4");
  Press("UseKeysBtn");
  Step(5);
  // The refused press keeps the offer up and takes nothing, so the same button works once the
  // profile holds 4 keys.
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(profile().amountOfKeys(), 3);
  profile().amountOfKeys(4);
  Press("UseKeysBtn");
  EXPECT_FALSE(OfferShown());
  // The refused press adds no entry: only the three payments were reported.
  EXPECT_EQ(spentKeys, (std::vector<int>{1, 2, 4}));
  ASSERT_TRUE(StepUntil([this] { return Revived(); }, Frames(3)));
  Step(30);
  Crash();
  // The condition itself checks for the offer, so each frame up to the game over is covered and
  // one that showed only briefly would still fail.
  ASSERT_TRUE(StepUntil(
      [this] {
        EXPECT_FALSE(OfferShown());
        return GameOverShown();
      },
      Frames(8)));
}

}  // namespace
}  // namespace testsupport
