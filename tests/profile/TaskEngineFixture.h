// Profile tests: a profile over a temporary folder with task tables built by each test (templates,
// storyline and repeatable sets, the achievement row), and the task engine made over them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "profile/Achievements.h"
#include "profile/TasksData.h"
#include "profile/TasksManager.h"
#include "tests/profile/ProfileFixture.h"

namespace profiletest {

// How a template counts.
enum class Counting { cumulative, singleRun, stayUnder, exact };

class TaskEngineTest : public ProfileTest {
 protected:
  void SetUp() override {
    savedRepeatable_ = TasksData::repeatableTasks;
    savedStoryline_ = TasksData::singleuseTasks;
    savedTemplates_ = TasksData::taskTemplates;
    savedAchievements_ = Achievements::achievementArray;
    TasksData::repeatableTasks.clear();
    TasksData::singleuseTasks.clear();
    TasksData::taskTemplates.clear();
    ProfileTest::SetUp();
    log_.Silence();
    // The achievements wait for an action nobody reports unless a test says otherwise.
    Define(TaskType::WinRace, TaskTarget::WinRace);
    Achievements::achievementArray.assign(Achievements::NUMBER_OF_ACHIEVEMENTS, T(TaskType::WinRace, 1));
  }
  void TearDown() override {
    ProfileTest::TearDown();
    TasksData::repeatableTasks = savedRepeatable_;
    TasksData::singleuseTasks = savedStoryline_;
    TasksData::taskTemplates = savedTemplates_;
    Achievements::achievementArray = savedAchievements_;
  }

  // The completion texts name the kind, so a notice tells which task it was.
  static void Define(TaskType type, TaskTarget target, Counting counting = Counting::cumulative) {
    TaskTemplate rule;
    const std::string name(TaskTypeNames().NameOf(type));
    rule.ultraShortDescription = name + " {0}";
    rule.ultraShortDescriptionSingle = name + " once";
    rule.taskTarget = target;
    rule.singleRun = counting == Counting::singleRun || counting == Counting::stayUnder;
    rule.completeIfLess = counting == Counting::stayUnder;
    rule.completeIfEqual = counting == Counting::exact;
    TasksData::taskTemplates[type] = rule;
  }
  static Task T(TaskType type, std::int32_t aim) {
    Task task;
    task.type = type;
    task.aim = aim;
    return task;
  }
  static TasksData::TaskSet Set(Task a, Task b, Task c) { return {a, b, c}; }
  // A set of tasks nobody can do.
  static TasksData::TaskSet FillerSet() {
    return Set(T(TaskType::WinRace, 1), T(TaskType::WinRace, 1), T(TaskType::WinRace, 1));
  }
  static void SetAchievement(int index, Task task) {
    Achievements::achievementArray[static_cast<std::size_t>(index)] = task;
  }

  TasksManager& Engine() { return TasksManager::Instance(); }
  void Report(TaskTarget target, int amount = 1) { Engine().PlayerDidThis(target, amount, -1); }
  std::int32_t Stored(int slot) { return Profile().GetCurrentTaskProgress(slot); }
  bool Done(int slot) { return Engine().GetTaskInfo(slot).complete; }

  // Records the engine's notices in the order they come.
  std::vector<std::string>& Notices() {
    if (!listening_) {
      listening_ = true;
      Engine().onTaskComplete.Add([this](const std::string& text) { notices_.push_back(text); });
      Engine().onTaskSetComplete.Add([this] { notices_.push_back("set complete"); });
    }
    return notices_;
  }

  bool Logged(std::string_view text, engine::LogLevel level = engine::LogLevel::Error) const {
    return log_.Contains(text, level);
  }

  engine::LogCapture log_;

 private:
  std::vector<TasksData::TaskSet> savedRepeatable_;
  std::vector<TasksData::TaskSet> savedStoryline_;
  std::map<TaskType, TaskTemplate> savedTemplates_;
  std::vector<Task> savedAchievements_;
  std::vector<std::string> notices_;
  bool listening_ = false;
};

}  // namespace profiletest
