// Runner tests: the pause screen and the save-me popup in the real game played through the
// driver's session: a run left from the pause screen and the next one under the finger, and the
// save-me offer of a lost run with and without a rewarded video.
#include <gtest/gtest.h>

#include <string>

#include "core/EndlessManager.h"
#include "core/Game.h"
#include "core/SaveMeManager.h"
#include "engine/Ads.h"
#include "engine/Device.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/app/PlayedGame.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SaveMeAnimateClock.h"
#include "ui/screens/SaveMePopup.h"

namespace {

using autoplaytest::kFrame;
using autoplaytest::Played;
using Event = QueltSdk::AdEventType;

UIScreenController& Screens() { return *UIScreenController::Instance(); }
SaveMePopup& Popup() { return *dynamic_cast<SaveMePopup*>(Screens().GetScreenFromCache("SaveMePopup")); }
bool OfferShown() { return Screens().GetCurrentPopupName() == "SaveMePopup"; }
int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
void Press(const char* path) {
  engine::SceneObject* button = Popup().object().FindChild(path);
  ASSERT_NE(button, nullptr) << path;
  ASSERT_TRUE(engine::ui::Ui::System().Click(*button)) << path;
}

// Into a run, then a wall of trains ahead: the run is lost and the offer comes.
void LoseTheRun(Played& play) {
  const float z = play.RunAndClearAhead();
  ASSERT_GT(z, 0) << play.session().failure();
  Played::Place("train", {0, 1, 2}, z + 200, 3);
  ASSERT_TRUE(play.StepUntil([] { return OfferShown(); }, Frames(15))) << play.session().failure();
}

// Home on the pause screen ends the run unpaused: the next run moves and its swipe changes lane.
TEST(RunPopupsGameTest, ARunLeftFromThePauseScreenLeavesTheNextOneToTheFinger) {
  Played play({.script = "0 wait-screen FrontUI\n+0 start\n3 press PauseButton\n+0 wait-screen PauseUI\n"
                         "+1 press Home\n+0 wait-screen FrontUI\n+1 start\n+2 swipe left\n+1 quit\n"});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  ASSERT_TRUE(play.StepUntil([] { return Screens().GetTopScreenName() == "PauseUI"; }, Frames(5)))
      << play.session().failure();
  const Game& game = *Game::Instance();
  EXPECT_TRUE(game.isPaused());
  ASSERT_TRUE(play.StepUntil([] { return Screens().GetTopScreenName() == "FrontUI"; }, Frames(2)))
      << play.session().failure();
  EXPECT_FALSE(game.isPaused());
  ASSERT_TRUE(play.StepUntil([] { return Screens().GetTopScreenName() == "IngameUI"; }, Frames(2)))
      << play.session().failure();
  const float z = Played::RunnerZ();
  ASSERT_TRUE(play.StepUntil([&play] { return play.session().ended(); }, Frames(5)));
  ASSERT_TRUE(play.session().quit()) << play.session().failure();
  EXPECT_FALSE(game.isPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(Played::RunnerZ(), z + 10);
  EXPECT_EQ(Played::Runner().TrackIndexTarget(), 0);
}

// Without a video the key offer stands alone in the middle; the clock counts down on its face and
// the display's pause button is away until the run is saved.
TEST(RunPopupsGameTest, TheSaveMeOfferWithoutAVideoIsTheKeysAloneUnderARunningClock) {
  Played play({.saveMeOffer = true, .keys = 1});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  LoseTheRun(play);
  SaveMePopup& popup = Popup();
  EXPECT_FALSE(popup.WatchVideoBtn->activeSelf());
  ASSERT_TRUE(popup.UseKeysBtn->activeSelf());
  EXPECT_FLOAT_EQ(popup.UseKeysBtn->transform().localPosition().x, 0);
  const auto* hud = dynamic_cast<IngameScreen*>(Screens().GetScreenFromCache("IngameUI"));
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hud->PauseButtonVisible());
  EXPECT_EQ(popup.saveMeAnimateClock->timeLabel->text(), "10");
  play.StepFor(Frames(2.5));
  EXPECT_EQ(popup.saveMeAnimateClock->timeLabel->text(), "7");
  Press("UseKeysBtn");
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(hud->PauseButtonVisible());
  ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, Frames(1)));
  EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 0);
}

// A loaded video is the first save-me's only offer; the clock waits while it plays, and its end
// saves the run for no keys. Its payout a second time, with the offer gone, pays nothing.
TEST(RunPopupsGameTest, TheSaveMeVideoHoldsTheClockAndItsEndSavesTheRun) {
  Played play({.saveMeOffer = true, .keys = 5});
  ASSERT_TRUE(play.booted()) << play.session().failure();
  play.runtime().SetSetting(engine::device_settings::Reachability, "wifi");
  engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = true});
  LoseTheRun(play);
  SaveMePopup& popup = Popup();
  EXPECT_FALSE(popup.UseKeysBtn->activeSelf());
  ASSERT_TRUE(popup.WatchVideoBtn->activeSelf());
  EXPECT_FLOAT_EQ(popup.WatchVideoBtn->transform().localPosition().x, 0);
  Press("WatchVideoBtn");
  ASSERT_EQ(QueltSdk::Instance().RewardCurID, static_cast<int>(RewardAdId::SaveMe));
  QueltSdkListener::ExeOnEvent(Event::RewardAdShowStart);
  play.StepFor(Frames(12));
  ASSERT_TRUE(OfferShown());
  QueltSdkListener::ExeOnEvent(Event::RewardAdShowFinished);
  QueltSdkListener::ExeOnEvent(Event::RewardAdClosed);
  ASSERT_TRUE(play.StepUntil([] { return !OfferShown(); }, Frames(0.2))) << play.session().failure();
  ASSERT_TRUE(play.StepUntil([] { return Game::Instance()->IsInRunningMode(); }, Frames(1)));
  EXPECT_EQ(GameDataInfo::Instance().amountOfKeys(), 5);
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
  QueltSdkListener::ExeOnEvent(Event::RewardAdShowFinished);
  play.StepFor(Frames(0.5));
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
  EXPECT_FALSE(OfferShown());
}

}  // namespace
