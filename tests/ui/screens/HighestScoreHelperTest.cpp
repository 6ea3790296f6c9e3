// Screens tests: the best-score marker of the in-run display: it slides in at a run's start after
// the tutorial, counts the points still missing, and slides out fading once the best is passed.
#include "core/FlowTestBase.h"
#include "ui/framework/SlideIn.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/screens/HighestScoreHelper.h"

namespace testsupport {
namespace {

class HighestScoreHelperTest : public FlowTest {
 protected:
  // Into a run with the display on top, with this best score behind the player.
  void StartWithBest(int best, bool tutorialDone = true) {
    profile().tutorialCompleted(tutorialDone);
    profile().highestScore(best);
    StartRun();
    marker = Hud()->object().GetComponentInChildren<HighestScoreHelper>(true);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->slideIn.get(), nullptr);
    slide = marker->slideIn.get();
  }
  // The score as the next frames see it: the display adds the metres run each frame.
  void SetScore(int value) { GameStats::Instance().score = value; }

  HighestScoreHelper* marker = nullptr;
  SlideIn* slide = nullptr;
};

TEST_F(HighestScoreHelperTest, AtARunsStartItSlidesInWithTheBestAndCountsThePointsStillMissing) {
  StartWithBest(100000);
  EXPECT_EQ(marker->highestScore(), 100000);
  EXPECT_EQ(marker->scoreType->text(), "HIGH SCORE");
  const UIPosScalesAndAtlas& constants = *UIPosScalesAndAtlas::Instance();
  EXPECT_EQ(marker->scoreType->color(), constants.ingameHighScoreScoreTxtColor);
  EXPECT_EQ(marker->points->color(), constants.ingameHighScorePointsColor);
  EXPECT_FALSE(slide->IsOffScreen());
  Step(Frames(slide->_duration) + 2);
  EXPECT_EQ(slide->state, SlideIn::AnimatingState::OnScreen);
  SetScore(99000);
  Step();
  const int missing = std::stoi(marker->points->text());
  EXPECT_LE(missing, 1000);
  EXPECT_EQ(missing, 100000 - GameStats::Instance().score);
}

TEST_F(HighestScoreHelperTest, AScoreEqualToTheBestDoesNotPassIt) {
  StartWithBest(100000);
  Step(Frames(slide->_duration) + 2);
  // The score is read after this frame's metres are added, so it stands still while paused.
  game().TriggerPause(true, false);
  SetScore(100000);
  Step();
  EXPECT_EQ(marker->points->text(), "0");
  EXPECT_FALSE(marker->passedHighScore());
  EXPECT_EQ(slide->state, SlideIn::AnimatingState::OnScreen);
}

TEST_F(HighestScoreHelperTest, PassingTheBestShowsNoPointsAndSlidesOutFadingThenTheAlphasReturn) {
  StartWithBest(100000);
  Step(Frames(slide->_duration) + 2);
  const float plate = marker->background->alpha();
  const float points = marker->points->alpha();
  ASSERT_GT(plate, 0);
  SetScore(100001);
  Step();
  EXPECT_TRUE(marker->passedHighScore());
  EXPECT_EQ(marker->points->text(), "0");
  EXPECT_EQ(slide->state, SlideIn::AnimatingState::AnimatingOut);
  Step(Frames(slide->_duration) / 2);
  EXPECT_LT(marker->background->alpha(), plate * 0.75f);
  EXPECT_GT(marker->background->alpha(), plate * 0.25f);
  EXPECT_LT(marker->points->alpha(), points);
  Step(Frames(slide->_duration));
  EXPECT_EQ(slide->state, SlideIn::AnimatingState::OffScreen);
  EXPECT_FLOAT_EQ(marker->background->alpha(), plate);
  EXPECT_FLOAT_EQ(marker->points->alpha(), points);
  // It stays away for the rest of the run.
  Step(60);
  EXPECT_EQ(slide->state, SlideIn::AnimatingState::OffScreen);
}

TEST_F(HighestScoreHelperTest, WithNoBestOrBeforeTheTutorialIsDoneTheMarkerStaysAway) {
  struct Case {
    const char* what;
    int best;
    bool tutorialDone;
  };
  for (const Case& c : {Case{"no best yet", 0, true}, Case{"tutorial not done", 100000, false}}) {
    SCOPED_TRACE(c.what);
    StartWithBest(c.best, c.tutorialDone);
    marker->points->setText("stale");
    Step(60);
    EXPECT_TRUE(slide->IsOffScreen());
    EXPECT_EQ(marker->points->text(), "stale");
    game().StartTopMenu();
    Step();
  }
}

TEST_F(HighestScoreHelperTest, EveryRunStartResetsTheRunStatisticsAndBringsTheMarkerBack) {
  StartWithBest(100000);
  Step(Frames(slide->_duration) + 2);
  SetScore(100001);
  Step(Frames(slide->_duration) + 2);
  ASSERT_TRUE(slide->IsOffScreen());
  GameStats::Instance().coins = 40;

  profile().highestScore(200000);
  game().StartNewRun();
  EXPECT_EQ(GameStats::Instance().score, 0);
  EXPECT_EQ(static_cast<int>(GameStats::Instance().coins), 0);
  EXPECT_FALSE(marker->passedHighScore());
  EXPECT_EQ(marker->highestScore(), 200000);
  EXPECT_EQ(marker->points->text(), "200000");
  EXPECT_EQ(slide->state, SlideIn::AnimatingState::AnimatingIn);
}

}  // namespace
}  // namespace testsupport
