// Platform layer: runs the routines started on components and the delayed calls, once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Component;

struct RoutineEntry : std::enable_shared_from_this<RoutineEntry> {
  Routine::Handle handle;
  Component* owner = nullptr;
  std::shared_ptr<LifeToken> ownerLife;
  std::string name;
  Wait::Kind kind = Wait::Kind::NextFrame;
  double until = 0;
  std::int64_t readyFrame = 0;
  std::int64_t setFrame = 0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineEntry> waitingOn;
  using Waiters = std::vector<std::weak_ptr<RoutineEntry>, PoolAllocator<std::weak_ptr<RoutineEntry>>>;
  Waiters waiters;
  std::shared_ptr<RoutineEntry> nestedChild;  // a routine yielded by value, owned by this one
  bool waitingOnRoutine = false;
  bool running = false;
  bool finished = false;
  bool stopped = false;
  ~RoutineEntry() {
    if (handle) handle.destroy();
  }
};

class Scheduler {
 public:
  Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler() { Clear(); }

  RoutineHandle Start(Component& owner, Routine routine, std::string name);
  void WaitOn(const std::shared_ptr<RoutineEntry>& waiter, const std::shared_ptr<RoutineEntry>& target);
  void Stop(const RoutineHandle& h);
  void StopNamed(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  // Resumes every routine whose wait is over; one step each at most, nested endings resume at once.
  void Step();
  void StepEndOfFrame();
  std::size_t RunningCount() const;

  void Invoke(Component& owner, std::string name, double delay, double repeatRate, std::function<void()> fn);
  void CancelInvoke(const Component& owner, std::string_view name);
  void CancelAllInvokes(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;
  void StepInvokes();

  void Clear();

 private:
  struct Invocation {
    Component* owner;
    std::shared_ptr<LifeToken> ownerLife;
    std::string name;
    double at;
    double repeat;
    std::shared_ptr<std::function<void()>> fn;
    bool dead = false;
  };
  void Resume(RoutineEntry& e);
  void Finish(RoutineEntry& e);
  bool Ready(RoutineEntry& e) const;
  void MarkStopped(RoutineEntry& e);
  void Collect();
  std::shared_ptr<RoutineEntry> NewEntry(Component* owner, std::shared_ptr<LifeToken> ownerLife, Routine::Handle handle);

  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  // The ended routines of one Collect pass, kept apart while their frames are destroyed.
  std::vector<std::shared_ptr<RoutineEntry>> dead_;
  std::vector<Invocation> invokes_;
  int depth_ = 0;
  bool collecting_ = false;
  bool anyDead_ = false;
  bool invokesDead_ = false;
  int invokeDepth_ = 0;
};

}  // namespace engine
