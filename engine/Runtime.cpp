// Platform layer: the runtime's frame order and its start and end.
#include "engine/Runtime.h"

#include <cstdlib>

#include "engine/Log.h"

namespace engine {

// Sets up, steps and ends a runtime that is reachable through a static pointer. A frame advances
// time, then runs scene loads, fixed steps, starts, components, routines and modules in a fixed
// order, with queued destruction last. Runtimes nest: each restores its predecessor when it ends,
// so they must end in reverse order of creation.
Runtime* Runtime::current_ = nullptr;
std::uint64_t Runtime::runtimes_ = 0;

Runtime::Runtime(RuntimeOptions options) : random(options.seed), dataDir_(std::move(options.dataDir)) {
  previous_ = current_;
  current_ = this;
  resources.SetRoot(std::move(options.resourcesDir));
}

Runtime::~Runtime() {
  // Must run while this runtime is still current, since destroying components reaches the
  // scheduler through Current().
  world.Clear();
  scheduler.Clear();
  world.Clear();
  // Lookups made while the modules go find what is left, not what was kept.
  serial_ = ++runtimes_;
  modules_.clear();
  moduleOrder_.clear();
  // Process singletons forget this runtime, newest first.
  for (auto it = resetHooks_.rbegin(); it != resetHooks_.rend(); ++it) (*it)();
  resetHooks_.clear();
  current_ = previous_;
}

Runtime& Runtime::Current() {
  if (!current_) {
    Log::Error("No engine runtime exists; make one before using the platform layer");
    std::abort();
  }
  return *current_;
}

void Runtime::Step(double dt) {
  time.Advance(dt);
  input.BeginFrame();
  resources.StepLoads();
  time.fixedStepsThisFrame = 0;
  // Catches up in whole steps: with a step of 0.02, time 0.05 gives two steps and leaves 0.01 for
  // later frames; the 1e-9 absorbs rounding.
  while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-9) {
    time.fixedTime += time.fixedDeltaTime;
    ++time.fixedStepsThisFrame;
    // Walked by index, since a notice may add a module through Get and move the vector's storage.
    for (std::size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnFixedStep();
  }
  world.RunStarts();
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->BeforeFrame();
  world.RunFrame();
  scheduler.Step();
  scheduler.StepInvokes();
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->AfterRoutines();
  world.RunLateFrame();
  world.RunGui();
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->EndOfFrame();
  scheduler.StepEndOfFrame();
  world.DestroyPending();
}

void Runtime::SetFocus(bool focused) { world.NotifyFocus(focused); }
void Runtime::SetPaused(bool paused) { world.NotifyPause(paused); }

void Runtime::Quit() {
  if (quitting_) return;
  // Set before the notices, so a Quit called from inside one returns at once.
  quitting_ = true;
  world.NotifyQuit();
}

std::string Runtime::Setting(const std::string& key, const std::string& fallback) const {
  auto it = settings_.find(key);
  return it == settings_.end() ? fallback : it->second;
}

}  // namespace engine
