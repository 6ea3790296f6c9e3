// Profile tests: the task engine: how single-run, cumulative, exact and stay-under slots count,
// how sets follow each other with their chest and the wrap, reports made from inside the
// engine's own notices, and tables that are empty or short.
#include <gtest/gtest.h>

#include <climits>

#include "core/ProfileLink.h"
#include "engine/SceneObject.h"
#include "profile/TasksManager.h"
#include "support/AllocationCounter.h"
#include "tests/profile/TaskEngineFixture.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIScreenController.h"

namespace {

using profiletest::Counting;

// Drives the task engine by reporting actions and reads the result back by slot: 0 to 2 are the
// tasks of the current set, 3 to 22 the achievements. A report goes to the slots whose template
// names its target; a slot that reaches its aim sends a notice if it belongs to the set, and the
// last one finishes the set, which starts the next. Sets are numbered through both tables, the
// storyline ones first. Each test fills the tables before it first calls on the engine, and
// single-run and stay-under tasks also need inRun() around their reports.
class TasksManagerTest : public profiletest::TaskEngineTest {
 protected:
  // A single-run jump task, a cumulative spending task and an exact coin task, then a filler
  // repeatable set.
  void MixedSet() {
    Define(TaskType::JumpSingleRun, TaskTarget::Jump, Counting::singleRun);
    Define(TaskType::SpendCoin, TaskTarget::SpendCoin);
    Define(TaskType::GetExactlyAmountOfCoins, TaskTarget::GetExactlyAmountOfCoins, Counting::exact);
    TasksData::singleuseTasks = {
        Set(T(TaskType::JumpSingleRun, 10), T(TaskType::SpendCoin, 500), T(TaskType::GetExactlyAmountOfCoins, 77))};
    TasksData::repeatableTasks = {FillerSet()};
  }

  // Sets whose three tasks a single report of one action completes: `kinds[i]` names set i's kind.
  void OneActionSets(const std::vector<std::pair<TaskType, TaskTarget>>& storyline,
                     const std::vector<std::pair<TaskType, TaskTarget>>& repeatable) {
    // The storyline list goes first and the repeatable one after it. With one set in each, the
    // storyline set is number 0 and the repeatable one number 1.
    for (const auto* list : {&storyline, &repeatable}) {
      for (const auto& [type, target] : *list) {
        Define(type, target);
        (list == &storyline ? TasksData::singleuseTasks : TasksData::repeatableTasks)
            .push_back(Set(T(type, 1), T(type, 1), T(type, 1)));
      }
    }
  }

  // A run that ends at a game over (or from the pause screen).
  void RunWith(TaskTarget target, int reports, bool leaveFromPause = false) {
    Engine().inRun(true);
    for (int i = 0; i < reports; ++i) Report(target);
    // The pause screen has to be on top when the run ends, since that is how the engine tells a
    // run that was left from one that was lost. It is hidden only afterwards, so that the next run
    // does not look abandoned too.
    if (leaveFromPause) ShowPauseScreen();
    Engine().inRun(false);
    if (leaveFromPause) HidePauseScreen();
  }

  void ShowPauseScreen() {
    // The screens are built on the first pause and used again by later ones in the same scene.
    if (!screens_) {
      rt().resources.RegisterTemplate("Prefabs/screens/PauseUI",
                                      [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
      rt().resources.RegisterTemplate("Prefabs/screens/IngameUI",
                                      [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
      screens_ = &engine::SceneObject::Create("UIRoot").AddComponent<UIScreenController>();
      screens_->PushScreen("IngameUI");
    }
    // Shown as the stack shows it; a push would want a live run.
    screens_->_ActivateScreen("PauseUI");
    // A failed ASSERT leaves only this helper, and the calling test goes on with its own checks.
    ASSERT_EQ(screens_->GetTopScreenName(), "PauseUI");
  }
  void HidePauseScreen() { screens_->PushScreen("IngameUI"); }

  // Points at a component held by the scene. Null makes the next pause build new screens, so it
  // must be reset whenever the scene is replaced.
  UIScreenController* screens_ = nullptr;
};

// ---- Counting ---------------------------------------------------------------------------------

TEST_F(TasksManagerTest, SingleRunTaskCountsWithinOneRunAndStoresNothingUntilItCompletes) {
  MixedSet();
  // The first call attaches the listeners, so it has to come before the reports whose notices are
  // checked.
  const std::vector<std::string>& notices = Notices();
  Report(TaskTarget::Jump);  // outside a run: not counted
  EXPECT_EQ(Engine().GetTaskInfo(0).progress, 0);

  // Two runs of nine jumps make eighteen, well past the aim of 10. The task staying open shows
  // that runs are not added up.
  for (int run = 0; run < 2; ++run) {
    Engine().inRun(true);
    for (int i = 0; i < 9; ++i) Report(TaskTarget::Jump);
    EXPECT_EQ(Engine().GetTaskInfo(0).progress, 9);  // the run's count shows while it lasts
    EXPECT_EQ(Stored(0), 0);
    Engine().inRun(false);
    EXPECT_EQ(Engine().GetTaskInfo(0).progress, 0);
    EXPECT_FALSE(Done(0));
  }

  Engine().inRun(true);
  for (int i = 0; i < 10; ++i) Report(TaskTarget::Jump);
  // The store changes in one step from 0 to 10, at the jump that completes the task. From then on
  // the end of the run no longer resets it.
  EXPECT_EQ(Stored(0), 10);
  EXPECT_TRUE(Done(0));
  Engine().inRun(false);
  EXPECT_TRUE(Done(0));
  // The {0} of the text is filled with the aim. An aim of 1 uses the "once" text instead, as the
  // set tests below show.
  EXPECT_EQ(notices, std::vector<std::string>{"JumpSingleRun 10"});
}

TEST_F(TasksManagerTest, CumulativeTaskStoresItsProgressAndStopsAtItsAim) {
  MixedSet();
  Notices();
  Report(TaskTarget::SpendCoin, 300);
  EXPECT_EQ(Stored(1), 300);
  EXPECT_FALSE(Done(1));
  EXPECT_TRUE(Notices().empty());
  Report(TaskTarget::SpendCoin, 250);
  // 300 + 250 is 550, but the stored value stops at the aim of 500, and the later 100 neither adds
  // to it nor gives a second notice.
  EXPECT_EQ(Stored(1), 500);
  EXPECT_TRUE(Done(1));
  Report(TaskTarget::SpendCoin, 100);
  EXPECT_EQ(Stored(1), 500);
  EXPECT_EQ(Notices(), std::vector<std::string>{"SpendCoin 500"});
}

TEST_F(TasksManagerTest, ExactTaskJudgesEachReportOnItsOwn) {
  MixedSet();
  struct Case {
    int coins;
    bool completes;
  };
  // 76 and 78 miss by one on either side. Added up, the reports would run 76, 154, 155, 232 and
  // never meet 77, so only a report judged alone can complete the task.
  for (const Case c : {Case{76, false}, Case{78, false}, Case{1, false}, Case{77, true}}) {
    SCOPED_TRACE(c.coins);
    Report(TaskTarget::GetExactlyAmountOfCoins, c.coins);
    EXPECT_EQ(Done(2), c.completes);
  }
  EXPECT_EQ(Stored(2), 77);
}

// ---- Stay-under tasks ---------------------------------------------------------------------------

class StayUnderTest : public TasksManagerTest {
 protected:
  // The set's task and achievement 0 count the same bumps through two kinds, each with its own
  // template. The two Jump tasks stay open throughout, so completing slot 0 does not move the
  // engine to another set.
  void SetUp() override {
    TasksManagerTest::SetUp();
    Define(TaskType::BumpBarrierSingleRun, TaskTarget::BumpBarrier, Counting::stayUnder);
    Define(TaskType::BumpLightSignalSingleRun, TaskTarget::BumpBarrier, Counting::stayUnder);
    Define(TaskType::Jump, TaskTarget::Jump);
    TasksData::singleuseTasks = {Set(T(TaskType::BumpBarrierSingleRun, 3), T(TaskType::Jump, 50), T(TaskType::Jump, 50))};
    TasksData::repeatableTasks = {FillerSet()};
    SetAchievement(0, T(TaskType::BumpLightSignalSingleRun, 3));
  }
};

TEST_F(StayUnderTest, CompletesAtTheEndOfARunThatStayedBelowItsAim) {
  struct Case {
    const char* name;
    int bumps;
    bool fromPause;
    bool taskDone;
    bool achievementDone;
  };
  // The aim is 3 and the count must be below it: 2 passes, 3 does not. Leaving through the pause
  // screen denies the task even with 0 bumps, but the achievement is still given.
  const Case cases[] = {
      {"two bumps, game over", 2, false, true, true},
      {"three bumps, game over", 3, false, false, false},
      {"no bumps, left from the pause screen", 0, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh engine, since a slot completed by the first case would stay complete
    // in the others. The screen pointer is dropped along with the old scene.
    Restart();
    screens_ = nullptr;
    RunWith(TaskTarget::BumpBarrier, c.bumps, c.fromPause);
    EXPECT_EQ(Done(0), c.taskDone);
    EXPECT_EQ(Done(3), c.achievementDone);
    // Nothing is stored for an open stay-under slot: the next run starts from 0 again.
    if (!c.taskDone) {
      EXPECT_EQ(Stored(0), 0);
    }
  }
}

TEST_F(StayUnderTest, IsNotJudgedWhileTheRunGoesOn) {
  Engine().inRun(true);
  Report(TaskTarget::BumpBarrier);
  // One bump is already below the aim of 3, yet that says nothing until the run is over.
  EXPECT_FALSE(Done(0));
  EXPECT_EQ(Engine().GetTaskInfo(0).progress, 1);
  Engine().inRun(false);
  EXPECT_TRUE(Done(0));
}

TEST_F(StayUnderTest, ACompleteTaskGivesNoSecondNoticeAtTheNextRunsEnd) {
  const std::vector<std::string>& notices = Notices();
  RunWith(TaskTarget::BumpBarrier, 0);
  // The notice shows the aim of 3, not the count of 0. Achievement 0 is met by the same run but
  // sends no notice here.
  ASSERT_EQ(notices, std::vector<std::string>{"BumpBarrierSingleRun 3"});
  RunWith(TaskTarget::BumpBarrier, 1);
  // Five bumps are over the aim, and still a completed task is not taken back.
  RunWith(TaskTarget::BumpBarrier, 5);
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_TRUE(Done(0));
}

TEST_F(StayUnderTest, ACountThatWouldOverflowStaysAtTheTop) {
  // Were the count to wrap it would turn negative, below the aim, and complete at the end.
  Engine().inRun(true);
  // The two reports together would wrap to -2, which is below 3. Held at INT_MAX, the count stays
  // above the aim and neither the task nor the achievement completes.
  Report(TaskTarget::BumpBarrier, INT_MAX);
  Report(TaskTarget::BumpBarrier, INT_MAX);
  EXPECT_EQ(Engine().GetTaskInfo(0).progress, INT_MAX);
  Engine().inRun(false);
  EXPECT_FALSE(Done(0));
  EXPECT_FALSE(Done(3));
}

TEST_F(StayUnderTest, TheTasksOfASetStartedAtARunsEndWaitForTheirOwnRun) {
  // The stay-under task is the last open one: completing it at the run's end starts the next
  // set, whose own stay-under task was never played.
  Define(TaskType::Score, TaskTarget::Score);
  TasksData::singleuseTasks = {Set(T(TaskType::BumpBarrierSingleRun, 3), T(TaskType::Score, 1), T(TaskType::Score, 1)),
                               Set(T(TaskType::Jump, 5), T(TaskType::Jump, 5), T(TaskType::BumpBarrierSingleRun, 3))};
  // The score completes slots 1 and 2, which leaves the stay-under task in slot 0 as the only one
  // open.
  Report(TaskTarget::Score);
  RunWith(TaskTarget::BumpBarrier, 1);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  // Slot 2 now holds the new set's stay-under task with a count of 0, below its aim. Judging it in
  // the same pass over the slots would complete it without a run of its own.
  EXPECT_FALSE(Done(2));
  RunWith(TaskTarget::BumpBarrier, 1);
  EXPECT_TRUE(Done(2));
}

// ---- Sets -------------------------------------------------------------------------------------

TEST_F(TasksManagerTest, SetsFollowEachOtherAndTheRepeatableOnesWrapWithAChest) {
  // The sets are numbered Jump 0, Roll 1 and Score 2; the wrap leads back to 1, not to 0, because
  // the storyline is played once.
  OneActionSets({{TaskType::Jump, TaskTarget::Jump}},
                {{TaskType::Roll, TaskTarget::Roll}, {TaskType::Score, TaskTarget::Score}});
  Define(TaskType::Chestes, TaskTarget::Chestes);
  // An aim of 10 is out of reach for the three chests of this test, so the count in slot 3 can be
  // read exactly at the end.
  SetAchievement(0, T(TaskType::Chestes, 10));
  std::vector<std::string>& notices = Notices();
  GameDataInfo& profile = Profile();
  int multiplierChanges = 0;
  profile.onScoreMultiplierChanged.Add([&multiplierChanges] { ++multiplierChanges; });
  auto chests = [&profile] { return *profile.upgradeAmounts().Find(PropType::sliverChest); };

  struct Step {
    TaskTarget action;
    std::string notice;
    int setAfter;
    int chestsAfter;
  };
  const Step steps[] = {
      {TaskTarget::Jump, "Jump once", 1, 0},    // the storyline set gives no chest
      {TaskTarget::Roll, "Roll once", 2, 1},    // a repeatable set does
      {TaskTarget::Score, "Score once", 1, 2},  // the last set wraps to the first repeatable one
      {TaskTarget::Roll, "Roll once", 2, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.notice);
    notices.clear();
    // The sum and the multiplier count are taken anew for each step, so a set that was counted
    // twice would show up in its own step.
    const std::int32_t sumBefore = profile.taskCompletedSum();
    multiplierChanges = 0;
    Report(step.action);
    // The three tasks' notices, then the set's own.
    EXPECT_EQ(notices, (std::vector<std::string>{step.notice, step.notice, step.notice, "set complete"}));
    EXPECT_EQ(Engine().currentTaskSet(), step.setAfter);
    EXPECT_EQ(chests(), step.chestsAfter);
    EXPECT_EQ(profile.taskCompletedSum(), sumBefore + 1);
    EXPECT_EQ(multiplierChanges, 1);
    // All three aims are 1, so progress carried over would complete the next set at once.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Stored(slot), 0);  // fresh progress
  }
  // Each chest paid for a set counts as a chest picked up.
  EXPECT_EQ(Stored(3), 3);
}

TEST_F(TasksManagerTest, ChoosingASetIsClampedToTheSetsThereAre) {
  OneActionSets({{TaskType::Jump, TaskTarget::Jump}}, {{TaskType::Roll, TaskTarget::Roll}});
  // Two sets exist, numbers 0 and 1, so 7 becomes 1 and -3 becomes 0.
  Engine().currentTaskSet(7);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  Engine().currentTaskSet(-3);
  EXPECT_EQ(Engine().currentTaskSet(), 0);

  // The last set with all three tasks complete, as a save may hold it.
  LoadedWith({{GameDataInfo::Key::CurrentMissionSet, "1"}, {GameDataInfo::Key::CurrentMissionSetProgress, "1,1,1"}});
  // The aims are 1 and the saved progress is 1,1,1, so the set loads as complete and waits for
  // someone to move on from it.
  ASSERT_TRUE(Done(0) && Done(1) && Done(2));
  ASSERT_FALSE(Profile().dirty());
  // Asking for set 2 is clamped to 1, which is already current. That must count as no change:
  // starting the set again would wipe the finished tasks and make the profile dirty.
  Engine().currentTaskSet(Engine().currentTaskSet() + 1);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  EXPECT_TRUE(Done(0) && Done(1) && Done(2));
  EXPECT_FALSE(Profile().dirty());
}

TEST_F(TasksManagerTest, TheFirstSlotThatCountsATargetSaysWhetherItIsActive) {
  Define(TaskType::OneOfEachPowerup, TaskTarget::OneOfEachPowerup);
  Define(TaskType::Jump, TaskTarget::Jump);
  TasksData::singleuseTasks = {Set(T(TaskType::Jump, 5), T(TaskType::OneOfEachPowerup, 1), T(TaskType::Jump, 5))};
  TasksData::repeatableTasks = TasksData::singleuseTasks;
  // Two slots count this target: slot 1 with an aim of 1 and slot 3 with an aim of 4.
  SetAchievement(0, T(TaskType::OneOfEachPowerup, 4));
  EXPECT_TRUE(Engine().IsTaskTargetActive(TaskTarget::OneOfEachPowerup));
  Report(TaskTarget::OneOfEachPowerup);
  ASSERT_TRUE(Done(1));
  EXPECT_FALSE(Done(3));
  // Slot 3 is still open at 1 of 4, but slot 1 comes first and is complete, so the answer is no.
  EXPECT_FALSE(Engine().IsTaskTargetActive(TaskTarget::OneOfEachPowerup));
  EXPECT_FALSE(Engine().IsTaskTargetActive(TaskTarget::Roll));  // nothing counts it
}

TEST_F(TasksManagerTest, RemovingProgressResetsOpenSlotsOnly) {
  Define(TaskType::NoCoinsWithoutScore, TaskTarget::NoCoinsWithoutScore);
  Define(TaskType::ScoreSingleRun, TaskTarget::NoCoinsWithoutScore, Counting::singleRun);
  // One report of 40 leaves slot 0 open at 40 of 100, completes slot 1 with its aim of 10, and
  // puts 40 in the run count of slot 2.
  TasksData::singleuseTasks = {
      Set(T(TaskType::NoCoinsWithoutScore, 100), T(TaskType::NoCoinsWithoutScore, 10), T(TaskType::ScoreSingleRun, 100))};
  TasksData::repeatableTasks = TasksData::singleuseTasks;
  Engine().inRun(true);
  Report(TaskTarget::NoCoinsWithoutScore, 40);
  ASSERT_TRUE(Done(1));
  // Clears both the stored progress of slot 0 and the run count of slot 2. The completed slot 1
  // keeps its state.
  Engine().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
  EXPECT_EQ(Stored(0), 0);
  EXPECT_EQ(Engine().GetTaskInfo(2).progress, 0);
  EXPECT_TRUE(Done(1));
  // The open slots go on counting from 0, so both read 5 and not 45.
  Report(TaskTarget::NoCoinsWithoutScore, 5);
  EXPECT_EQ(Stored(0), 5);
  EXPECT_EQ(Engine().GetTaskInfo(2).progress, 5);
}

TEST_F(TasksManagerTest, ALandingResetsTheCoinsTakenInTheAir) {
  Define(TaskType::EarnCoinWithoutTouchingGround, TaskTarget::EarnCoinWithoutTouchingGround);
  TasksData::repeatableTasks = {Set(T(TaskType::EarnCoinWithoutTouchingGround, 10), T(TaskType::WinRace, 1),
                                    T(TaskType::WinRace, 1))};
  engine::Transform& runner = engine::SceneObject::Create("Runner").transform();
  Report(TaskTarget::EarnCoinWithoutTouchingGround, 3);
  // The engine goes by the height of the runner it is given: at 4 the coins are kept, at 0.5 the
  // runner counts as landed and they are reset.
  runner.setLocalPosition({0, 4, 0});
  Engine().OnChangeIsCharacterOnGround(runner);
  EXPECT_EQ(Stored(0), 3);
  runner.setLocalPosition({0, 0.5f, 0});
  Engine().OnChangeIsCharacterOnGround(runner);
  EXPECT_EQ(Stored(0), 0);
}

TEST_F(TasksManagerTest, TheReportsOfARunningFrameAllocateNothing) {
  // Every frame reports the score to every kind of slot, and a coin resets some.
  Define(TaskType::Score, TaskTarget::Score);
  Define(TaskType::ScoreSingleRun, TaskTarget::Score, Counting::singleRun);
  Define(TaskType::NoCoinsWithoutScore, TaskTarget::NoCoinsWithoutScore, Counting::stayUnder);
  TasksData::repeatableTasks = {
      Set(T(TaskType::Score, 1000000), T(TaskType::ScoreSingleRun, 1000000), T(TaskType::NoCoinsWithoutScore, 1))};
  SetAchievement(0, T(TaskType::Score, 1000000));
  Engine().inRun(true);
  // One report before the measuring starts, so that whatever is set up by the first use is not
  // charged to the frames.
  Report(TaskTarget::Score, 3);
  testsupport::AllocationScope scope;
  for (int frame = 0; frame < 100; ++frame) {
    Report(TaskTarget::Score, 3);
    Report(TaskTarget::NoCoinsWithoutScore, 3);
    Engine().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
  }
  EXPECT_EQ(scope.Count(), 0u);
  // 3 from the report before the loop and 100 times 3 from the frames. The right total shows that
  // the frames did real work without allocating.
  EXPECT_EQ(Stored(0), 303);
}

// ---- Reports made inside a report ---------------------------------------------------------------

TEST_F(TasksManagerTest, OneActionCountsTowardsTheSetItStartsAtOnce) {
  // The jump finishes the first set in slot 0; slots 1 and 2 of the same report already hold
  // the next set's jump tasks, which count it, while the next set's slot 0 does not.
  Define(TaskType::Jump, TaskTarget::Jump);
  Define(TaskType::Score, TaskTarget::Score);
  Define(TaskType::JumpTrain, TaskTarget::Jump);
  TasksData::singleuseTasks = {Set(T(TaskType::Jump, 1), T(TaskType::Score, 1), T(TaskType::Score, 1)),
                               Set(T(TaskType::JumpTrain, 5), T(TaskType::JumpTrain, 5), T(TaskType::JumpTrain, 5))};
  TasksData::repeatableTasks = {FillerSet()};
  // Completes slots 1 and 2 first, so that the jump in slot 0 is the one that finishes the set.
  Report(TaskTarget::Score);
  ASSERT_EQ(Engine().currentTaskSet(), 0);
  Report(TaskTarget::Jump);
  ASSERT_EQ(Engine().currentTaskSet(), 1);
  // The report had already passed slot 0 when the new set began there, and it does not go back.
  EXPECT_EQ(Stored(0), 0);
  EXPECT_EQ(Stored(1), 1);
  EXPECT_EQ(Stored(2), 1);
}

TEST_F(TasksManagerTest, AHandlerThatReportsOnIsCountedAndEachSetFinishesOnce) {
  // The banners report the reached set from the set notice; here a task's notice also reports,
  // and that report finishes the set while the jump's own report is still under way.
  Define(TaskType::TaskSet, TaskTarget::ReachTaskSet);
  Define(TaskType::Jump, TaskTarget::Jump);
  Define(TaskType::Roll, TaskTarget::Roll);
  TasksData::singleuseTasks = {Set(T(TaskType::Jump, 1), T(TaskType::Roll, 1), T(TaskType::Roll, 1)),
                               Set(T(TaskType::TaskSet, 1), T(TaskType::Roll, 3), T(TaskType::Roll, 3))};
  TasksData::repeatableTasks = {FillerSet()};
  // The achievement counts the same target as slot 0 of the second set, so one report from the set
  // notice must show up in both.
  SetAchievement(0, T(TaskType::TaskSet, 100));
  TasksManager& engine = Engine();
  int sets = 0;
  engine.onTaskSetComplete.Add([&] {
    ++sets;
    engine.PlayerDidThis(TaskTarget::ReachTaskSet, 1, -1);
  });
  engine.onTaskComplete.Add([&](const std::string& text) {
    // Reports only on the text of the jump. The roll's own notices come through this handler as
    // well, and answering them would start further reports.
    if (text == "Jump once") engine.PlayerDidThis(TaskTarget::Roll, 1, -1);
  });
  // The jump completes slot 0 and its notice reports a roll, which completes slots 1 and 2 and so
  // finishes the set. The set notice then reports the reached set, and only after that does the
  // jump's report go on, now facing the new set.
  Report(TaskTarget::Jump);
  // The jump's report resumes after the set has already been finished inside it, and must not
  // finish it again.
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(engine.currentTaskSet(), 1);
  EXPECT_TRUE(Done(0));     // the reached set, counted from inside the set notice
  EXPECT_EQ(Stored(3), 1);  // and by the achievement
  // The roll had done slots 1 and 2 of the old set before the new one took their place, so it
  // leaves no trace in the new aims of 3.
  EXPECT_EQ(Stored(1), 0);  // the new set's rolls saw no roll
  EXPECT_EQ(Stored(2), 0);
}

// ---- Tables that are empty or short -------------------------------------------------------------

TEST_F(TasksManagerTest, WithoutTaskSetsOnlyTheAchievementsCount) {
  Define(TaskType::Jump, TaskTarget::Jump);
  // Achievement 19 is the last one and sits in slot 22.
  SetAchievement(19, T(TaskType::Jump, 2));
  Report(TaskTarget::Jump);
  Report(TaskTarget::Jump);
  EXPECT_TRUE(Done(22));
  // -1 stands for no set at all, and choosing one cannot change it while both tables are empty.
  EXPECT_EQ(Engine().currentTaskSet(), -1);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Done(slot));
  Engine().currentTaskSet(2);
  EXPECT_EQ(Engine().currentTaskSet(), -1);
  EXPECT_TRUE(Logged("there are no task sets", engine::LogLevel::Info));
}

TEST_F(TasksManagerTest, AShortAchievementRowCountsTheAchievementsItHas) {
  OneActionSets({}, {{TaskType::Roll, TaskTarget::Roll}});
  Define(TaskType::Jump, TaskTarget::Jump);
  // Five achievements fill slots 3 to 7, so slot 7 is the last that can count and slot 8 has
  // nothing in it.
  Achievements::achievementArray.assign(5, T(TaskType::Jump, 1));
  Report(TaskTarget::Jump);
  EXPECT_TRUE(Done(7));
  EXPECT_FALSE(Done(8));
  EXPECT_EQ(Engine().GetTaskInfo(22).task, Task{});
  // The list keeps its full 23 entries, 3 + 20, whatever the length of the row; a slot without an
  // achievement holds an empty task.
  EXPECT_EQ(Engine().GetTaskInfo().size(), 23u);
  // Beginning and ending a run also has to cope with the slots that have no achievement.
  Engine().inRun(true);
  Engine().inRun(false);
  EXPECT_TRUE(Logged("5 of the 20 achievements", engine::LogLevel::Warning));
  EXPECT_TRUE(Profile().hasAchievementFinishedButNotAward());
}

TEST_F(TasksManagerTest, ASavedSetBeyondTheTablesPlaysTheLastSet) {
  // The save is loaded before the tables exist, and names set 7 where there will only be sets 0
  // and 1.
  LoadedWith({{GameDataInfo::Key::CurrentMissionSet, "7"}, {GameDataInfo::Key::CurrentMissionSetProgress, "1,1,1"}});
  OneActionSets({{TaskType::Jump, TaskTarget::Jump}}, {{TaskType::Roll, TaskTarget::Roll}});
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  // The saved 1,1,1 would meet the aims of 1 in set 1, but it was earned in another set and is not
  // carried over.
  EXPECT_FALSE(Done(0));
  EXPECT_TRUE(Logged("the task set 7 does not exist"));
  Report(TaskTarget::Roll);
  // Finishing the last set wraps to the first repeatable one, which here is the same set 1.
  EXPECT_EQ(Engine().currentTaskSet(), 1);
}

TEST_F(TasksManagerTest, WithoutRepeatableSetsTheLastSetIsPlayedAgain) {
  OneActionSets({{TaskType::Jump, TaskTarget::Jump}, {TaskType::Roll, TaskTarget::Roll}}, {});
  Report(TaskTarget::Jump);
  // The listeners are attached after the first set is done, so the list begins with the notices of
  // the second.
  const std::vector<std::string>& notices = Notices();
  Report(TaskTarget::Roll);
  EXPECT_EQ(Engine().currentTaskSet(), 1);
  EXPECT_EQ(notices.back(), "set complete");
  // The set starts over with cleared progress, which is what lets it be finished once more below.
  EXPECT_FALSE(Done(0));
  EXPECT_EQ(*Profile().upgradeAmounts().Find(PropType::sliverChest), 0);  // a storyline set
  EXPECT_TRUE(Logged("no task set follows the set 1"));
  Report(TaskTarget::Roll);
  // Two plays of the set, each with three task notices and one for the set, make 8.
  EXPECT_EQ(notices.size(), 8u);
}

TEST_F(TasksManagerTest, AShortSetCompletesWithTheTasksItHas) {
  Define(TaskType::Jump, TaskTarget::Jump);
  // The set holds two tasks and leaves slot 2 without one.
  TasksData::repeatableTasks = {{T(TaskType::Jump, 1), T(TaskType::Jump, 2)}};
  Report(TaskTarget::Jump);
  // The slot without a task never reads as done, yet it must not hold up the set: after the second
  // jump the two real tasks are enough to finish it and earn the chest.
  EXPECT_FALSE(Done(2));
  const std::vector<std::string>& notices = Notices();
  Report(TaskTarget::Jump);
  EXPECT_EQ(notices, (std::vector<std::string>{"Jump 2", "set complete"}));
  EXPECT_EQ(*Profile().upgradeAmounts().Find(PropType::sliverChest), 1);
}

TEST_F(TasksManagerTest, ACumulativeTotalThatWouldOverflowCompletesAtTheTop) {
  Define(TaskType::Score, TaskTarget::Score);
  OneActionSets({}, {{TaskType::Roll, TaskTarget::Roll}});
  // With the aim at INT_MAX the first report stops one short, and the second would pass the top of
  // the range. The total is held at INT_MAX, which is exactly the aim, so the achievement
  // completes instead of turning negative.
  SetAchievement(0, T(TaskType::Score, INT_MAX));
  Report(TaskTarget::Score, INT_MAX - 1);
  Report(TaskTarget::Score, INT_MAX - 1);
  EXPECT_EQ(Stored(3), INT_MAX);
  EXPECT_TRUE(Done(3));
}

// ---- The run core's door --------------------------------------------------------------------------

TEST_F(TasksManagerTest, TheRunCoresCallsReachTheEngineAndTheProfile) {
  Define(TaskType::Jump, TaskTarget::Jump);
  TasksData::repeatableTasks = {Set(T(TaskType::Jump, 3), T(TaskType::WinRace, 1), T(TaskType::WinRace, 1))};
  // Creating the profile is what connects the ProfileLink calls, so it has to come before the
  // first of them.
  Profile();
  ProfileLink::PlayerDidThis(TaskTarget::Jump, 2, -1);
  EXPECT_EQ(Stored(0), 2);
  ProfileLink::RemoveProgressForThis(TaskTarget::Jump);
  EXPECT_EQ(Stored(0), 0);
  // The task calls above end in the engine's slots; the character price and the helmet are read
  // back from the profile itself.
  ProfileLink::CollectCharacterPrice(Characters::CharacterType::pelsa, 6);
  EXPECT_EQ(Profile().GetCollectedAmount(Characters::CharacterType::pelsa), 6);
  ProfileLink::UnlockHelmet(Helmets::HelmType::rome);
  EXPECT_TRUE(*Profile().helmetUnlockStatus().Find(Helmets::HelmType::rome));
}

TEST_F(TasksManagerTest, AStandInSetBeforeTheProfileStays) {
  int reports = 0;
  // Set before the profile exists. Connecting the profile must fill only the hooks that are still
  // empty, or the test's own counter would be replaced.
  ProfileLink::hooks().PlayerDidThis = [&reports](TaskTarget, int, int) { ++reports; };
  Profile();
  ProfileLink::PlayerDidThis(TaskTarget::Jump, 1, -1);
  EXPECT_EQ(reports, 1);
  // The hook nobody had set was filled in, so a hook set beforehand does not keep the others from
  // being connected.
  EXPECT_TRUE(static_cast<bool>(ProfileLink::hooks().UnlockHelmet));
}

}  // namespace
