// Screens tests: the in-run display: the resume countdown, the run's task record, the score, coin
// and multiplier read-outs, the board button and the start-of-run offers, on the game's scene.
#include <string>

#include "core/FlowTestBase.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "profile/TasksManager.h"
#include "services/QueltSdk.h"
#include "tests/support/AllocationCounter.h"
#include "ui/screens/IngameScoreHelper.h"
#include "ui/screens/SlideinPowerupHelper.h"
#include "world/Track.h"
#include "world/powerups/CharacterAttachmentCollection.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/HelmetButtonHelp.h"

namespace testsupport {
namespace {

// Drives the in-run display frame by frame on the game's scene and checks both what it shows and
// what it changes in the game. Tests start from a run already under way, change the shared
// profile, statistics, task record or focus flag, then step frames or call the display and read
// the result back. Some effects appear at once, through change notifications or direct calls,
// while others need a Step because the display works per frame. The countdown tests first pause
// the game and show the display again. The offers tests at the end reuse the same started run.
class IngameScreenTest : public FlowTest {
 protected:
  // The ten frames give the display time to take the offers flag raised by the intro, which the
  // first offers test relies on. A failed assertion here keeps the test body from running with a
  // null display.
  void SetUp() override {
    FlowTest::SetUp();
    StartRun();
    Step(10);
    hud = Hud();
    ASSERT_NE(hud, nullptr);
  }
  // As the pause screen leaves: the display is shown again over the paused game.
  void ReturnFromPause() {
    // The pause has to come before Show, because Show starts a countdown only when it finds the
    // game paused and focused; over a running game it opens a task record instead.
    game().TriggerPause(true, false);
    hud->Hide();
    hud->Show();
  }

  IngameScreen* hud = nullptr;
};

TEST_F(IngameScreenTest, ShowingOverAPausedGameCountsDownAndThenRunsOn) {
  ReturnFromPause();
  ASSERT_TRUE(hud->IsCountingDown());
  // Real time is measured because the game is paused throughout the countdown. 3 / 1.75 is about
  // 1.71 seconds, or some 103 frames at sixty a second, so the limit of 200 leaves ample room.
  const double realStart = rt().time.realtimeSinceStartup;
  const float z = runner().z;
  ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
  EXPECT_NEAR(rt().time.realtimeSinceStartup - realStart, 3 / 1.75, 0.03);
  // StepUntil stops on the frame that lifts the pause, so the runner must still be where it stood;
  // the five further frames then show it moving.
  EXPECT_FLOAT_EQ(runner().z, z);
  EXPECT_FALSE(game().isPaused());
  EXPECT_TRUE(hud->countdownLabel->text().empty());
  Step(5);
  EXPECT_GT(runner().z, z);
}

TEST_F(IngameScreenTest, WithoutFocusNoCountdownStartsOrRuns) {
  // Focus matters twice: Show reads it when deciding on a countdown, and a countdown already
  // running stands still while it is false.
  screens->GameIsFocused = false;
  ReturnFromPause();
  EXPECT_FALSE(hud->IsCountingDown());
  screens->GameIsFocused = true;
  hud->Show();
  ASSERT_TRUE(hud->IsCountingDown());
  Step(20);
  const float left = hud->CountdownSeconds();
  screens->GameIsFocused = false;
  Step(200);
  EXPECT_FLOAT_EQ(hud->CountdownSeconds(), left);
  EXPECT_TRUE(Paused());
  // The first step back covers the whole time away.
  screens->GameIsFocused = true;
  // Twenty frames used about 0.33 of the 1.71 seconds, leaving about 1.38. The 200 frames away
  // last about 3.3 seconds, so a single step is enough to finish the countdown.
  Step();
  EXPECT_FALSE(Paused());
}

TEST_F(IngameScreenTest, HidingInTheMiddleOfTheCountdownLeavesTheGamePausedAndTheLabelsEmpty) {
  ReturnFromPause();
  // Half a second in, the countdown is still running, so Hide has something to cancel.
  Step(30);
  ASSERT_EQ(hud->countdownStartingLabel->text(), "Starting in");
  hud->Hide();
  EXPECT_FALSE(hud->IsCountingDown());
  EXPECT_TRUE(hud->countdownLabel->text().empty());
  EXPECT_TRUE(hud->countdownStartingLabel->text().empty());
  EXPECT_FALSE(hud->countdownLabel->enabled());
  // This outlasts a full countdown. A display that merely hid its labels and kept counting would
  // have resumed the game by now.
  Step(200);
  EXPECT_TRUE(Paused());
}

TEST_F(IngameScreenTest, TheDisplayAddsTheScoreOfTheMetresRun) {
  GameStats& stats = GameStats::Instance();
  const int before = stats.score;
  Step(60);
  EXPECT_GT(stats.score, before);
}

TEST_F(IngameScreenTest, TheDisplaysFramesAndItsCountdownAllocateNothing) {
  Step(60);
  {
    AllocationScope scope;
    Step(60);
    EXPECT_EQ(scope.Count(), 0u);
  }
  ReturnFromPause();
  // The countdown's first frame is left out of the count; the later ones are measured up to and
  // including the frame that resumes the game.
  Step();
  AllocationScope scope;
  ASSERT_TRUE(StepUntil([this] { return !Paused(); }, 200));
  EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(IngameScreenTest, TheBoosterCountAndTheBestScoreMarkerAllocateNothingOnceWarm) {
  profile().tutorialCompleted(true);
  profile().highestScore(100000);
  game().StartTopMenu();
  Step(2);
  // The marker takes the best score and the tutorial flag at a run's start, so a new run has to
  // begin after the profile is set.
  game().StartNewRun();
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  // A long count: from 1 up to the set's 21 and the booster's 5.
  profile().InitCurrentTaskSet(20, 3, true);
  // This follows InitCurrentTaskSet, which puts the set's own multiplier on the label. Counting
  // from 1 towards 26 at one step per half second takes far longer than the 160 frames stepped
  // below, so the count is still going when the test ends.
  hud->scoreHelper->SetDigital(1);
  GameStats::Instance().scoreBoosterActivated = true;
  // The first digits of each kind size their sprite names' room.
  Step(40);
  AllocationScope scope;
  Step(120);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_FALSE(hud->IsMultiplierLabelUpdated());
}

// ---- The run's task record ------------------------------------------------------------------

TEST_F(IngameScreenTest, ShowingOpensTheRunsTaskRecordUnlessItCountsDown) {
  TasksManager& tasks = TasksManager::Instance();
  ASSERT_TRUE(tasks.inRun());
  // Clearing the flag by hand makes it visible whether the next Show sets it again.
  tasks.inRun(false);
  hud->Hide();
  hud->Show();
  EXPECT_TRUE(tasks.inRun());

  // Back from the pause screen the record of the run goes on.
  tasks.inRun(false);
  ReturnFromPause();
  EXPECT_TRUE(hud->IsCountingDown());
  EXPECT_FALSE(tasks.inRun());
}

TEST_F(IngameScreenTest, ShownOverAPausedGameWithoutFocusItOpensAFreshRecordAndRestsTheMultiplier) {
  IngameScoreHelper& multiplier = *hud->scoreHelper;
  multiplier.GoToLarge();
  Step(70);
  ASSERT_FLOAT_EQ(multiplier.Scale(), multiplier.large);
  TasksManager::Instance().inRun(false);
  game().TriggerPause(true, false);
  screens->GameIsFocused = false;
  // Show is called without Hide, since Hide also resets the multiplier and would mask whether Show
  // does so itself.
  hud->Show();
  EXPECT_FALSE(hud->IsCountingDown());
  EXPECT_TRUE(TasksManager::Instance().inRun());
  EXPECT_FLOAT_EQ(multiplier.Scale(), 1);
  EXPECT_EQ(multiplier.PlateWidth(), multiplier.originWidth);
}

TEST_F(IngameScreenTest, TheBannerAdIsAskedForOnEveryShowAndClosedOnEveryHide) {
  QueltSdk& bridge = QueltSdk::Instance();
  EXPECT_TRUE(bridge.bannerShown);
  // Two rounds show that asking for the banner and closing it are repeated and not done just the
  // first time.
  for (int i = 0; i < 2; ++i) {
    hud->Hide();
    EXPECT_FALSE(bridge.bannerShown);
    hud->Show();
    EXPECT_TRUE(bridge.bannerShown);
  }
}

// ---- Score and coins --------------------------------------------------------------------------

TEST_F(IngameScreenTest, TheScoreShowsSixDigitsWithLeadingZerosAndLongerScoresWhole) {
  const struct {
    int score;
    const char* shown;
  } cases[] = {{0, "000000"},      {7, "000007"},       {42, "000042"},        {999, "000999"},
               {1000, "001000"},   {12345, "012345"},   {123456, "123456"},    {2345678, "2345678"},
               {-5, "000000"}};
  GameStats& stats = GameStats::Instance();
  for (const auto& c : cases) {
    stats.score = c.score;
    // The label is written directly, without a Step, because a frame would add metres to the score
    // under test. A negative score shows as zero, and seven digits are not cut to six.
    hud->SetScoreLabel();
    EXPECT_EQ(hud->scoreLabel->text(), c.shown) << c.score;
  }
}

TEST_F(IngameScreenTest, AFreshDisplayWritesThePlainScoreAndItsFirstFramePadsIt) {
  // The banner height is set before the new display is made and initialised, so that its corners
  // can be moved down by it: 96 gives an offset of -96.
  screens->bannerHeight = 96;
  engine::SceneObject* made = rt().resources.Instantiate("Prefabs/screens/IngameUI", screens->screenAnchor.get());
  ASSERT_NE(made, nullptr);
  auto& fresh = *made->GetComponent<IngameScreen>();
  GameStats::Instance().score = 37;
  fresh.Init();
  EXPECT_EQ(fresh.scoreLabel->text(), "37");
  // The top corners sit below the banner ad.
  EXPECT_EQ(fresh.topLeft->pixelOffset(), engine::Vector2(0, -96));
  EXPECT_EQ(fresh.topRight->pixelOffset(), engine::Vector2(0, -96));
  fresh.Show();
  Step();
  const std::string& shown = fresh.scoreLabel->text();
  ASSERT_EQ(shown.size(), 6u) << shown;
  // The expected text is built from the current score, since the frame may have added metres to
  // 37. A score of 38, for example, needs four zeros and reads 000038.
  EXPECT_EQ(shown, std::string(6 - std::to_string(GameStats::Instance().score).size(), '0') +
                       std::to_string(GameStats::Instance().score));
}

TEST_F(IngameScreenTest, TheScoreLabelFollowsTheRunAndTheCoinLabelItsCoins) {
  Step(30);
  GameStats& stats = GameStats::Instance();
  EXPECT_EQ(hud->ShownScore(), stats.score);
  EXPECT_EQ(std::stoi(hud->scoreLabel->text()), stats.score);
  // No Step follows, so the coin label has to react to the change itself and cannot wait for the
  // next frame.
  stats.coins = stats.coins + 12;
  EXPECT_EQ(hud->coinLabel->text(), std::to_string(static_cast<int>(stats.coins)));
  // A new run's statistics start the coin count again.
  game().StartNewRun();
  EXPECT_EQ(hud->coinLabel->text(), "0");
}

// ---- The multiplier ---------------------------------------------------------------------------

TEST_F(IngameScreenTest, TheScoreBoosterCountsTheMultiplierUpByOneEveryHalfSecond) {
  profile().InitCurrentTaskSet(3, 3, true);
  ASSERT_EQ(profile().scoreMultiplier(), 4);
  IngameScoreHelper& multiplier = *hud->scoreHelper;
  EXPECT_EQ(multiplier.Multiple(), 4);

  GameStats::Instance().scoreBoosterActivated = true;
  // Switching the booster on shows the first increase at once, from 4 to 5. The target is five
  // above the plain multiplier, here 9.
  EXPECT_EQ(multiplier.Multiple(), 5);
  EXPECT_FALSE(hud->IsMultiplierLabelUpdated());
  std::vector<int> frames;
  int shown = 5;
  for (int frame = 1; frame <= 200 && !hud->IsMultiplierLabelUpdated(); ++frame) {
    Step();
    // Arrival leaves the number at 9, so the flag is checked too. It supplies the fifth entry
    // after the changes to 6, 7, 8 and 9.
    if (multiplier.Multiple() != shown || hud->IsMultiplierLabelUpdated()) {
      shown = multiplier.Multiple();
      frames.push_back(frame);
    }
    // Within each half second the digits swell towards the booster size.
    EXPECT_LE(multiplier.Scale(), multiplier.scoreBoosterLarge + 1e-4f);
  }
  EXPECT_EQ(multiplier.Multiple(), 9);
  EXPECT_TRUE(hud->IsMultiplierLabelUpdated());
  // 6, 7, 8, 9, then arrived: each half a second of game time after the last.
  ASSERT_EQ(frames.size(), 5u);
  // The tolerance grows by a frame per entry because each half second can end slightly late and
  // the delays add up: the third is due at 90 give or take 3, the fifth at 150 give or take 5.
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], 30.0 * (i + 1), 1.0 * (i + 1)) << i;
  const float reached = multiplier.Scale();
  // Forty frames exceed one half-second step, so a count running past its target would show.
  Step(40);
  EXPECT_EQ(multiplier.Multiple(), 9);
  EXPECT_FLOAT_EQ(multiplier.Scale(), reached);
}

TEST_F(IngameScreenTest, DoubleScoreSwellsTheMultiplierOnEveryOtherChange) {
  IngameScoreHelper& multiplier = *hud->scoreHelper;
  const int plain = profile().scoreMultiplier();
  profile().doubleScore(true);
  EXPECT_EQ(multiplier.Multiple(), plain * 2);
  Step(Frames(multiplier.duration) + 2);
  EXPECT_FLOAT_EQ(multiplier.Scale(), 1.5f);
  EXPECT_EQ(multiplier.PlateWidth(), 280);

  // A second change while double score stays on leaves the size alone; a third swells again.
  multiplier.multipleTrans->transform().setLocalScale(engine::Vector3::One());
  profile().TriggerOnScoreMultiplierChanged();
  Step(Frames(multiplier.duration) + 2);
  EXPECT_FLOAT_EQ(multiplier.Scale(), 1);
  profile().TriggerOnScoreMultiplierChanged();
  Step(Frames(multiplier.duration) + 2);
  EXPECT_FLOAT_EQ(multiplier.Scale(), 1.5f);

  // Double score is still on here, yet hiding restores the size and the plate immediately, with no
  // frames stepped.
  hud->Hide();
  EXPECT_FLOAT_EQ(multiplier.Scale(), 1);
  EXPECT_EQ(multiplier.PlateWidth(), multiplier.originWidth);
}

TEST_F(IngameScreenTest, TheClosingTimePulseShrinksAndJumpsBackUntilStoppedThenEasesBack) {
  IngameScoreHelper& multiplier = *hud->scoreHelper;
  profile().doubleScore(true);
  Step(Frames(multiplier.duration) + 2);
  ASSERT_FLOAT_EQ(multiplier.Scale(), 1.5f);
  multiplier.StartAnimating();
  EXPECT_TRUE(multiplier.IsAnimating());
  float lowest = 2;
  int jumps = 0;
  float last = multiplier.Scale();
  for (int i = 0; i < 90; ++i) {
    Step();
    lowest = std::min(lowest, multiplier.Scale());
    // The pulse shrinks gradually from 1.5 to about 1.3, so a rise of more than 0.1 within one
    // frame can only be the jump back to the start.
    if (multiplier.Scale() > last + 0.1f) ++jumps;
    last = multiplier.Scale();
  }
  // The last shrinking frame may go below the end by less than a frame's step.
  const float step = static_cast<float>(kFrame) / multiplier.kPulseSeconds * multiplier.kPulseShrink;
  EXPECT_LE(lowest, 1.3f + 1e-4f);
  EXPECT_GT(lowest, 1.3f - step - 1e-4f);
  // About every half second the digits jump back to where they started.
  EXPECT_EQ(jumps, 2);

  profile().doubleScore(false);
  multiplier.StopAnimating();
  // The wait covers a whole pulse followed by the full easing time, with a few frames to spare,
  // wherever in the pulse the stop came.
  Step(Frames(multiplier.kPulseSeconds) + Frames(multiplier.duration) + 4);
  EXPECT_FLOAT_EQ(multiplier.Scale(), multiplier.origin);
  EXPECT_EQ(multiplier.PlateWidth(), multiplier.originWidth);
}

TEST_F(IngameScreenTest, TheMultiplierShowsOneDigitBelowTenAndTwoFromTen) {
  IngameScoreHelper& multiplier = *hud->scoreHelper;
  const struct {
    int value;
    const char* tens;
    const char* units;  // none: the right digit is off
  } cases[] = {{1, "MultiplierDigit_1", nullptr},  {9, "MultiplierDigit_9", nullptr},
               {10, "MultiplierDigit_1", "MultiplierDigit_0"}, {35, "MultiplierDigit_3", "MultiplierDigit_5"},
               {70, "MultiplierDigit_7", "MultiplierDigit_0"}, {4, "MultiplierDigit_4", nullptr}};
  for (const auto& c : cases) {
    // Below ten the left sprite carries the single digit and the right one is switched off; 35
    // splits into 3 and 5. The closing 4 comes after 70, which checks that the right digit goes
    // off again once it has been on.
    multiplier.SetDigital(c.value);
    EXPECT_EQ(multiplier.Multiple(), c.value);
    EXPECT_EQ(multiplier.tensSpr->spriteName(), c.tens) << c.value;
    EXPECT_EQ(multiplier.unitsSpr->enabled(), c.units != nullptr) << c.value;
    if (c.units) {
      EXPECT_EQ(multiplier.unitsSpr->spriteName(), c.units) << c.value;
    }
  }
}

// ---- Board button -----------------------------------------------------------------------------

TEST_F(IngameScreenTest, TheBoardButtonStartsABoardOnlyWhilePlainlyRunningWithAUseAndNoneUp) {
  CharacterAttachmentCollection& attachments = *game().Attachment();
  Helmet& board = *attachments.Helmet();
  engine::ui::Button* press = hud->helmetHelp->object().GetComponent<engine::ui::Button>();
  ASSERT_NE(press, nullptr);
  // With no uses left the press must do nothing. The later amount of 2 drops to 1 when a board
  // starts, so a repeated start would show up as 0.
  profile().SetUpgradeAmount(PropType::helmet, 0);
  press->onClick.Raise();
  Step();
  EXPECT_FALSE(attachments.IsActive(board));

  profile().SetUpgradeAmount(PropType::helmet, 2);
  press->onClick.Raise();
  EXPECT_TRUE(attachments.IsActive(board));
  Step();
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::helmet), 1);
  // A board already up is not started again.
  press->onClick.Raise();
  Step();
  EXPECT_EQ(profile().GetUpgradeAmount(PropType::helmet), 1);

  // Away from the running state the button does nothing.
  game().StartTopMenu();
  Step(2);
  ASSERT_FALSE(attachments.IsActive(board));
  // One use remains and no board is up, so neither of those conditions can be what stops this
  // press; the state away from running has to.
  press->onClick.Raise();
  EXPECT_FALSE(attachments.IsActive(board));
}

// ---- Start-of-run offers ----------------------------------------------------------------------

class IngameOffersTest : public IngameScreenTest {
 protected:
  SlideinPowerupHelper& Offers() {
    // An existing helper is reused, and one is created on a new object only when there is none.
    if (SlideinPowerupHelper* found = SlideinPowerupHelper::Instance()) return *found;
    return engine::SceneObject::Create("Offers").AddComponent<SlideinPowerupHelper>();
  }
};

TEST_F(IngameOffersTest, TheOffersSlideInOnceTheIntroIsOverAndARunStartHidesThem) {
  SlideinPowerupHelper& offers = Offers();
  // The display's first frames took the flag the intro raised.
  EXPECT_FALSE(game().isReadyForSlideinPowerups());
  // Raising the flag by hand stands in for the end of the intro. The display takes it on its next
  // frame, lowering it and showing the offers in the same step.
  game().setIsReadyForSlideinPowerups(true);
  Step();
  EXPECT_FALSE(game().isReadyForSlideinPowerups());
  EXPECT_TRUE(offers.IsShowingPowerups());

  game().StartTopMenu();
  Step();
  game().StartNewRun();
  // Checked before any frame is stepped, so the run start itself hides the offers. They return one
  // frame after running mode begins, without the test raising the flag.
  EXPECT_FALSE(offers.IsShowingPowerups());
  ASSERT_TRUE(StepUntil([this] { return game().IsInRunningMode(); }, 600));
  Step();
  EXPECT_TRUE(offers.IsShowingPowerups());
  EXPECT_FALSE(game().isReadyForSlideinPowerups());
}

TEST_F(IngameOffersTest, OnTheTutorialTrackTheOffersNeverSlideIn) {
  SlideinPowerupHelper& offers = Offers();
  // The offers may already be showing from the run's start, so they are hidden first; otherwise
  // the final check could fail for that reason alone.
  offers.HidePowerups(true);
  scene.track->setIsRunningOnTutorialTrack(true);
  game().setIsReadyForSlideinPowerups(true);
  Step(30);
  EXPECT_FALSE(offers.IsShowingPowerups());
}

}  // namespace
}  // namespace testsupport
