// Platform layer: the per-frame routine runner and delayed calls.
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {

// Runs coroutines owned by components, along with delayed calls, in passes driven from outside.
// Start takes a routine through its first step; after that Step resumes those whose wait is over,
// and StepEndOfFrame those waiting for the end of the frame. Resume runs a routine and records
// what it yielded, Ready judges that wait later, and Finish wakes the waiters directly. Ending is
// done in two stages: entries are only marked finished or stopped, and Collect frees them once
// depth_ shows that no step or pass is under way. Delayed calls follow the same pattern with their
// own list, dead flags and depth counter.
bool RoutineHandle::IsRunning() const {
  auto e = entry_.lock();
  return e && !e->finished && !e->stopped;
}

namespace {
TimeState& Clock() { return Runtime::Current().time; }
// Room for the routines a scene keeps running at once, so the first frames do not grow the lists.
constexpr std::size_t kExpectedRoutines = 64;
}  // namespace

Scheduler::Scheduler() {
  entries_.reserve(kExpectedRoutines);
  dead_.reserve(kExpectedRoutines);
}

// The entry takes over the coroutine handle, and its destructor destroys the frame if Collect has
// not done so.
std::shared_ptr<RoutineEntry> Scheduler::NewEntry(Component* owner, std::shared_ptr<LifeToken> ownerLife,
                                                  Routine::Handle handle) {
  // The record lives in a recycled block; a handle still held keeps it until the handle goes.
  auto e = std::allocate_shared<RoutineEntry>(PoolAllocator<RoutineEntry>());
  e->handle = handle;
  e->owner = owner;
  e->ownerLife = std::move(ownerLife);
  return e;
}

// An invalid or completed routine gives back an empty handle. Otherwise the first step runs before
// this returns, so the handle may already read as not running. The local pointer keeps the entry
// alive even if that step makes entries_ grow.
RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
  if (!routine.Valid() || routine.Done()) return {};
  auto e = NewEntry(&owner, owner.lifeToken(), routine.Release());
  e->name = std::move(name);
  entries_.push_back(e);
  RoutineHandle h(e);
  Resume(*e);
  return h;
}

// Both links are weak, so waiting keeps neither side alive. The target's list lets Finish find the
// waiter, and waitingOn lets it check that the wait still holds.
void Scheduler::WaitOn(const std::shared_ptr<RoutineEntry>& waiter, const std::shared_ptr<RoutineEntry>& target) {
  waiter->waitingOn = target;
  waiter->waitingOnRoutine = true;
  target->waiters.push_back(waiter);
}

// Loops until the routine ends or reaches a wait that is not already over, so one call may run
// several steps. The raised depth_ keeps Collect from destroying a frame that is executing.
void Scheduler::Resume(RoutineEntry& e) {
  for (;;) {
    if (e.stopped || e.finished) return;
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.stopped) { anyDead_ = true; return; }
    if (e.handle.done()) { Finish(e); return; }

    auto& p = e.handle.promise();
    const TimeState& t = Clock();
    // Ready compares against this frame number so that an ordinary wait does not end in the frame
    // that began it.
    e.setFrame = t.frameCount;
    e.waitingOnRoutine = false;
    e.condition = nullptr;
    if (p.nested) {
      // The inner routine takes its first step now; this one goes on when it ends.
      auto child = NewEntry(e.owner, e.ownerLife, std::exchange(p.nested, {}));
      e.nestedChild = child;
      entries_.push_back(child);
      Resume(*child);
      // An inner routine that ended in its first step had no waiter to wake, so the outer one
      // carries on here. WaitOn comes only after this check.
      if (child->finished || child->stopped) {
        e.nestedChild.reset();
        continue;
      }
      WaitOn(e.shared_from_this(), child);
      return;
    }
    Wait& w = p.wait;
    e.kind = w.kind;
    switch (w.kind) {
      case Wait::Kind::NextFrame: break;
      case Wait::Kind::EndOfFrame: break;
      case Wait::Kind::GameSeconds: e.until = t.time + w.amount; break;
      case Wait::Kind::RealSeconds: e.until = t.realtimeSinceStartup + w.amount; break;
      // The amount is truncated and at least one frame: 3 yielded in frame 10 is ready in frame
      // 13, and 0 in frame 11.
      case Wait::Kind::Frames: e.readyFrame = t.frameCount + std::max<std::int64_t>(1, static_cast<std::int64_t>(w.amount)); break;
      case Wait::Kind::Until:
        e.condition = std::move(w.condition);
        // Calling an empty std::function throws, so a missing condition becomes a plain wait for
        // the next frame.
        if (!e.condition) e.kind = Wait::Kind::NextFrame;
        break;
      case Wait::Kind::Routine: {
        auto target = w.target.entry_.lock();
        if (!target || target->finished || target->stopped) continue;  // already over
        WaitOn(e.shared_from_this(), target);
        break;
      }
    }
    return;
  }
}

void Scheduler::Finish(RoutineEntry& e) {
  e.finished = true;
  anyDead_ = true;
  // Whoever waits on this routine goes on in this same frame.
  RoutineEntry::Waiters waiters;
  // The list is taken out first, so resumed waiters can run routine code without disturbing this
  // loop.
  waiters.swap(e.waiters);
  for (auto& weak : waiters) {
    auto w = weak.lock();
    if (!w || !w->waitingOnRoutine || w->finished || w->stopped) continue;
    // The waiter has since moved on to another target, so this old link must not wake it.
    if (w->waitingOn.lock().get() != &e) continue;
    w->waitingOnRoutine = false;
    w->waitingOn.reset();
    // Dropped before Resume, which may store a new inner routine in the same field.
    if (w->nestedChild.get() == &e) w->nestedChild.reset();
    Resume(*w);
  }
}

bool Scheduler::Ready(RoutineEntry& e) const {
  const TimeState& t = Clock();
  // A finished target wakes its waiters through Finish, so only a stopped or vanished one has to
  // be noticed here.
  if (e.waitingOnRoutine) {
    auto target = e.waitingOn.lock();
    return !target || target->stopped;  // a stopped target releases its waiters
  }
  if (t.frameCount <= e.setFrame) return false;
  switch (e.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::EndOfFrame: return true;
    case Wait::Kind::GameSeconds: return TimeReached(t.time, e.until);
    case Wait::Kind::RealSeconds: return TimeReached(t.realtimeSinceStartup, e.until);
    case Wait::Kind::Frames: return t.frameCount >= e.readyFrame;
    case Wait::Kind::Until: return e.condition();
    case Wait::Kind::Routine: return true;
  }
  return true;
}

void Scheduler::Step() {
  ++depth_;
  // The count is fixed up front: routines started during the pass have had their first step and
  // wait for the next pass. Raw entry pointers are used because the vector may reallocate
  // meanwhile.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = entries_[i].get();  // entries are not freed during a pass
    if (e->finished || e->stopped || e->running) continue;
    // A routine whose owner has died is stopped without being resumed.
    if (!e->ownerLife->alive) { MarkStopped(*e); continue; }
    if (e->kind == Wait::Kind::EndOfFrame && !e->waitingOnRoutine) continue;
    if (!Ready(*e)) continue;
    if (e->waitingOnRoutine) { e->waitingOnRoutine = false; e->waitingOn.reset(); e->nestedChild.reset(); }
    Resume(*e);
  }
  --depth_;
  Collect();
}

void Scheduler::StepEndOfFrame() {
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = entries_[i].get();
    if (e->finished || e->stopped || e->running || e->waitingOnRoutine) continue;
    if (e->kind != Wait::Kind::EndOfFrame) continue;
    if (!e->ownerLife->alive) { MarkStopped(*e); continue; }
    // Resumes in the frame it was yielded in, after rendering would be done.
    e->kind = Wait::Kind::NextFrame;
    e->setFrame = Clock().frameCount - 1;
    Resume(*e);
  }
  --depth_;
  Collect();
}

// Only marks, and carries the mark down to the inner routine. Waiters are not woken here; Ready
// releases them in a later Step.
void Scheduler::MarkStopped(RoutineEntry& e) {
  if (e.stopped || e.finished) return;
  e.stopped = true;
  anyDead_ = true;
  if (e.nestedChild) MarkStopped(*e.nestedChild);
}

void Scheduler::Stop(const RoutineHandle& h) {
  if (auto e = h.entry_.lock()) MarkStopped(*e);
  Collect();
}

void Scheduler::StopNamed(const Component& owner, std::string_view name) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    auto& e = *entries_[i];
    // Inner routines have no name and are not matched directly; they stop along with the routine
    // that yielded them.
    if (e.owner == &owner && !e.name.empty() && e.name == name) MarkStopped(e);
  }
  Collect();
}

void Scheduler::StopAll(const Component& owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->owner == &owner) MarkStopped(*entries_[i]);
  Collect();
}

void Scheduler::Collect() {
  // Frames are destroyed only when no routine is running, so a routine may stop itself safely.
  if (depth_ > 0 || collecting_ || !anyDead_) return;
  collecting_ = true;
  // Cleared before any frame is destroyed, so a stop made by a destructor sets it again and
  // triggers the extra pass at the end.
  anyDead_ = false;
  // The living keep their order; the list only ever needs the room it already has.
  std::size_t kept = 0;
  // Packs the living towards the front: with A and C ended in A, B, C, D, B moves to 0, D to 1 and
  // the size becomes 2. All this is complete before frames are destroyed, so their destructors
  // meet a whole list.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::shared_ptr<RoutineEntry>& e = entries_[i];
    if (e->finished || e->stopped) {
      dead_.push_back(std::move(e));
      continue;
    }
    if (kept != i) entries_[kept] = std::move(e);
    ++kept;
  }
  entries_.resize(kept);
  // A destroyed frame may stop other routines; they are collected in the next pass.
  for (auto& e : dead_) {
    e->nestedChild.reset();
    // The handle is emptied after use because the entry's own destructor would otherwise destroy
    // the frame again.
    if (e->handle) { e->handle.destroy(); e->handle = {}; }
  }
  dead_.clear();
  collecting_ = false;
  if (anyDead_) Collect();
}

std::size_t Scheduler::RunningCount() const {
  std::size_t n = 0;
  // A routine waiting on an inner one counts as two, since both have entries.
  for (const auto& e : entries_) n += (!e->finished && !e->stopped) ? 1 : 0;
  return n;
}

// A negative delay counts as zero, and a repeat rate of zero or less means a single call. At time
// 10, a delay of 2 with a rate of 0.5 falls due at 12, 12.5, 13 and so on.
void Scheduler::Invoke(Component& owner, std::string name, double delay, double repeatRate, std::function<void()> fn) {
  invokes_.push_back({&owner, owner.lifeToken(), std::move(name), Clock().time + std::max(0.0, delay), repeatRate,
                      std::make_shared<std::function<void()>>(std::move(fn))});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
  // Only marks the calls, because erasing here would shift the indices of a StepInvokes in
  // progress.
  for (auto& inv : invokes_)
    if (inv.owner == &owner && inv.name == name) { inv.dead = true; invokesDead_ = true; }
}

void Scheduler::CancelAllInvokes(const Component& owner) {
  for (auto& inv : invokes_)
    if (inv.owner == &owner) { inv.dead = true; invokesDead_ = true; }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  for (const auto& inv : invokes_)
    if (!inv.dead && inv.owner == &owner && inv.name == name) return true;
  return false;
}

bool Scheduler::IsInvoking(const Component& owner) const {
  for (const auto& inv : invokes_)
    if (!inv.dead && inv.owner == &owner) return true;
  return false;
}

void Scheduler::StepInvokes() {
  const double now = Clock().time;
  ++invokeDepth_;
  // Calls added during the pass wait for the next one. The list is indexed afresh each time, as a
  // callback may make it reallocate.
  const std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].dead) continue;
    if (!invokes_[i].ownerLife->alive) { invokes_[i].dead = true; invokesDead_ = true; continue; }
    if (!TimeReached(now, invokes_[i].at)) continue;
    std::shared_ptr<std::function<void()>> fn;
    if (invokes_[i].repeat > 0) {
      // Counts on from the due time, not from now, so late frames cause no drift. With a rate of
      // 0.5, a call due at 1.0 but run at 2.2 is next due at 1.5, and the backlog is worked off
      // one call per pass.
      invokes_[i].at += invokes_[i].repeat;
      fn = invokes_[i].fn;
    } else {
      // Marked before the call, so IsInvoking no longer counts a single call while it runs.
      invokes_[i].dead = true;
      invokesDead_ = true;
      fn = std::move(invokes_[i].fn);
    }
    if (fn && *fn) (*fn)();
  }
  // Only the outermost pass erases, since an enclosing one still relies on its indices.
  if (--invokeDepth_ == 0 && invokesDead_) {
    std::erase_if(invokes_, [](const Invocation& v) { return v.dead; });
    invokesDead_ = false;
  }
}

void Scheduler::Clear() {
  for (auto& e : entries_) MarkStopped(*e);
  // Collect refuses to work at any other depth.
  depth_ = 0;
  Collect();
  invokes_.clear();
}

}  // namespace engine
