// Platform layer: the one coroutine type of the game. A routine is either stepped by hand
// (MoveNext; what it yields is ignored) or started on a component's scheduler, which honours its waits.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/BlockPool.h"

namespace engine {

class Routine;
struct RoutineEntry;

// A handle to a routine started on a scheduler; reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return !entry_.owner_before(o.entry_) && !o.entry_.owner_before(entry_); }

 private:
  friend class Scheduler;
  friend class Component;
  explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry_(std::move(e)) {}
  std::weak_ptr<RoutineEntry> entry_;
};

// What a routine waits for before its next step, when it runs on a scheduler.
struct Wait {
  enum class Kind : std::uint8_t { NextFrame, GameSeconds, RealSeconds, Frames, Until, Routine, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double amount = 0;
  std::function<bool()> condition;
  RoutineHandle target;

  static Wait NextFrame() { return {}; }
  // Game seconds stand still while the time scale is 0; real seconds do not.
  static Wait Seconds(double s) { Wait w; w.kind = Kind::GameSeconds; w.amount = s; return w; }
  static Wait RealSeconds(double s) { Wait w; w.kind = Kind::RealSeconds; w.amount = s; return w; }
  static Wait Frames(int n) { Wait w; w.kind = Kind::Frames; w.amount = n; return w; }
  static Wait Until(std::function<bool()> c) { Wait w; w.kind = Kind::Until; w.condition = std::move(c); return w; }
  // Until a routine started elsewhere ends; resumes in the frame it ends.
  static Wait For(RoutineHandle h) { Wait w; w.kind = Kind::Routine; w.target = std::move(h); return w; }
  static Wait EndOfFrame() { Wait w; w.kind = Kind::EndOfFrame; return w; }
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> nested;  // owned: a routine yielded by value
    bool failed = false;

    // Frames live in recycled blocks: a warm game starts routines without touching the heap. The
    // size given back is the frame's, the same at both ends.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Release(frame, bytes); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always yield_value(Wait w) {
      DropNested();
      wait = std::move(w);
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) { return yield_value(Wait::NextFrame()); }
    // Yielding a routine runs it as a nested step on a scheduler (and ignores it when stepped by hand).
    std::suspend_always yield_value(Routine&& inner);
    void DropNested() {
      if (nested) { nested.destroy(); nested = {}; }
    }
    ~promise_type() { DropNested(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Runs to the next yield; false once the routine has ended (or was empty).
  bool MoveNext();
  bool Done() const { return !h_ || h_.done(); }
  bool Valid() const { return static_cast<bool>(h_); }
  explicit operator bool() const { return Valid(); }
  const Wait* CurrentWait() const { return h_ ? &h_.promise().wait : nullptr; }
  void Reset() {
    if (h_) { h_.destroy(); h_ = {}; }
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() { return std::exchange(h_, {}); }
  Handle h_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& inner) {
  DropNested();
  wait = Wait::NextFrame();
  nested = inner.Release();
  return {};
}

}  // namespace engine
