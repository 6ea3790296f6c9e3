// Profile, tables and progression: the task engine: the three tasks of the current set and the
// twenty achievements, advanced by the player's actions as every subsystem reports them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Transform.h"
#include "profile/Achievements.h"
#include "profile/GameDataInfo.h"
#include "profile/Task.h"
#include "profile/TaskTarget.h"
#include "profile/TaskTemplate.h"
#include "profile/TasksData.h"

// One slot as the task screens show it.
struct TaskInfo {
  Task task;
  TaskTemplate taskTemplate;
  std::int32_t progress = 0;
  bool complete = false;
};

// Slots 0 to 2 hold the tasks of the current set, slots 3 to 22 the achievements. Stored progress
// lives in the profile; a single-run slot counts in the engine while a run is on and stores its
// aim once it completes. A set whose tasks are all complete gives way to the next set: the
// storyline sets once each, then the repeatable sets over and over.
class TasksManager {
 public:
  using TaskSetCompleteHandler = engine::Event<>;
  using TaskCompleteHandler = engine::Event<const std::string&>;

  static constexpr int TASK_SLOTS = GameDataInfo::TaskSlotCount;
  static constexpr int SLOT_COUNT = TASK_SLOTS + Achievements::NUMBER_OF_ACHIEVEMENTS;

  // The engine, made on first use over the profile; it starts the first set when none is chosen.
  static TasksManager& Instance();

  // A player action; every slot that counts `myTask` advances, except `taskToIgnore`.
  void PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore = -1);
  // Every slot that counts `myTask` and is not complete starts again from 0.
  void RemoveProgressForThis(TaskTarget myTask);
  void ResetProgressForTaskIndex(int slot);
  // The first slot that counts `target` is still open.
  bool IsTaskTargetActive(TaskTarget target);
  std::vector<TaskInfo> GetTaskInfo();
  TaskInfo GetTaskInfo(int slot);
  void SkipTask(int slot);
  // A task slot's completion notice, and the next set when the current one is done; an
  // achievement completes by its stored progress alone.
  void Complete(int slot, float completedFactor, bool sendEvenIfInRun);
  // The achievements' side of a run's end.
  void CheckAllCompleteAndIncrement();
  // A landing: coins taken in the air count again from 0.
  void OnChangeIsCharacterOnGround(const engine::Transform& runner);

  bool inRun() const { return _currentRunProgress.has_value(); }
  // True starts counting a run from 0; false ends the run: the stay-under slots complete (not
  // when the run is left from the pause screen), the time in the last lane is reported and the
  // run counts go.
  void inRun(bool value);
  int currentTaskSet() const { return playerinfo.currentTaskSet(); }
  // A different set, clamped to the sets there are, starts with fresh progress.
  void currentTaskSet(int value);
  int taskSetStoryCount() const { return taskSetCount() - _repeatableCount; }
  int taskSetCount() const { return static_cast<int>(_tasks.size()); }
  const std::array<Task, SLOT_COUNT>& combinedArray();
  const std::array<TaskTemplate, SLOT_COUNT>& templates();
  const std::vector<TasksData::TaskSet>& tasks() const { return _tasks; }

  static void LogError(std::string_view msg, const engine::SceneObject* context = nullptr);

  TaskSetCompleteHandler onTaskSetComplete;
  TaskCompleteHandler onTaskComplete;

 private:
  // What a report reads of a slot, copied out of the slot arrays: a completion inside a report
  // can refill them, so no reference into them is held across one.
  struct SlotRule {
    bool present = false;  // the slot holds a task (a short table leaves slots empty)
    bool counted = false;  // ... and its kind has a template
    TaskTarget target = TaskTarget::None;
    bool singleRun = false;
    bool completeIfLess = false;
    bool completeIfEqual = false;
    std::int32_t aim = 0;
  };

  explicit TasksManager(GameDataInfo& profile);
  // Refills the task slots when the profile's set changed, and fills the achievements once.
  void EnsureSlotsLoaded();
  void FillTaskSlots();
  void FillAchievementSlots();
  void FillSlot(int slot, const Task* task);
  int TaskCountOfSet(int taskSet) const;
  std::int32_t RunCount(int slot) const { return _currentRunProgress ? (*_currentRunProgress)[slot] : 0; }
  // Stored progress = aim, then the completion.
  void CompleteSlot(int slot, std::int32_t aim);
  void FinishSet();
  void CountChestPickup();
  void CompleteStayUnderSlots();
  static bool IsPauseScreenOnTop();
  static int SecondsInSameLane();

  std::array<Task, SLOT_COUNT> _combinedArray{};
  // The last completed task's notice; its room is kept from one completion to the next.
  std::string _completeText;
  int _currentTaskSetLoaded = -1;
  int _currentTaskTemplateSetLoaded = -1;
  std::optional<std::array<std::int32_t, SLOT_COUNT>> _currentRunProgress;
  std::vector<TasksData::TaskSet> _tasks;
  std::array<TaskTemplate, SLOT_COUNT> _templates{};
  GameDataInfo& playerinfo;

  std::array<SlotRule, SLOT_COUNT> _rules{};
  int _repeatableCount = 0;
  int _tasksInSet = 0;  // task slots the current set fills (a short set fills fewer than three)
  bool _taskSlotsFilled = false;
  bool _achievementsFilled = false;
  // Counts set starts, so a run's end can tell the set it played from one it just started.
  std::uint32_t _setsStarted = 0;
  bool _endingRun = false;

  static std::unique_ptr<TasksManager> _instance;
};
