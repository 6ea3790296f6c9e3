// Screens tests: the race display: the player's place among the runners, the race clock, the
// resume countdown over a paused race, the sprint that a race hit ends, and steady frames that
// allocate nothing.
#include "core/CountDownIngame.h"
#include "core/GameStats.h"
#include "core/RaceTestBase.h"
#include "engine/Time.h"
#include "profile/TasksManager.h"
#include "tests/support/AllocationCounter.h"
#include "ui/screens/MatchIngameScreen.h"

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

}  // namespace
}  // namespace testsupport
