// Profile, tables and progression: the task engine's counting, completion and set progression,
// and the start and end of a run's counts.
#include "profile/TasksManager.h"

#include <algorithm>
#include <cmath>

#include "core/Character.h"
#include "core/GameStats.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "profile/PropType.h"
#include "profile/Saturating.h"
#include "ui/framework/UIScreenController.h"

std::unique_ptr<TasksManager> TasksManager::_instance;

namespace {
constexpr std::string_view kPauseScreen = "PauseUI";

// How far a slot has come; a slot without a positive aim has no way to go.
float Fraction(std::int32_t progress, std::int32_t aim) {
  return aim > 0 ? static_cast<float>(progress) / static_cast<float>(aim) : 0.0f;
}
}  // namespace

TasksManager& TasksManager::Instance() {
  if (_instance) return *_instance;
  _instance.reset(new TasksManager(GameDataInfo::Instance()));
  engine::Runtime::Current().AddResetHook([] { _instance.reset(); });
  // Only now, with the engine reachable: starting the first set raises the profile's events.
  _instance->EnsureSlotsLoaded();
  return *_instance;
}

TasksManager::TasksManager(GameDataInfo& profile) : playerinfo(profile) {
  // The slots take each new set's texts mid-run, and a completion writes its notice: room for
  // them now, so a task's or a set's end allocates nothing.
  constexpr std::size_t kTextRoom = 96;
  for (Task& slot : _combinedArray) slot.icon.reserve(kTextRoom);
  _completeText.reserve(kTextRoom);
  for (TaskTemplate& slot : _templates)
    for (std::string* text : {&slot.description, &slot.descriptionSingle, &slot.ultraShortDescription,
                              &slot.ultraShortDescriptionSingle})
      text->reserve(kTextRoom);
  _tasks = TasksData::singleuseTasks;
  _tasks.insert(_tasks.end(), TasksData::repeatableTasks.begin(), TasksData::repeatableTasks.end());
  _repeatableCount = static_cast<int>(TasksData::repeatableTasks.size());
  // The table loaders have said what is missing; these say what the engine makes of it. A game
  // without any task tables (a tool, a track test) is told so quietly.
  if (_tasks.empty()) engine::Log::Info("TasksManager: there are no task sets; only the achievements count");
  if (_repeatableCount == 0 && !_tasks.empty())
    engine::Log::Warning("TasksManager: there is no repeatable task set; the last set is played again and again");
}

void TasksManager::LogError(std::string_view msg, const engine::SceneObject* context) {
  engine::Log::Error(msg, context);
}

int TasksManager::TaskCountOfSet(int taskSet) const {
  if (taskSet < 0 || taskSet >= taskSetCount()) return 0;
  return static_cast<int>(_tasks[static_cast<std::size_t>(taskSet)].size());
}

void TasksManager::EnsureSlotsLoaded() {
  if (!_achievementsFilled) FillAchievementSlots();
  if (!_taskSlotsFilled || playerinfo.currentTaskSet() != _currentTaskSetLoaded) FillTaskSlots();
}

void TasksManager::FillTaskSlots() {
  const int count = taskSetCount();
  int taskSet = playerinfo.currentTaskSet();
  // A set the tables do not have (a damaged save, or fewer sets than before) gives way to the
  // nearest one there is, so the slots never read beyond the tables.
  if (count > 0 && (taskSet < 0 || taskSet >= count)) {
    const int nearest = taskSet < 0 ? 0 : count - 1;
    if (taskSet != -1) {
      LogError("TasksManager: the task set " + engine::ToText(taskSet) + " does not exist; playing set " +
               engine::ToText(nearest));
    }
    playerinfo.InitCurrentTaskSet(nearest, TaskCountOfSet(nearest), true);
    ++_setsStarted;
    taskSet = playerinfo.currentTaskSet();
  }
  const TasksData::TaskSet* set =
      taskSet >= 0 && taskSet < count ? &_tasks[static_cast<std::size_t>(taskSet)] : nullptr;
  _tasksInSet = set ? std::min(static_cast<int>(set->size()), TASK_SLOTS) : 0;
  for (int k = 0; k < TASK_SLOTS; ++k) FillSlot(k, k < _tasksInSet ? &(*set)[static_cast<std::size_t>(k)] : nullptr);
  _currentTaskSetLoaded = taskSet;
  _currentTaskTemplateSetLoaded = taskSet;
  _taskSlotsFilled = true;
}

void TasksManager::FillAchievementSlots() {
  _achievementsFilled = true;
  const int present = std::min(static_cast<int>(Achievements::achievementArray.size()),
                               static_cast<int>(Achievements::NUMBER_OF_ACHIEVEMENTS));
  if (present < Achievements::NUMBER_OF_ACHIEVEMENTS) {
    engine::Log::Write(present == 0 ? engine::LogLevel::Info : engine::LogLevel::Warning,
                       "TasksManager: " + engine::ToText(present) + " of the " +
                           engine::ToText(Achievements::NUMBER_OF_ACHIEVEMENTS) +
                           " achievements are there; only those count");
  }
  for (int i = 0; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i) {
    FillSlot(TASK_SLOTS + i, i < present ? &Achievements::achievementArray[static_cast<std::size_t>(i)] : nullptr);
  }
}

void TasksManager::FillSlot(int slot, const Task* task) {
  const auto index = static_cast<std::size_t>(slot);
  // Copied, never moved in: the slots' texts keep their room from set to set.
  static const Task kNoTask{};
  static const TaskTemplate kNoTemplate{};
  _combinedArray[index] = task ? *task : kNoTask;
  _rules[index] = SlotRule{};
  _templates[index] = kNoTemplate;
  if (!task) return;
  _rules[index].present = true;
  const auto found = TasksData::taskTemplates.find(task->type);
  if (found == TasksData::taskTemplates.end()) {
    LogError("currentTemplates == null");
    return;
  }
  const TaskTemplate& rule = found->second;
  _templates[index] = rule;
  _rules[index] = {true, true, rule.taskTarget, rule.singleRun, rule.completeIfLess, rule.completeIfEqual, task->aim};
}

const std::array<Task, TasksManager::SLOT_COUNT>& TasksManager::combinedArray() {
  EnsureSlotsLoaded();
  return _combinedArray;
}

const std::array<TaskTemplate, TasksManager::SLOT_COUNT>& TasksManager::templates() {
  EnsureSlotsLoaded();
  return _templates;
}

void TasksManager::PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore) {
  for (int s = 0; s < SLOT_COUNT; ++s) {
    // A completion earlier in this report may have started the next set: the remaining task
    // slots count for it at once.
    EnsureSlotsLoaded();
    const SlotRule rule = _rules[static_cast<std::size_t>(s)];
    if (s == taskToIgnore || !rule.counted || rule.target != myTask) continue;
    if (rule.singleRun && !inRun()) continue;
    const std::int32_t stored = playerinfo.GetCurrentTaskProgress(s);
    if (stored == rule.aim) continue;
    const std::int32_t before = rule.singleRun ? RunCount(s) : stored;
    const std::int32_t after = SaturatingAdd(before, magnitude);

    if (rule.completeIfLess) {
      if (rule.singleRun) (*_currentRunProgress)[static_cast<std::size_t>(s)] = after;
      if (before <= rule.aim) continue;
      if (after <= rule.aim) {
        CompleteSlot(s, rule.aim);
      } else if (!rule.singleRun) {
        playerinfo.SetCurrentTaskProgress(s, after);
        Complete(s, Fraction(after, rule.aim), false);
      }
    } else if (rule.completeIfEqual) {
      // The running total is not kept: an exact slot judges each report on its own.
      const std::int32_t judged = myTask == TaskTarget::GetExactlyAmountOfCoins ? magnitude : after;
      if (judged == rule.aim) CompleteSlot(s, rule.aim);
    } else {
      if (rule.singleRun) (*_currentRunProgress)[static_cast<std::size_t>(s)] = after;
      if (before >= rule.aim) continue;
      if (after >= rule.aim) {
        CompleteSlot(s, rule.aim);
      } else if (!rule.singleRun) {
        playerinfo.SetCurrentTaskProgress(s, after);
        Complete(s, Fraction(after, rule.aim), false);
      }
    }
  }
}

void TasksManager::CompleteSlot(int slot, std::int32_t aim) {
  playerinfo.SetCurrentTaskProgress(slot, aim);
  Complete(slot, 1.0f, false);
}

void TasksManager::RemoveProgressForThis(TaskTarget myTask) {
  EnsureSlotsLoaded();
  for (int s = 0; s < SLOT_COUNT; ++s) {
    const SlotRule rule = _rules[static_cast<std::size_t>(s)];
    if (rule.counted && rule.target == myTask) ResetProgressForTaskIndex(s);
  }
}

void TasksManager::ResetProgressForTaskIndex(int slot) {
  if (slot < 0 || slot >= SLOT_COUNT) {
    LogError("TasksManager: no task slot " + engine::ToText(slot));
    return;
  }
  EnsureSlotsLoaded();
  const SlotRule rule = _rules[static_cast<std::size_t>(slot)];
  if (!rule.counted) return;
  const std::int32_t stored = playerinfo.GetCurrentTaskProgress(slot);
  if (stored == rule.aim) return;
  // Resets come with every coin, roll and jump: the profile is only touched when it changes.
  if (stored != 0) playerinfo.SetCurrentTaskProgress(slot, 0);
  if (_currentRunProgress) (*_currentRunProgress)[static_cast<std::size_t>(slot)] = 0;
}

bool TasksManager::IsTaskTargetActive(TaskTarget target) {
  EnsureSlotsLoaded();
  for (int s = 0; s < SLOT_COUNT; ++s) {
    const SlotRule& rule = _rules[static_cast<std::size_t>(s)];
    if (rule.counted && rule.target == target) return playerinfo.GetCurrentTaskProgress(s) < rule.aim;
  }
  return false;
}

std::vector<TaskInfo> TasksManager::GetTaskInfo() {
  std::vector<TaskInfo> all;
  all.reserve(SLOT_COUNT);
  for (int s = 0; s < SLOT_COUNT; ++s) all.push_back(GetTaskInfo(s));
  return all;
}

TaskInfo TasksManager::GetTaskInfo(int slot) {
  if (slot < 0 || slot >= SLOT_COUNT) {
    LogError("TasksManager: no task slot " + engine::ToText(slot));
    return {};
  }
  EnsureSlotsLoaded();
  const auto index = static_cast<std::size_t>(slot);
  TaskInfo info{_combinedArray[index], _templates[index], playerinfo.GetCurrentTaskProgress(slot), false};
  // An empty slot (a short set or achievements table) is never complete.
  const SlotRule& rule = _rules[index];
  info.complete = rule.present && info.progress == info.task.aim;
  if (!info.complete && rule.singleRun && inRun()) info.progress = RunCount(slot);
  return info;
}

void TasksManager::SkipTask(int slot) {
  EnsureSlotsLoaded();
  if (slot < 0 || slot >= _tasksInSet) {
    LogError("TasksManager: no task in slot " + engine::ToText(slot) + " to skip");
    return;
  }
  CompleteSlot(slot, _combinedArray[static_cast<std::size_t>(slot)].aim);
}

void TasksManager::Complete(int slot, float completedFactor, bool sendEvenIfInRun) {
  if (slot >= TASK_SLOTS) {
    if (slot - TASK_SLOTS >= Achievements::NUMBER_OF_ACHIEVEMENTS && !(inRun() && !sendEvenIfInRun))
      LogError("Tasks.Complete: achievement index is out of bounds");
    return;
  }
  if (slot < 0 || completedFactor != 1.0f) return;
  EnsureSlotsLoaded();
  if (slot >= _tasksInSet) return;
  const TaskTemplate& shown = _templates[static_cast<std::size_t>(slot)];
  const std::int32_t aim = _combinedArray[static_cast<std::size_t>(slot)].aim;
  // Written into the notice's own room: a task completes mid-run.
  engine::FormatInto(_completeText, aim == 1 ? shown.ultraShortDescriptionSingle : shown.ultraShortDescription, aim);
  onTaskComplete.Raise(_completeText);
  // A handler may have reported on and finished the set already; this looks at whatever set
  // is current now.
  EnsureSlotsLoaded();
  for (int k = 0; k < _tasksInSet; ++k) {
    if (playerinfo.GetCurrentTaskProgress(k) != _combinedArray[static_cast<std::size_t>(k)].aim) return;
  }
  FinishSet();
}

void TasksManager::FinishSet() {
  const int current = playerinfo.currentTaskSet();
  if (_currentRunProgress) std::fill_n(_currentRunProgress->begin(), TASK_SLOTS, 0);
  if (current >= taskSetStoryCount()) {
    playerinfo.IncreaseUpgradeAmount(PropType::sliverChest, 1);
    CountChestPickup();
  }
  const int count = taskSetCount();
  int next = current + 1;
  if (current >= count - 1) next = current - _repeatableCount + 1;
  playerinfo.taskCompletedSum(SaturatingAdd(playerinfo.taskCompletedSum(), 1));
  if (next < 0 || next >= count) {
    LogError("TasksManager: no task set follows the set " + engine::ToText(current) + "; playing it again");
    next = current;
  }
  ++_setsStarted;
  if (next == current) {
    // The one repeatable set follows itself (or no repeatable set exists): the same tasks
    // start again.
    for (int k = 0; k < _tasksInSet; ++k) playerinfo.SetCurrentTaskProgress(k, 0);
  } else {
    playerinfo.InitCurrentTaskSet(next, TaskCountOfSet(next), true);
  }
  onTaskSetComplete.Raise();
}

// A chest paid for a set counts as a chest picked up; the run statistics report it.
void TasksManager::CountChestPickup() {
  GameStats& stats = GameStats::Instance();
  stats.chestPickups = SaturatingAdd(stats.chestPickups, 1);
}

void TasksManager::CheckAllCompleteAndIncrement() {
  EnsureSlotsLoaded();
  for (int s = TASK_SLOTS; s < SLOT_COUNT; ++s) {
    const SlotRule rule = _rules[static_cast<std::size_t>(s)];
    if (!rule.counted || playerinfo.GetCurrentTaskProgress(s) == rule.aim) continue;
    // The other achievements are complete by their stored progress already, or not yet.
    if (rule.singleRun && rule.completeIfLess && inRun() && RunCount(s) < rule.aim) {
      playerinfo.SetCurrentTaskProgress(s, rule.aim);
      Complete(s, 1.0f, true);
    }
  }
}

void TasksManager::OnChangeIsCharacterOnGround(const engine::Transform& runner) {
  if (runner.localPosition().y < 1.0f) RemoveProgressForThis(TaskTarget::EarnCoinWithoutTouchingGround);
}

void TasksManager::inRun(bool value) {
  // The end of a run reports on; a handler that starts or ends a run meanwhile is too late.
  if (_endingRun) {
    engine::Log::Warning("TasksManager: the run is ending; the run state stays as it is");
    return;
  }
  if (value) {
    _currentRunProgress.emplace();
    _currentRunProgress->fill(0);
    return;
  }
  if (!_currentRunProgress) return;
  _endingRun = true;
  if (!IsPauseScreenOnTop()) CompleteStayUnderSlots();
  PlayerDidThis(TaskTarget::StayInOneLane, SecondsInSameLane(), -1);
  RemoveProgressForThis(TaskTarget::StayInOneLane);
  CheckAllCompleteAndIncrement();
  _currentRunProgress.reset();
  _endingRun = false;
}

void TasksManager::CompleteStayUnderSlots() {
  EnsureSlotsLoaded();
  const std::uint32_t setsStarted = _setsStarted;
  const int playedSet = _currentTaskSetLoaded;
  for (int s = 0; s < SLOT_COUNT; ++s) {
    EnsureSlotsLoaded();
    // The tasks of a set that this very pass started were never played.
    if (s < TASK_SLOTS && (_setsStarted != setsStarted || _currentTaskSetLoaded != playedSet)) continue;
    const SlotRule rule = _rules[static_cast<std::size_t>(s)];
    if (!rule.counted || !rule.singleRun || !rule.completeIfLess) continue;
    if (RunCount(s) >= rule.aim) continue;
    // Complete since an earlier run: its notice was given then.
    if (playerinfo.GetCurrentTaskProgress(s) == rule.aim) continue;
    CompleteSlot(s, rule.aim);
  }
}

void TasksManager::currentTaskSet(int value) {
  if (value == playerinfo.currentTaskSet()) return;
  const int count = taskSetCount();
  if (count == 0) {
    LogError("TasksManager: there are no task sets to choose from");
    return;
  }
  const int taskSet = std::clamp(value, 0, count - 1);
  if (taskSet != playerinfo.currentTaskSet()) ++_setsStarted;
  playerinfo.InitCurrentTaskSet(taskSet, TaskCountOfSet(taskSet), true);
}

bool TasksManager::IsPauseScreenOnTop() {
  return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == kPauseScreen;
}

int TasksManager::SecondsInSameLane() {
  const Character* runner = Character::Instance();
  if (!runner) return 0;
  return std::max(0, static_cast<int>(std::trunc(engine::Time::time() - runner->sameLaneTimeStamp)));
}
