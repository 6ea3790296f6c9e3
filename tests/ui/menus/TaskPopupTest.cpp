// Menu tests: the task popup of the real game, opened by both of its names over the main menu:
// the three lines of the current set, the set's progress and reward, and its cache.
#include <gtest/gtest.h>

#include <string>

#include "engine/Format.h"
#include "profile/GameDataInfo.h"
#include "profile/TasksManager.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/menus/TaskPopup.h"

namespace testsupport {
namespace {

// Opens the task popup over the main menu and compares its labels, check boxes, slider and reward
// with what the tasks manager and the profile hold. Open queues the popup and steps a frame before
// handing it out, and Close takes it down again, so a test can change the profile between two
// showings. Expected lines are rebuilt from the same task templates by OpenText and DoneText
// instead of being written out, so most tests hold for whichever set is current. Two tests go
// below that level and hand the popup a multiplier or task records of their own.
class TaskPopupTest : public RaceGameTest {
 protected:
  TaskPopup* Open(const char* name = "Task_Popup") {
    screens->QueuePopup(name);
    Step();
    // Not an ASSERT, since those need a function returning void. The result can therefore be null,
    // and callers check it before use.
    EXPECT_EQ(screens->GetCurrentPopupName(), name);
    return Screen<TaskPopup>(name);
  }
  void Close() {
    screens->ClosePopup(nullptr);
    Step();
  }
  // Returns a copy, so a TaskInfo taken earlier keeps its old progress and has to be read again
  // after a change.
  static TaskInfo Task(int slot) { return TasksManager::Instance().GetTaskInfo(slot); }
  static std::string OpenText(const TaskInfo& info, int left) {
    const TaskTemplate& t = info.taskTemplate;
    // Placeholder {0} takes the aim and {1} what is left. An aim of exactly 1 picks the single
    // form, so "1 coins" is not shown.
    return engine::Format(info.task.aim == 1 ? t.descriptionSingle : t.description, info.task.aim, left);
  }
  static std::string DoneText(const TaskInfo& info) {
    const TaskTemplate& t = info.taskTemplate;
    // A finished task has nothing left to count, so only the aim is passed.
    return engine::Format(info.task.aim == 1 ? t.ultraShortDescriptionSingle : t.ultraShortDescription, info.task.aim);
  }
};

// A plain TEST, because ProgressText is static and needs neither a popup nor a scene.
TEST(TaskPopupText, TheSetsShareDoneReadsAsAWholePercentFollowedByDone) {
  struct Case {
    int done;
    const char* text;
  };
  // The share is rounded, not cut: 2 of 3 is 66.67 and reads 67, while 1 of 3 is 33.33 and reads
  // 33.
  for (const Case& c : {Case{0, "0 %   DONE"}, Case{1, "33 %   DONE"}, Case{2, "67 %   DONE"}, Case{3, "100 %   DONE"}})
    EXPECT_EQ(TaskPopup::ProgressText(c.done), c.text) << c.done;
}

TEST_F(TaskPopupTest, AFreshSetShowsItsThreeOpenTasksAndTheNextMultiplier) {
  TaskPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  engine::ui::Label* labels[] = {popup->Label1.get(), popup->Label2.get(), popup->Label3.get()};
  engine::ui::Label* numbers[] = {popup->Number1.get(), popup->Number2.get(), popup->Number3.get()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(labels[i] && numbers[i]);
    const TaskInfo info = Task(i);
    ASSERT_FALSE(info.complete);
    // Outside a run the one-of-each task shows the full 4 kinds, whatever its progress; the others
    // show aim minus progress.
    const int left = info.task.type == TaskType::OneOfEachPowerup ? 4 : info.task.aim - info.progress;
    EXPECT_EQ(labels[i]->text(), OpenText(info, left));
    EXPECT_FALSE(labels[i]->text().empty());
    // Slots count from 0 but the printed numbers from 1.
    EXPECT_EQ(numbers[i]->text(), std::to_string(i + 1));
    EXPECT_FLOAT_EQ(labels[i]->alpha(), 1.0f);
  }
  EXPECT_EQ(popup->popupMainTitleLabel->text(), "Tasks");
  EXPECT_EQ(popup->rewardLabel->text(), "REWARD");
  EXPECT_FLOAT_EQ(popup->progressSlider->value(), 0.0f);
  EXPECT_EQ(popup->progressLabel->text(), "0 %   DONE");
  EXPECT_EQ(popup->SetLabel->text(), "TASK SET Number " + std::to_string(GameDataInfo::Instance().taskCompletedSum()));
  const int multiplier = GameDataInfo::Instance().rawMultiplier();
  EXPECT_EQ(popup->RewardExplanationLine1->text(), "Score");
  EXPECT_EQ(popup->RewardExplanationLine2->text(), "Multiplier");
  // The goal is the multiplier the player would have after finishing this set, hence one above the
  // current one.
  EXPECT_EQ(popup->GoalLabel->text(), "x" + std::to_string(multiplier + 1));
  EXPECT_EQ(popup->goalLabelLine2->text(), "Score");
  EXPECT_FALSE(popup->goalSprite->enabled());
  ASSERT_TRUE(Press("Task_Popup", "Panel/Close"));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Top(), "FrontUI");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TaskPopupTest, OtherScreensSpellingOpensTheSamePopupAndCountsForTheInterstitial) {
  // The two names differ only in the case of one letter, and this spelling has to be recognised as
  // well.
  EXPECT_TRUE(UIScreenController::CountsForInterstitial("Task_popup"));
  TaskPopup* popup = Open("Task_popup");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Label1);
  EXPECT_EQ(popup->Label1->text(), OpenText(Task(0), Task(0).task.type == TaskType::OneOfEachPowerup
                                                         ? 4
                                                         : Task(0).task.aim - Task(0).progress));
  ASSERT_TRUE(Press("Task_popup", "Panel/Close"));
  EXPECT_TRUE(screens->IsPopupQueueEmpty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TaskPopupTest, ASetWithAllThreeDoneShowsTheirShortTextsDimmedAndTicked) {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Done before Open, because the popup fills its lines when it is shown. Progress equal to the
  // aim is what makes a task count as complete.
  for (int i = 0; i < 3; ++i) profile.SetCurrentTaskProgress(i, Task(i).task.aim);
  TaskPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  engine::ui::Label* labels[] = {popup->Label1.get(), popup->Label2.get(), popup->Label3.get()};
  engine::ui::Label* numbers[] = {popup->Number1.get(), popup->Number2.get(), popup->Number3.get()};
  engine::ui::Toggle* boxes[] = {popup->CheckBox1.get(), popup->CheckBox2.get(), popup->CheckBox3.get()};
  Step(2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(labels[i] && numbers[i] && boxes[i]);
    ASSERT_TRUE(Task(i).complete);
    EXPECT_EQ(labels[i]->text(), DoneText(Task(i)));
    // A finished line gives up its number, and the ticked box beside it carries the mark instead.
    EXPECT_TRUE(numbers[i]->text().empty());
    EXPECT_FLOAT_EQ(labels[i]->alpha(), 0.5f);
    EXPECT_TRUE(boxes[i]->value());
  }
  EXPECT_FLOAT_EQ(popup->progressSlider->value(), 1.0f);
  EXPECT_EQ(popup->progressLabel->text(), "100 %   DONE");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TaskPopupTest, AtTheHighestMultiplierTheSetRewardIsTheSuperChest) {
  TaskPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  struct Case {
    int multiplier;
    const char *line1, *line2, *goal, *goal2;
    bool chest;
  };
  // 29 still leads to x30, the highest multiplier; at 30 there is nothing above it, so the chest
  // replaces the goal texts. The 6 comes after 30 on purpose of order: the chest sprite must be
  // switched off again and the texts restored.
  for (const Case& c : {Case{1, "Score", "Multiplier", "x2", "Score", false},
                        Case{29, "Score", "Multiplier", "x30", "Score", false},
                        Case{30, "Super", "Chest", "", "", true},
                        Case{6, "Score", "Multiplier", "x7", "Score", false}}) {
    SCOPED_TRACE(c.multiplier);
    popup->FillSetReward(c.multiplier);
    EXPECT_EQ(popup->RewardExplanationLine1->text(), c.line1);
    EXPECT_EQ(popup->RewardExplanationLine2->text(), c.line2);
    EXPECT_EQ(popup->GoalLabel->text(), c.goal);
    EXPECT_EQ(popup->goalLabelLine2->text(), c.goal2);
    EXPECT_EQ(popup->goalSprite->enabled(), c.chest);
  }
  Close();
  // A later set, shown from the profile: its next multiplier.
  GameDataInfo::Instance().InitCurrentTaskSet(5, 3, true);
  popup = Open();
  // Set 5 comes with a raw multiplier of 6, so the goal reads "x7".
  EXPECT_EQ(popup->GoalLabel->text(), "x" + std::to_string(GameDataInfo::Instance().rawMultiplier() + 1));
  EXPECT_EQ(GameDataInfo::Instance().rawMultiplier(), 6);
  EXPECT_EQ(popup->RewardExplanationLine1->text(), "Score");
}

TEST_F(TaskPopupTest, ShowingItAgainWithNothingChangedLeavesItAsItWas) {
  TaskPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The count of fills is the measure here: the first showing brings it to 1.
  const int filled = popup->refreshCount();
  EXPECT_EQ(filled, 1);
  // A marker the popup would overwrite if it filled its lines again, so finding it after the
  // second Open proves that the fill was skipped.
  popup->Label1->setText("left alone");
  Close();
  Open();
  EXPECT_EQ(popup->refreshCount(), filled);
  EXPECT_EQ(popup->Label1->text(), "left alone");
  Close();
  // Finishing one task changes what the popup shows, so the next showing must fill exactly once
  // more, from 1 to 2.
  GameDataInfo::Instance().SetCurrentTaskProgress(0, Task(0).task.aim);
  Open();
  EXPECT_EQ(popup->refreshCount(), filled + 1);
  EXPECT_EQ(popup->Label1->text(), DoneText(Task(0)));
}

TEST_F(TaskPopupTest, ASingleRunTaskDuringARunShowsWhatIsLeftOfThisRun) {
  TasksManager& tasks = TasksManager::Instance();
  int slot = -1;
  // Looks for a task that fits and stops both loops at the first one, which leaves its set
  // selected. An aim above 2 keeps the task open after two steps, and the excluded kinds count
  // what is left in another way.
  for (int set = 0; set < tasks.taskSetCount() && slot < 0; ++set) {
    tasks.currentTaskSet(set);
    for (int i = 0; i < 3 && slot < 0; ++i) {
      const TaskInfo info = Task(i);
      if (info.taskTemplate.singleRun && !info.taskTemplate.completeIfLess && info.task.aim > 2 &&
          info.task.type != TaskType::OneOfEachPowerup)
        slot = i;
    }
  }
  ASSERT_GE(slot, 0) << "no set holds a single-run task";
  // Taken before the run, so it holds the saved progress to compare with.
  const TaskInfo before = Task(slot);
  tasks.inRun(true);
  tasks.PlayerDidThis(before.taskTemplate.taskTarget, 2);
  // The two steps belong to the run and are not yet in the saved progress, so the popup cannot get
  // the right number from the profile alone.
  ASSERT_EQ(GameDataInfo::Instance().GetCurrentTaskProgress(slot), before.progress);
  TaskPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  engine::ui::Label* labels[] = {popup->Label1.get(), popup->Label2.get(), popup->Label3.get()};
  // With an aim of 5, for example, the line would say 3 are left.
  EXPECT_EQ(labels[slot]->text(), OpenText(before, before.task.aim - 2));
  // The manager is reached through a shared instance, so the run flag is put back.
  tasks.inRun(false);
}

// Lines made from records of the popup's own: aim 1 reads the "Single" texts, the one-of-each
// task counts the power-up kinds outside a run as 4, and a table text with a broken placeholder
// is shown as written.
TEST_F(TaskPopupTest, ALineReadsTheSingleFormsTheOneOfEachCountAndKeepsBrokenPlaceholders) {
  TaskPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The four texts differ from each other, so the line shown tells which of them was picked.
  auto record = [](TaskType type, int aim, int progress, bool complete) {
    TaskInfo info;
    info.task.type = type;
    info.task.aim = aim;
    info.progress = progress;
    info.complete = complete;
    info.taskTemplate.description = "Collect {0} coins, {1} to go";
    info.taskTemplate.descriptionSingle = "Collect a coin";
    info.taskTemplate.ultraShortDescription = "Collected {0} coins";
    info.taskTemplate.ultraShortDescriptionSingle = "Collected a coin";
    return info;
  };
  TaskInfo broken = record(TaskType::EarnCoin, 30, 10, false);
  // Only {0} can be filled. {7} has no argument and {x is not closed, so both must stay in the
  // text as they are.
  broken.taskTemplate.description = "Run {0} m {7} {x";
  TaskInfo brokenDone = record(TaskType::EarnCoin, 30, 30, true);
  brokenDone.taskTemplate.ultraShortDescription = "Ran {0} m {";
  // Five records where the popup has three lines: LabelAndNumberUpdate takes the labels as
  // arguments, so one pair of labels serves for every record.
  popup->_currentTasks = {record(TaskType::EarnCoin, 1, 0, false), record(TaskType::EarnCoin, 1, 1, true),
                          record(TaskType::OneOfEachPowerup, 4, 1, false), broken, brokenDone};
  engine::ui::Label& label = *popup->Label1;
  engine::ui::Label& number = *popup->Number1;
  struct Case {
    int index;
    std::string text, number;
  };
  // An open task shows its index plus 1, so index 3 gives "4", and a finished one shows no number.
  // Index 2 has progress 1 of 4 and still reads 4 to go.
  for (const Case& c : {Case{0, "Collect a coin", "1"}, Case{1, "Collected a coin", ""},
                        Case{2, "Collect 4 coins, 4 to go", "3"}, Case{3, "Run 30 m {7} {x", "4"},
                        Case{4, "Ran 30 m {", ""}}) {
    SCOPED_TRACE(c.index);
    popup->LabelAndNumberUpdate(c.index, &label, &number);
    EXPECT_EQ(label.text(), c.text);
    EXPECT_EQ(number.text(), c.number);
  }
  EXPECT_EQ(TaskPopup::oneOfEach(), 4);
}

}  // namespace
}  // namespace testsupport
