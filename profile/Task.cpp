// Profile, tables and progression: the record texts of tasks and task templates, as the
// task tables hold them.
#include "profile/Task.h"

#include "profile/TaskTemplate.h"

Task Task::Parse(std::string_view text) {
  Task task;
  engine::ApplyRecord(text, task);
  return task;
}

std::string Task::ToJson() const { return engine::WriteRecord(*this); }

TaskTemplate TaskTemplate::Parse(std::string_view text) {
  TaskTemplate taskTemplate;
  engine::ApplyRecord(text, taskTemplate);
  return taskTemplate;
}

std::string TaskTemplate::ToJson() const { return engine::WriteRecord(*this); }
