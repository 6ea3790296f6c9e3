// Profile, tables and progression: the texts and the counting rule of one task kind, as the task
// engine and the task list read them.
#pragma once

#include <string>
#include <string_view>

#include "profile/TaskTarget.h"

struct TaskTemplate {
  // {0} = the aim, {1} = the amount still missing.
  std::string description;
  std::string descriptionSingle;  // when the aim is 1
  // {0} = the aim: the completion notice and the achievement's text.
  std::string ultraShortDescription;
  std::string ultraShortDescriptionSingle;
  TaskTarget taskTarget = TaskTarget::EarnCoin;
  bool singleRun = false;        // counted within one run, from 0 at every run
  bool completeIfLess = false;   // completes at a run's end when the count stayed below the aim
  bool completeIfEqual = false;  // completes only on the aim exactly

  // Throws engine::RecordError on a malformed text.
  static TaskTemplate Parse(std::string_view text);
  std::string ToJson() const;

  bool operator==(const TaskTemplate&) const = default;

  template <class V>
  void Fields(V& v) {
    v("description", description);
    v("descriptionSingle", descriptionSingle);
    v("ultraShortDescription", ultraShortDescription);
    v("ultraShortDescriptionSingle", ultraShortDescriptionSingle);
    v("taskTarget", taskTarget);
    v("singleRun", singleRun);
    v("completeIfLess", completeIfLess);
    v("completeIfEqual", completeIfEqual);
  }
};
