// Profile, tables and progression: the task and achievement progress the profile keeps for the
// task engine, and the achievement rewards waiting for the player.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"
#include "profile/Achievements.h"
#include "profile/GameDataInfo.h"

using NotificationType = NotificationsObserver::NotificationType;

// Slots form one range: those below TaskSlotCount are the current set's tasks and the next
// AchievementCount are achievements, so slot TaskSlotCount + 2 reads achievement 2. Any slot
// without stored progress reads as 0.
std::int32_t GameDataInfo::GetCurrentTaskProgress(int slot) const {
  if (slot >= TaskSlotCount) {
    const int index = slot - TaskSlotCount;
    return index < AchievementCount ? _achievementProgress[static_cast<std::size_t>(index)] : 0;
  }
  if (slot < 0 || !_currentTaskProgress || static_cast<std::size_t>(slot) >= _currentTaskProgress->size()) return 0;
  return (*_currentTaskProgress)[static_cast<std::size_t>(slot)];
}

void GameDataInfo::SetCurrentTaskProgress(int slot, std::int32_t progress) {
  // Writing is stricter than reading: a slot outside both ranges is logged and dropped, and no
  // event is raised.
  if (slot < 0 || slot >= TaskSlotCount + AchievementCount) {
    engine::Log::Error("GameDataInfo: no task slot " + engine::ToText(slot));
    return;
  }
  if (slot < TaskSlotCount) {
    // A save without the set's progress, or with a short one, still takes the slot's progress.
    if (!_currentTaskProgress) _currentTaskProgress.emplace();
    // Growing fills the skipped slots with 0, so writing slot 2 into an empty list gives 0, 0,
    // progress.
    if (_currentTaskProgress->size() <= static_cast<std::size_t>(slot)) _currentTaskProgress->resize(slot + 1, 0);
    (*_currentTaskProgress)[static_cast<std::size_t>(slot)] = progress;
  } else {
    _achievementProgress[static_cast<std::size_t>(slot - TaskSlotCount)] = progress;
  }
  onNotificationDataChanged.Raise(NotificationType::AchiementFinished);
  _dirty = true;
}

void GameDataInfo::InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress) {
  // Naming the set already in place does nothing, even with resetProgress, so progress survives
  // repeated calls.
  if (taskSet == _currentTaskSet) return;
  _currentTaskSet = taskSet;
  // The floor at 0 matters because a negative count cast to size_t would ask for an enormous
  // vector.
  if (resetProgress) _currentTaskProgress = std::vector<std::int32_t>(static_cast<std::size_t>(std::max(taskCount, 0)), 0);
  _dirty = true;
  // The raw multiplier is the task set plus one, clamped, so a new set can change the score
  // multiplier.
  onScoreMultiplierChanged.Raise();
}

// Adds one step and returns true only on the step that reaches the target. With target 3, the call
// that moves 2 to 3 returns true, and the next returns false and changes nothing. Achievement
// slots are not handled here.
bool GameDataInfo::IncreaseCurrentTaskProgress(int slot, std::int32_t target) {
  if (slot < 0 || !_currentTaskProgress || static_cast<std::size_t>(slot) >= _currentTaskProgress->size()) return false;
  std::int32_t& progress = (*_currentTaskProgress)[static_cast<std::size_t>(slot)];
  if (progress >= target) return false;
  ++progress;
  _dirty = true;
  return progress == target;
}

bool GameDataInfo::GetCurrentAchievementAward(int index) const {
  return index >= 0 && index < AchievementCount && _achievementReward[static_cast<std::size_t>(index)];
}

void GameDataInfo::SetCurrentAchivementReward(int index, bool value) {
  if (index < 0 || index >= AchievementCount) return;
  _achievementReward[static_cast<std::size_t>(index)] = value;
  onNotificationDataChanged.Raise(NotificationType::AchiementFinished);
  _dirty = true;
}

bool GameDataInfo::hasAchievementFinishedButNotAward() const {
  // Taking the smaller of the two sizes keeps the loop inside both the achievement table and the
  // profile's own arrays.
  const int counted = std::min(static_cast<int>(Achievements::achievementArray.size()), AchievementCount);
  for (int i = 0; i < counted; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (_achievementProgress[index] == Achievements::achievementArray[index].aim && !_achievementReward[index])
      return true;
  }
  return false;
}
