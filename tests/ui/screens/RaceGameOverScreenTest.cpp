// Screens tests: the race result screen of the real game: shown and hidden through the screen
// stack with its models cleared, its double-coins offer kept out of reach, the offer's video
// pattern, and the result rows' times, flags, names and models.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Device.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/RaceGameOverCell.h"
#include "ui/screens/RaceGameOverScreen.h"

namespace testsupport {
namespace {

// Runs the race result screen inside the booted game without running a race first: ShowResult
// fires the game-over trigger, and the tests then read the widgets of the cached screen, press its
// buttons or call its handlers directly. Replaced RaceGameOverModels hooks write into locals of
// the test, which turns model staging and clearing into values to compare. NetErrorAsked reads the
// shared banner controller, while popups and the screen stack are read through the screen
// controller.
class RaceGameOverScreenTest : public RaceGameTest {
 protected:
  // The null check is an EXPECT because gtest's ASSERT macros return without a value and so can't
  // stand in a function that returns a reference.
  RaceGameOverScreen& ShowResult() {
    screens->RaceGameOverTriggered();
    auto* result = Screen<RaceGameOverScreen>("MatchGameoverUI");
    EXPECT_NE(result, nullptr);
    return *result;
  }
  // True whether the network-error message still waits in the queue or is already sliding in, so a
  // caller need not step frames first. Without a banner controller nothing can have been asked,
  // hence false.
  static bool NetErrorAsked() {
    const UISliderInController* banners = UISliderInController::Instance();
    if (!banners) return false;
    const bool queued = std::any_of(banners->queueSliderIn.begin(), banners->queueSliderIn.end(), [](const auto& r) {
      return r.type == UISliderInController::SlideInType::ErrorMessage && r.payload == UISliderInController::kNetErrorMessage;
    });
    const UISlideInErrorMessage* view = banners->errorMessageSlide.get();
    // The label's text counts only while a slide-in is active; text alone would not tell that the
    // banner is up.
    const bool shown = banners->slideInActive && view && view->messageLabel &&
                       view->messageLabel->text() == UISliderInController::kNetErrorMessage;
    return queued || shown;
  }
};

TEST(RaceGameOverCellTime, MinutesSecondsAndAtLeastTwoDigitsOfMilliseconds) {
  struct Case {
    int ms;
    const char* text;
  };
  // 83456 ms is 1 minute, 23 seconds and 456 ms. Two digits are only the least width of the last
  // field: 5 ms gives "05" but 999 ms keeps all three, unlike the race clock, which pads to three.
  for (const Case& c : {Case{0, "00:00:00"}, Case{5, "00:00:05"}, Case{83456, "01:23:456"}, Case{61005, "01:01:05"},
                        Case{600000, "10:00:00"}, Case{59999, "00:59:999"}})
    EXPECT_EQ(RaceGameOverCell::TimeText(c.ms), c.text) << c.ms;
}

TEST_F(RaceGameOverScreenTest, ShownItActivatesWithTheDoubleOfferOutOfReachAndHiddenItClearsTheModels) {
  int clears = 0;
  // Set before the screen is shown, so that a clear made while opening would be counted too.
  RaceGameOverModels::Hooks().ClearModels = [&clears] { ++clears; };
  RaceGameOverScreen& result = ShowResult();
  EXPECT_EQ(Top(), "MatchGameoverUI");
  EXPECT_TRUE(result.isActive());
  EXPECT_TRUE(result.object().activeInHierarchy());
  ASSERT_TRUE(result.coinLbl && result.medalSpr && result.mineMedalLbl && result.chestButton);
  ASSERT_TRUE(result.one && result.two && result.three);
  EXPECT_EQ(result.medalSprName[0], "MedalGold");
  EXPECT_EQ(result.medalSprName[2], "MedalBronze");
  // Nothing pays the race's doubled coins, so its button can neither be seen nor pressed.
  ASSERT_TRUE(result.doubleCollider && result.doubleTs);
  EXPECT_FALSE(result.doubleCollider->object().activeSelf());
  EXPECT_FALSE(result.doubleCollider->enabled());
  EXPECT_FALSE(result.doubleTs->enabled());
  EXPECT_FALSE(Press("MatchGameoverUI", "DoubleButton"));

  // The coin label's own colour comes back after a doubling look.
  const engine::Color own = result.coinLbl->color();
  // The doubled colour is forced on first; otherwise the label would already have its own colour
  // and the update would prove nothing.
  result.coinLbl->setColor(result.doubleCoinLabelColor);
  result.UpdateDoubleCoinLabels();
  EXPECT_EQ(result.coinLbl->color(), own);

  // Showing the screen has cleared no models; the single clear comes with leaving through Home.
  EXPECT_EQ(clears, 0);
  ASSERT_TRUE(Press("MatchGameoverUI", "Home"));
  EXPECT_EQ(Top(), "FrontUI");
  EXPECT_FALSE(result.isActive());
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(Errors(), 0);

  // A second race result shows the same screen again.
  ShowResult();
  // The reference from the first showing is used on purpose: the second must activate that same
  // cached screen.
  EXPECT_TRUE(result.isActive());
  EXPECT_FALSE(result.doubleCollider->object().activeSelf());
}

TEST_F(RaceGameOverScreenTest, TheDoubleOfferAsksForTheNetworkThenAVideoAndAFinishedVideoPaysNothing) {
  RaceGameOverScreen& result = ShowResult();
  // No network: the no-network popup shows.
  rt().SetSetting(engine::device_settings::Reachability, "none");
  // The handler is called directly because the button is inactive and can't be clicked.
  result.OnDoubleClick();
  EXPECT_EQ(screens->GetCurrentPopupName(), "NoNetworkPopup");
  EXPECT_FALSE(NetErrorAsked());
  // Closed here so that the empty popup queue checked after the next click shows that this click
  // opened no popup.
  screens->ClosePopup(std::string("NoNetworkPopup"));

  // A network but no video loaded: the network-error banner.
  rt().SetSetting(engine::device_settings::Reachability, "wifi");
  result.OnDoubleClick();
  EXPECT_TRUE(NetErrorAsked());
  EXPECT_TRUE(screens->IsPopupQueueEmpty());

  // A video loaded: the race's own video is asked for, and its finishing changes no balance.
  QueltSdk& bridge = QueltSdk::Instance();
  // The fake has a video ready but does not play it, so the test raises the ad events itself.
  engine::AdsPlugin::Instance().UseFake({.plays = false, .videoReady = true});
  // Starts from another reward's id, so the later match can only come from the click.
  bridge.RewardCurID = static_cast<int>(RewardAdId::SaveMe);
  result.OnDoubleClick();
  EXPECT_EQ(bridge.RewardCurID, static_cast<int>(RewardAdId::RaceDoubleCoins));
  GameDataInfo& profile = GameDataInfo::Instance();
  const std::int32_t coins = profile.amountOfCoins();
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished);
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdClosed);
  // Thirty frames give a payout delayed past the events time to show in the balance.
  Step(30);
  EXPECT_EQ(profile.amountOfCoins(), coins);
}

TEST_F(RaceGameOverScreenTest, ARowShowsItsRunnersTimeFlagAndNameAndStagesItsModelAtItsSpot) {
  struct Staged {
    Characters::CharacterType type;
    int theme;
    engine::Vector3 at;
  };
  std::vector<Staged> staged;
  // Records each request in call order, so index 0 belongs to the first Set and index 1 to the
  // second.
  RaceGameOverModels::Hooks().ActivateRaceGameOverModel = [&staged](Characters::CharacterType type, int theme,
                                                                    engine::Vector3 at) {
    staged.push_back({type, theme, at});
  };
  RaceGameOverScreen& result = ShowResult();
  RaceGameOverCell& mine = *result.one;
  RaceGameOverCell& other = *result.two;
  // The last argument marks the player's own row and decides the colour of the name.
  mine.Set(83456, "de", "Runner", Characters::CharacterType::pelsa, 2, true);
  other.Set(91005, "br", "Rival", Characters::CharacterType::oru, 0, false);

  EXPECT_EQ(mine.score->text(), "01:23:456");
  EXPECT_EQ(other.score->text(), "01:31:05");
  EXPECT_EQ(mine.country->spriteName(), "de@2x");
  EXPECT_EQ(other.country->spriteName(), "br@2x");
  EXPECT_EQ(mine.playerName->text(), "Runner");
  EXPECT_EQ(mine.playerName2->text(), "Runner");
  EXPECT_EQ(other.playerName2->text(), "Rival");
  EXPECT_EQ(mine.playerName->color(), RaceGameOverCell::kMineNameColor);
  EXPECT_EQ(other.playerName->color(), RaceGameOverCell::kOtherNameColor);
  // The shadow name keeps its own colour.
  EXPECT_NE(mine.playerName2->color(), RaceGameOverCell::kMineNameColor);

  // One staging for each Set; an ASSERT, since the lines below index both entries.
  ASSERT_EQ(staged.size(), 2u);
  EXPECT_EQ(staged[0].type, Characters::CharacterType::pelsa);
  EXPECT_EQ(staged[0].theme, 2);
  EXPECT_EQ(staged[0].at, mine.model->transform().position());
  EXPECT_EQ(staged[1].type, Characters::CharacterType::oru);
  EXPECT_EQ(staged[1].at, other.model->transform().position());
  // The first row's model stands higher than the second's, so the two rows don't share a spot.
  EXPECT_GT(staged[0].at.y, staged[1].at.y);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace testsupport
