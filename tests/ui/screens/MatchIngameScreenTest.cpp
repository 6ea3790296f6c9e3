// Screens tests: the race display: the player's place among the runners, the race clock, the
// resume countdown over a paused race, the sprint that a race hit ends, steady frames that
// allocate nothing, and a whole race of the real game under it to the result screen.
#include <cmath>
#include <cstdio>

#include "core/BaseGameManager.h"
#include "core/CountDownIngame.h"
#include "core/GameStats.h"
#include "core/RaceTestBase.h"
#include "engine/Time.h"
#include "profile/TasksManager.h"
#include "services/QueltSdk.h"
#include "tests/support/AllocationCounter.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/screens/MatchIngameScreen.h"
#include "ui/screens/RaceGameOverScreen.h"
#include "ui/screens/RacePorgress.h"

namespace testsupport {
namespace {

class MatchIngameScreenTest : public RaceTest {
 protected:
  void ShowDisplay() {
    screens->PushScreen("MatchIngameUI");
    hud = dynamic_cast<MatchIngameScreen*>(screens->GetScreenFromCache("MatchIngameUI"));
    ASSERT_NE(hud, nullptr);
  }
  MatchIngameScreen* hud = nullptr;
};

TEST(MatchIngamePlace, AheadOfBothIsFirstBehindBothIsThirdAndATieIsNeither) {
  struct Case {
    float z, z1, z2;
    int place;
  };
  const Case cases[] = {{10, 5, 5, 1}, {1, 5, 5, 3}, {5, 1, 9, 2}, {5, 9, 1, 2},
                        {5, 5, 9, 2}, {5, 5, 1, 2}, {5, 5, 5, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(MatchIngameScreen::Place(c.z, c.z1, c.z2), c.place) << c.z << " " << c.z1 << " " << c.z2;
}

TEST_F(MatchIngameScreenTest, TheClockShowsMinutesSecondsAndMillisecondsOfTheRaceAndKeepsCounting) {
  StartRace();
  ShowDisplay();
  race().fixedStartTime = engine::Time::fixedTime() - 83.4567f;
  hud->UpdateTimeLbl();
  EXPECT_EQ(hud->timeLbl->text(), "01:23:456");
  Step(60);
  EXPECT_EQ(hud->timeLbl->text().substr(0, 5), "01:24");
}

TEST_F(MatchIngameScreenTest, ThePlaceIsShownOnlyWhileBothOpponentsRace) {
  StartRace();
  ShowDisplay();
  hud->rankLbl->setText("-");
  Step(30);
  EXPECT_EQ(hud->rankLbl->text(), "-");

  // The opponents stand at the start while the player runs on.
  game().StartTopMenu();
  StartRace(true);
  Step(10);
  EXPECT_EQ(hud->rankLbl->text(), "1");
  race().Character1()->z = runner().z + 500;
  Step();
  EXPECT_EQ(hud->rankLbl->text(), "2");
  race().Character2()->z = runner().z + 500;
  Step();
  EXPECT_EQ(hud->rankLbl->text(), "3");
}

TEST_F(MatchIngameScreenTest, ShownOverAPausedRaceItCountsDownElseItOpensTheRunsRecord) {
  StartRace();
  TasksManager::Instance().inRun(false);
  ShowDisplay();
  EXPECT_TRUE(TasksManager::Instance().inRun());
  EXPECT_FALSE(hud->countdown->enabled());

  TasksManager::Instance().inRun(false);
  game().TriggerPause(true, false);
  hud->Hide();
  hud->Show();
  EXPECT_TRUE(hud->countdown->enabled());
  EXPECT_TRUE(hud->countdown->countingdown);
  EXPECT_FALSE(TasksManager::Instance().inRun());
  ASSERT_TRUE(StepUntil([this] { return !game().isPaused(); }, 200));
}

TEST_F(MatchIngameScreenTest, TheSprintButtonSprintsAndARaceHitEndsTheSprint) {
  StartRace();
  ShowDisplay();
  int sprintEnds = 0;
  runner().OnSprintEnd.Add([&sprintEnds] { ++sprintEnds; });
  hud->EnergyButtonClick();
  EXPECT_TRUE(hud->energySlider->activeSelf());
  EXPECT_FALSE(hud->energyBtn->activeSelf());
  EXPECT_TRUE(hud->isInSprint);
  EXPECT_EQ(hud->energyForSprint, 0);
  EXPECT_EQ(GameStats::Instance().energy, 0);
  EXPECT_TRUE(runner().isInSprint);

  runner().HandleOnHalo(nullptr);
  EXPECT_FALSE(hud->isInSprint);
  EXPECT_EQ(hud->energyForSprint, -1);
  // The button does not come back; the sprint winds down.
  EXPECT_FALSE(hud->energyBtn->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return sprintEnds > 0; }, Frames(30)));
  EXPECT_FALSE(runner().isInSprint);

  // Without a sprint from the button, a hit leaves the runner's speed alone.
  sprintEnds = 0;
  hud->EndEnergySprint();
  Step(5);
  EXPECT_EQ(sprintEnds, 0);
}

TEST_F(MatchIngameScreenTest, SteadyRaceFramesWithTheDisplayAndTheOpponentsAllocateNothing) {
  StartRace(true);
  ShowDisplay();
  Step(30);
  int allocating = 0;
  for (int i = 0; i < 120; ++i) {
    AllocationScope scope;
    for (RacePlayer* opponent : {race().Character1(), race().Character2()}) RunOpponent(*opponent);
    Step();
    allocating += scope.Count() > 0 ? 1 : 0;
  }
  EXPECT_EQ(allocating, 0);
  EXPECT_TRUE(game().IsInRunningMode());
}

// The clock as the race time reads now.
std::string ClockOf(float seconds) {
  const int ms = static_cast<int>(std::trunc(seconds * 1000));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
  return text;
}

using MatchIngameInTheGame = RaceGameTest;

TEST_F(MatchIngameInTheGame, ARaceShowsItsClockAndPlaceBelowTheBannerAndEndsOnTheResultScreen) {
  StartRace();
  ASSERT_EQ(Top(), "MatchIngameUI");
  auto* hud = Screen<MatchIngameScreen>("MatchIngameUI");
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->topLeft && hud->topRight && hud->progress && hud->timeLbl && hud->rankLbl);
  EXPECT_GT(screens->bannerHeight, 0);
  for (const engine::ui::Anchor* corner : {hud->topLeft.get(), hud->topRight.get()})
    EXPECT_EQ(corner->pixelOffset(), engine::Vector2(0, -screens->bannerHeight));
  EXPECT_EQ(hud->progress->height, 400);
  // The banner ad shows over the race and goes with its display.
  EXPECT_TRUE(QueltSdk::Instance().bannerShown);

  Game& game = *Game::Instance();
  ASSERT_TRUE(StepUntil([&game] { return game.IsInRunningMode(); }, 600));
  Step(90);
  const BaseGameManager& mode = *game.GameManager();
  EXPECT_GT(mode.GetFixedDuration(), 1.4f);
  EXPECT_EQ(hud->timeLbl->text(), ClockOf(mode.GetFixedDuration()));
  // The opponents stand at the start while the player runs on; one put ahead makes the player 2nd.
  EXPECT_EQ(hud->rankLbl->text(), "1");
  RaceManager& race = *game.RaceManager();
  race.Character1()->z = Character::Instance()->z + 300;
  Step();
  EXPECT_EQ(hud->rankLbl->text(), "2");
  race.Character1()->z = 0;

  ASSERT_TRUE(StepUntil([this] { return Top() == "MatchGameoverUI"; }, 60 * 60));
  EXPECT_FALSE(hud->object().activeSelf());
  EXPECT_FALSE(QueltSdk::Instance().bannerShown);
  auto* result = Screen<RaceGameOverScreen>("MatchGameoverUI");
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isActive());
  EXPECT_TRUE(result->object().activeInHierarchy());
  EXPECT_EQ(Errors(), 0);

  // Its menu button leaves the race for the main menu.
  ASSERT_TRUE(Press("MatchGameoverUI", "Home"));
  EXPECT_EQ(Top(), "FrontUI");
  EXPECT_FALSE(result->object().activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(MatchIngameInTheGame, BackFromThePauseScreenTheRaceCountsDownAndRunsOn) {
  StartRace();
  Game& game = *Game::Instance();
  ASSERT_TRUE(StepUntil([&game] { return game.IsInRunningMode(); }, 600));
  Step(30);
  rt().SetFocus(false);
  Step();
  rt().SetFocus(true);
  ASSERT_TRUE(StepUntil([this] { return Top() == "PauseUI"; }, 10));
  ASSERT_TRUE(game.isPaused());
  const float stopped = game.GameManager()->GetFixedDuration();
  Step(30);
  EXPECT_EQ(game.GameManager()->GetFixedDuration(), stopped);

  // What the pause screen's resume does in a race.
  screens->PushScreen("MatchIngameUI");
  auto* hud = Screen<MatchIngameScreen>("MatchIngameUI");
  ASSERT_TRUE(hud->countdown->countingdown);
  EXPECT_TRUE(game.isPaused());
  ASSERT_TRUE(StepUntil([&game] { return !game.isPaused(); }, 200));
  EXPECT_FALSE(hud->countdown->enabled());
  Step(30);
  EXPECT_GT(game.GameManager()->GetFixedDuration(), stopped);
  EXPECT_EQ(hud->timeLbl->text(), ClockOf(game.GameManager()->GetFixedDuration()));
}

}  // namespace
}  // namespace testsupport
