// Run core tests: stands in for the task engine and records, in order, every report and progress
// reset the run core sends it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/ProfileLink.h"
#include "profile/TaskTarget.h"

namespace testsupport {

// A report (PlayerDidThis with its amount) or a progress reset (RemoveProgressForThis).
struct TaskCall {
  bool reset = false;
  TaskTarget target = TaskTarget::None;
  int amount = 0;
  bool operator==(const TaskCall&) const = default;
};

inline TaskCall Did(TaskTarget target, int amount = 1) { return {false, target, amount}; }
inline TaskCall Cleared(TaskTarget target) { return {true, target, 0}; }

inline void PrintTo(const TaskCall& call, std::ostream* os) {
  *os << (call.reset ? "reset " : "report ") << TaskTargetNames().NameOf(call.target);
  if (!call.reset) *os << " " << call.amount;
}

class TaskReportLog {
 public:
  // Installs the stand-ins; do it before the profile is made, which fills only empty hooks.
  void Install() {
    // Room ahead, so that recording allocates nothing in the allocation tests.
    calls.reserve(1 << 15);
    ProfileLink::Hooks& hooks = ProfileLink::hooks();
    hooks.PlayerDidThis = [this](TaskTarget target, int magnitude, int ignoreSlot) {
      EXPECT_EQ(ignoreSlot, -1);
      calls.push_back(Did(target, magnitude));
    };
    hooks.RemoveProgressForThis = [this](TaskTarget target) { calls.push_back(Cleared(target)); };
  }

  // The calls since the last Take, and forget them.
  std::vector<TaskCall> Take() {
    std::vector<TaskCall> taken = calls;
    calls.clear();
    return taken;
  }
  // The reports only, without the resets.
  std::vector<TaskCall> TakeReports() {
    std::vector<TaskCall> taken = Take();
    std::erase_if(taken, [](const TaskCall& call) { return call.reset; });
    return taken;
  }
  std::size_t size() const { return calls.size(); }

 private:
  std::vector<TaskCall> calls;
};

}  // namespace testsupport
