// Profile, tables and progression: the task sets (storyline, played once, then repeatable) and
// the task templates, loaded once at launch and read by the task engine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Task.h"
#include "profile/TaskTemplate.h"
#include "profile/TaskType.h"

class TasksData {
 public:
  // Exactly three tasks.
  using TaskSet = std::vector<Task>;
  static constexpr int TASKS_PER_SET = 3;

  static inline std::vector<TaskSet> repeatableTasks;
  static inline std::vector<TaskSet> singleuseTasks;  // the storyline sets
  static inline std::map<TaskType, TaskTemplate> taskTemplates;

  static void LoadFiles();
  static bool LoadRepeatableTasks();
  static bool LoadStorylineTasks();
  // Fills `table` from "Text/Task/" + `path`.
  static bool LoadDyadicArrayFile(std::vector<TaskSet>& table, std::string_view path);
  static bool LoadTaskTemplates();

  // Authoring tools only: skeleton tables, and the writers of the tables into the resources.
  static void InitRepeatableTask();
  static void InitStorylineTask();
  static bool SaveRepeatableTasks();
  static bool SaveStorylineTasks();
  static bool SaveDyadicArrayFile(const std::vector<TaskSet>& table, std::string_view fileName);
  static void InitTaskTemplates();
  static bool SaveTaskTemplates();
};
