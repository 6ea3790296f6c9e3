// Run core tests: the revive: obstacles ahead cleared, automatic and paid come-backs, the resume
// countdown, the skip to the game-over screen and the ends of an in-run key purchase.
#include <string>
#include <vector>

#include "core/FlowTestBase.h"
#include "core/ProfileLink.h"
#include "services/QueltSdk.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "world/FlagObject.h"
#include "world/Track.h"

namespace testsupport {
namespace {

// Loses a run, then follows one of the ways out of it: an automatic revive, one paid with keys or
// a video, a skip, or the end of a key purchase. The base's helpers bring the run to the crash or
// to the save-me offer; the test then clicks a button or makes the call and steps until the game
// runs again or reaches the top menu. The key price, the purchase flags and the profile are shared
// state that outlasts a run, so tests with several rounds set them afresh in each.
class ReviveTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // Keeps the size of each reported key payment and ignores the other targets, so a test can
    // check both how much was paid and how often.
    ProfileLink::hooks().PlayerDidThis = [this](TaskTarget target, int magnitude, int) {
      if (target == TaskTarget::SpendKeys) spentKeys.push_back(magnitude);
    };
  }

  // An obstacle `ahead` units in front of the runner, in the right lane of the laid piece there.
  engine::SceneObject* ObstacleAhead(float ahead) {
    const float z = runner().z + ahead;
    for (const auto& piece : scene.track->ActiveTrackPieces()) {
      if (!piece || !piece->CheckIfOnTrackPiece(z)) continue;
      engine::SceneObject& barrier = engine::SceneObject::Create("Barrier", &piece->object());
      barrier.AddComponent<FlagObject>();
      // The obstacle is a child of the piece, so its z is taken relative to the piece: with a
      // piece at 900 and a wanted z of 960 it gets 60.
      barrier.transform().setLocalPosition({20, 0, z - piece->WorldZ()});
      return &barrier;
    }
    // This records a failure but does not stop the test, so callers have to check the pointer
    // before using it.
    ADD_FAILURE() << "no laid piece at z " << z;
    return nullptr;
  }
  std::vector<int> spentKeys;
};

TEST_F(ReviveTest, ARevivalClearsTheObstaclesAheadAndResumesBehindTheCountdown) {
  model().autoRevive = true;
  model()._reviveCount = 1;
  StartRun();
  Step(30);
  // The cleared stretch grows with the game's speed, so it is worked out after the run has got
  // going. Half and double that distance keep both obstacles well away from its edge: for a
  // stretch of 120 they stand at 60 and 240.
  const float cleared = reviver->RemoveObstaclesDistance * game().NormalizedGameSpeed();
  engine::SceneObject* inside = ObstacleAhead(cleared * 0.5f);
  engine::SceneObject* beyond = ObstacleAhead(cleared * 2);
  ASSERT_TRUE(inside && beyond);
  Crash();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, Frames(3)));
  // A cleared obstacle is sunk far below the track and not destroyed, which is why its pointer can
  // still be read.
  EXPECT_FLOAT_EQ(inside->transform().localPosition().y, -1000);
  EXPECT_FLOAT_EQ(beyond->transform().localPosition().y, 0);

  // The running state pauses at its start; the display's countdown lifts the pause.
  Step();
  ASSERT_TRUE(Paused());
  IngameScreen& hud = *Hud();
  ASSERT_TRUE(hud.IsCountingDown());
  // Measured in real time, because the countdown runs while the game is paused.
  const double realStart = rt().time.realtimeSinceStartup;
  const float z = runner().z;
  std::vector<std::string> shown;
  ASSERT_TRUE(StepUntil(
      [&] {
        const engine::ui::Label& number = *hud.countdownLabel;
        // Notes a number only while the label is enabled and only when it differs from the last
        // one, so many frames of the same text leave one entry.
        if (number.enabled() && (shown.empty() || shown.back() != number.text())) shown.push_back(number.text());
        if (Paused()) {
          EXPECT_EQ(hud.countdownStartingLabel->text(), number.enabled() ? "Starting in" : "");
        }
        return !Paused();
      },
      200));
  // 3 counted seconds at 1.75 times real time.
  EXPECT_NEAR(rt().time.realtimeSinceStartup - realStart, 3 / 1.75, 0.03);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FLOAT_EQ(runner().z, z);
  EXPECT_FALSE(hud.countdownLabel->enabled());
  EXPECT_FLOAT_EQ(runner().sameLaneTimeStamp, rt().time.time);
  Step(10);
  EXPECT_GT(runner().z, z);
}

TEST_F(ReviveTest, APaidReviveResumesAtOnceWithAJumpOrPausedAfterTheWater) {
  for (BasePlayer::CriticalHitType type :
       {BasePlayer::CriticalHitType::HitObstacle, BasePlayer::CriticalHitType::FallIntoWater}) {
    const bool water = type == BasePlayer::CriticalHitType::FallIntoWater;
    SCOPED_TRACE(water ? "water" : "obstacle");
    profile().amountOfKeys(10);
    // Puts the price back to 1 key; otherwise the second round would ask for the 2 that the first
    // one left behind.
    SaveMeManager::ResetSaveMeForNewRun();
    const int revives = profile().ReviveCount();
    spentKeys.clear();
    LoseWithOffer(type);
    EXPECT_FALSE(Hud()->PauseButtonVisible());

    KeyButton().OnClick();
    EXPECT_EQ(profile().amountOfKeys(), 9);
    EXPECT_EQ(spentKeys, std::vector<int>{1});
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(Hud()->PauseButtonVisible());

    const float ground = RunnerPosition().y;
    ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 30));
    EXPECT_FALSE(endless().isDead);
    Step(2);
    EXPECT_EQ(profile().ReviveCount(), revives + 1);
    // Only the water case stops for the countdown; after an obstacle the runner is already moving
    // and jumping.
    EXPECT_EQ(Paused(), water);
    EXPECT_EQ(Hud()->IsCountingDown(), water);
    if (!water) {
      float peak = ground;
      for (int i = 0; i < 60; ++i) {
        peak = std::max(peak, RunnerPosition().y);
        Step();
      }
      // The peak is followed over 60 frames, since the jump's top falls somewhere between two
      // checks.
      EXPECT_NEAR(peak - ground, Revive::kPaidReviveJumpHeight, 1.0f);
    }
    // Passes at once after an obstacle; after the water it waits for the countdown to finish.
    ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
    game().StartTopMenu();
    Step(2);
  }
}

TEST_F(ReviveTest, TooFewKeysLeaveTheOfferStanding) {
  profile().amountOfKeys(0);
  LoseWithOffer();
  KeyButton().OnClick();
  // Gives a revive that was wrongly started time to take effect.
  Step(30);
  EXPECT_TRUE(OfferShown());
  EXPECT_TRUE(endless().isDead);
  EXPECT_TRUE(spentKeys.empty());
}

TEST_F(ReviveTest, AVideoRevivePaysNoKeysAndClosesOnlyTheSaveMePopup) {
  profile().amountOfKeys(3);
  LoseWithOffer();
  // A second popup behind the offer shows whether the revive closes just its own popup or clears
  // them all.
  screens->QueuePopup("CelebrationPopup");
  // The finish event below carries only its type, so the ad has to be requested first under the
  // save-me id.
  QueltSdk::Instance().ShowRewardAd(static_cast<int>(RewardAdId::SaveMe));
  QueltSdkListener::ExeOnEvent(QueltSdk::AdEventType::RewardAdShowFinished);
  ASSERT_TRUE(StepUntil([this] { return !OfferShown(); }, 10));
  EXPECT_EQ(screens->GetCurrentPopupName(), "CelebrationPopup");
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 30));
  EXPECT_EQ(profile().amountOfKeys(), 3);
  EXPECT_TRUE(spentKeys.empty());
  // The price for the next revive goes up even though this one cost no keys.
  EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

TEST_F(ReviveTest, ASkipShowsTheGameOverScreenThenTheTopMenu) {
  // No new best: a celebration left over one game over would hold the next run's offer behind it.
  profile().highestScore(1000000);
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel button" : "clock ran out");
    profile().isSaveMePopupEnabled(true);
    StartRun();
    Step(30);
    // Raises the price as if keys had been used in this run, so that its return to 1 after the
    // skip can be seen.
    SaveMeManager::_numberOfUsedKeysInCurrentRun = 2;
    Crash();
    StepToDecision();
    ASSERT_TRUE(OfferShown());
    // The popup's clock runs on game time from its showing.
    if (cancel) {
      CancelButton().OnClick();
      // A click right after the offer appears is ignored; the same button works once 1.1 seconds
      // have passed.
      EXPECT_TRUE(OfferShown());
      Step(Frames(1.1f));
      CancelButton().OnClick();
    } else {
      // Brackets the clock from both sides: the offer still stands after 10.1 seconds and is gone
      // within the next 0.2.
      Step(Frames(10.1f));
      EXPECT_TRUE(OfferShown());
      ASSERT_TRUE(StepUntil([this] { return !OfferShown(); }, Frames(0.2f)));
    }
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    EXPECT_FALSE(endless().canRevive);
    ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, 5));
    EXPECT_FALSE(game().IsInTopMenu.Value());
    // The game-over screen comes up before the menu state, which follows about a tenth of a second
    // later.
    ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, Frames(0.1f) + 2));
    EXPECT_TRUE(endless().isDead);
  }
}

TEST_F(ReviveTest, ASecondOrALateSkipLeavesTheNextRunAlone) {
  LoseWithOffer();
  SaveMeCancelButton::CloseSaveMe();
  reviver->SendSkipRevive();
  ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 30));
  StartRun();
  // The first two skips belong to the lost run; this one arrives when a new run is under way and
  // there is no offer to refuse.
  reviver->SendSkipRevive();
  Step(30);
  EXPECT_TRUE(game().IsInRunningMode());
  EXPECT_EQ(screens->GetTopScreenName(), "IngameUI");
}

TEST_F(ReviveTest, AnInRunKeyPurchaseRevivesOnlyOnceTheKeysAreTaken) {
  // The keys owned when the purchase reports success, and whether they are enough for the revive
  // at a price of 1.
  struct Case {
    int keys;
    bool revived;
  };
  // No new best: a celebration left over one game over would hold the next run's offer behind it.
  profile().highestScore(1000000);
  for (const Case& c : {Case{0, false}, Case{3, true}}) {
    SCOPED_TRACE(::testing::Message() << c.keys << " keys");
    profile().amountOfKeys(c.keys);
    SaveMeManager::ResetSaveMeForNewRun();
    LoseWithOffer();
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
    engine::Time::setTimeScale(0);
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    // With 3 keys one is taken and 2 remain; with none the balance stays at 0 and the run is given
    // up.
    EXPECT_EQ(profile().amountOfKeys(), c.revived ? c.keys - 1 : c.keys);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), c.revived ? 2 : 1);
    // Game time has to run again before the waits below, which depend on it.
    engine::Time::setTimeScale(1);
    if (c.revived) {
      ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 30));
      EXPECT_FALSE(endless().isDead);
    } else {
      ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, 30));
      EXPECT_TRUE(endless().isDead);
    }
    // A revived run goes on, so it is sent to the menu by hand; the other case gets there by
    // itself after the game-over screen.
    if (c.revived) game().StartTopMenu();
    ASSERT_TRUE(StepUntil([this] { return game().IsInTopMenu.Value(); }, 60));
    // The failed purchase has closed the offer: its clock cannot end a later run.
    EXPECT_FALSE(OfferShown());
  }
}

TEST_F(ReviveTest, AFailedInRunPurchaseGivesTheRunUpAndRestoresTheTime) {
  LoseWithOffer();
  SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = true;
  engine::Time::setTimeScale(0);
  SaveMeManager::SkipReviveIfPurchaseFailed();
  // Checked before any step: the call itself sets the time running again, and the way to the
  // game-over screen then follows.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
  ASSERT_TRUE(StepUntil([this] { return GameOverShown(); }, 30));
}

}  // namespace
}  // namespace testsupport
