// Profile, tables and progression: the row of achievements, loaded once at launch; the task
// engine counts the first twenty of them.
#pragma once

#include <vector>

#include "profile/Task.h"
#include "profile/TaskType.h"

class Achievements {
 public:
  static constexpr int NUMBER_OF_ACHIEVEMENTS = 20;

  static inline std::vector<Task> achievementArray;

  static Achievements& Instance();
  static bool LoadFile();

  // The index (0 to 19) of the first of the counted achievements of that kind, or -1.
  int getAchievementIndexInArray(TaskType type) const;

  // Authoring tools only: a skeleton table, and the writer of the table into the resources.
  static void Init();
  static bool SaveFile();
};
