// Run core tests: the endless mode's crash decision, fall and die phases, the save-me offer, the
// interstitial at a game over and the hand-off to the game-over screen and the top menu.
#include <string>
#include <vector>

#include "core/FlowTestBase.h"
#include "services/QueltSdk.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/Track.h"

namespace testsupport {
namespace {

class EndlessManagerTest : public FlowTest {
 protected:
  void Stumble() {
    runner().HandleStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                           BasePlayer::StumbleVerticalHit::Middle, "barrier");
  }
  // Runs for `seconds`, crashes and lets the run end in the top menu (no save-me offer).
  void LoseRunAfter(float seconds) {
    // A completed run may switch the offer on again, so keep it off for each run.
    profile().isSaveMePopupEnabled(false);
    StartRun();
    Step(Frames(seconds));
    Crash();
    ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 400));
  }
  int Interstitials() const { return QueltSdk::Instance().interstitialRequests; }
};

// ---- The die phase's branches ----------------------------------------------------------------

TEST_F(EndlessManagerTest, ARunnerWithRevivesLeftComesBackOnItsOwn) {
  model().autoRevive = true;
  model()._reviveCount = 1;
  profile().isSaveMePopupEnabled(true);
  StartRun();
  Step(30);
  Crash();
  EXPECT_TRUE(endless().isDead);
  EXPECT_TRUE(endless().canRevive);
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, Frames(3)));
  EXPECT_FALSE(endless().isDead);
  EXPECT_FALSE(endless().canRevive);
  EXPECT_EQ(model().ReviveCount(), 0);
  EXPECT_FALSE(OfferShown());
  EXPECT_FALSE(runner().IsJumping());
  EXPECT_FALSE(runner().IsFalling());
  EXPECT_EQ(runner().verticalSpeed, 0);

  // With none left, the next loss makes the offer.
  Step(2);
  ASSERT_TRUE(Paused());
  ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
  Step(30);
  Crash();
  StepToDecision();
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(model().ReviveCount(), 0);
}

TEST_F(EndlessManagerTest, TheSaveMeIsOfferedWhileThePriceIsBelowFiveKeysAndTheProfileAllowsIt) {
  struct Case {
    int price;
    bool popupEnabled;
    bool offered;
  };
  const Case cases[] = {{1, true, true}, {2, true, true}, {4, true, true}, {8, true, false}, {1, false, false}};
  // No new best: a celebration left over one game over would hold the next run's offer behind it,
  // as would the rating prompt of a player's second run.
  profile().highestScore(1000000);
  profile().hasRated(true);
  profile().numberOfRuns(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "price " << c.price << ", popup flag " << c.popupEnabled);
    profile().isSaveMePopupEnabled(c.popupEnabled);
    StartRun();
    Step(30);
    SaveMeManager::_numberOfUsedKeysInCurrentRun = c.price;
    Crash();
    StepToDecision();
    EXPECT_EQ(OfferShown(), c.offered);
    // Well past the 2 s wait and the half second before the menu: without an offer the game-over
    // screen and the top menu follow; with one the popup decides.
    Step(Frames(1.25f));
    EXPECT_EQ(GameOverShown(), !c.offered);
    EXPECT_EQ(game().IsInTopMenu.Value(), !c.offered);
    EXPECT_EQ(endless().canRevive, c.offered);
    EXPECT_TRUE(endless().isDead);
    if (c.offered) SaveMeCancelButton::CloseSaveMe();
    ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 60));
  }
}

TEST_F(EndlessManagerTest, ATapEndsTheWaitForTheGameOverScreen) {
  profile().isSaveMePopupEnabled(false);
  StartRun();
  Step(30);
  Crash();
  StepToDecision();
  EXPECT_FALSE(GameOverShown());
  Tap();
  // The delayed screen comes three frames after the tap, long before the 2 s are up.
  Step(3);
  EXPECT_TRUE(GameOverShown());
  EXPECT_FALSE(game().IsInTopMenu.Value());
  Step(Frames(0.5f));
  EXPECT_TRUE(game().IsInTopMenu.Value());
  EXPECT_FALSE(endless().canRevive);
}

TEST_F(EndlessManagerTest, ATapWhileTheOfferIsShownOnlyEndsTheDiePhase) {
  LoseWithOffer();
  Tap();
  Step(Frames(2));
  EXPECT_TRUE(OfferShown());
  EXPECT_FALSE(GameOverShown());
  EXPECT_FALSE(game().IsInTopMenu.Value());
  EXPECT_TRUE(endless().canRevive);
}

TEST_F(EndlessManagerTest, ALostRunEndsWithItsCoinsBankedTheBestRaisedAndTheProfileSaved) {
  profile().isSaveMePopupEnabled(false);
  profile().amountOfCoins(10);
  StartRun();
  Step(60);
  GameStats& stats = GameStats::Instance();
  stats.coins = 40;
  Crash();
  ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, Frames(3)));
  EXPECT_TRUE(GameOverShown());
  // The new best is celebrated first; the coins come in when the celebration closes.
  EXPECT_EQ(screens->GetCurrentPopupName(), "CelebrationPopup");
  EXPECT_EQ(profile().amountOfCoins(), 10);
  screens->ClosePopup(nullptr);
  EXPECT_EQ(profile().amountOfCoins(), 50);
  EXPECT_EQ(profile().highestScore(), GameStats::RunTotal(stats.score, 40));
  EXPECT_GT(profile().highestScore(), 80);
  EXPECT_FALSE(profile().dirty());
}

// ---- The interstitial at a game over ---------------------------------------------------------

TEST_F(EndlessManagerTest, AnInterstitialFollowsOverASecondOfRunningSummedSinceTheLastOne) {
  profile().isSaveMePopupEnabled(false);
  LoseRunAfter(0.5f);
  EXPECT_EQ(Interstitials(), 0);
  EXPECT_NEAR(endless().runTime, 0.5f, 0.05f);

  LoseRunAfter(0.6f);
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(endless().runTime, 0);

  // Without adverts the sum still starts again.
  profile().hasRemoveAds(true);
  LoseRunAfter(1.5f);
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(endless().runTime, 0);
}

// ---- The crash decision ----------------------------------------------------------------------

TEST_F(EndlessManagerTest, TheHoverBoardAbsorbsAFatalHitAndEndsTheStumble) {
  StartRun();
  Step(30);
  Stumble();
  ASSERT_TRUE(runner().IsStumbling());
  int lost = 0;
  endless().OnGameOver.Add([&lost](GameStats&) { ++lost; });
  Helmet& board = *scene.helmet;
  game().Attachment()->Add(board);
  Crash();
  EXPECT_FALSE(endless().isDead);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(board.Stop(), CharacterAttachment::StopFlag::Stop);
  EXPECT_FALSE(runner().IsStumbling());
  EXPECT_TRUE(game().IsInRunningMode());
}

TEST_F(EndlessManagerTest, ALostRunFreezesThePowerUpsAndReportsTheRun) {
  StartRun();
  Step(60);
  std::vector<float> durations;
  endless().OnGameOver.Add([&durations](GameStats& stats) { durations.push_back(stats.duration); });
  Crash();
  EXPECT_TRUE(GameStats::Instance().PAUSEPOWERUPS());
  ASSERT_EQ(durations.size(), 1u);
  EXPECT_NEAR(durations.front(), endless().GetDuration(), 1e-4f);
  EXPECT_GT(durations.front(), 1.0f);
  EXPECT_EQ(game().CharacterState(), nullptr);
  EXPECT_EQ(game().HitType(), BasePlayer::CriticalHitType::HitObstacle);
}

TEST_F(EndlessManagerTest, OnTheTutorialTrackAFatalHitTakesTheRunnerBackInsteadOfEndingTheRun) {
  StartRun();
  Step(30);
  scene.track->setIsRunningOnTutorialTrack(true);
  Crash();
  EXPECT_FALSE(endless().isDead);
  EXPECT_TRUE(endless().goingBackToCheckpoint);
  EXPECT_EQ(game().CharacterState(), nullptr);
  // A second hit during the return is ignored.
  endless().HandleCriticalHit();
  EXPECT_FALSE(endless().isDead);
  ASSERT_TRUE(StepUntil([this] { return !endless().goingBackToCheckpoint; }, Frames(2)));
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_FALSE(endless().isDead);
}

TEST_F(EndlessManagerTest, AFirstStumbleNeverKillsASecondOneKillsAFifthOfASecondLater) {
  StartRun();
  Step(30);
  Stumble();
  Step(Frames(0.5f));
  EXPECT_FALSE(endless().isDead);
  Stumble();
  Step(Frames(0.1f));
  EXPECT_FALSE(endless().isDead);
  Step(Frames(0.15f));
  EXPECT_TRUE(endless().isDead);
  EXPECT_EQ(endless().hitType, BasePlayer::CriticalHitType::DoubleStumble);
}

engine::Routine FlyForever() {
  for (;;) co_yield nullptr;
}

TEST_F(EndlessManagerTest, ATakeOffOrALeftRunWithinTheFifthOfASecondSparesTheRunner) {
  for (bool takeOff : {true, false}) {
    SCOPED_TRACE(takeOff ? "take-off" : "left the run");
    StartRun();
    Step(30);
    Stumble();
    Step(10);
    Stumble();
    if (takeOff)
      game().ChangeState(scene.flypack, FlyForever());
    else
      game().StartTopMenu();
    Step(Frames(0.5f));
    EXPECT_FALSE(endless().isDead);
    EXPECT_NE(endless().hitType, BasePlayer::CriticalHitType::DoubleStumble);
    game().StartTopMenu();
    Step(2);
  }
}

TEST_F(EndlessManagerTest, ARunLostInTheWaterDoesNotFall) {
  for (BasePlayer::CriticalHitType type :
       {BasePlayer::CriticalHitType::FallIntoWater, BasePlayer::CriticalHitType::HitObstacle}) {
    const bool water = type == BasePlayer::CriticalHitType::FallIntoWater;
    SCOPED_TRACE(water ? "water" : "obstacle");
    profile().isSaveMePopupEnabled(false);
    StartRun();
    Step(30);
    Swipe(SwipeDir::Up);
    Step(5);
    const float height = RunnerPosition().y;
    ASSERT_GT(height, 5);
    Crash(type);
    Step(Frames(0.4f));
    if (water)
      EXPECT_FLOAT_EQ(RunnerPosition().y, height);
    else
      EXPECT_LT(RunnerPosition().y, 1);
    ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, Frames(3)));
  }
}

TEST_F(EndlessManagerTest, TheHeadstartDoesNothingOnceTheRunIsLost) {
  StartRun();
  Step(30);
  Crash();
  endless().Megaheadstart();
  EXPECT_FALSE(game().IsInFlypackMode());
  EXPECT_FALSE(scene.flypack->headStart);
}

TEST_F(EndlessManagerTest, BackInTheMenuTheRunnersHitsNoLongerReachTheManager) {
  StartRun();
  Step(30);
  game().StartTopMenu();
  Step(3);
  game().ChangeState(scene.running);
  Crash();
  EXPECT_FALSE(endless().isDead);
}

}  // namespace
}  // namespace testsupport
