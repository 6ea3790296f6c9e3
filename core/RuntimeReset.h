// Run core: process-wide state that must start from nothing with every runtime (static events,
// once-only warnings, plain singletons) registers its reset here, once per runtime.
#pragma once

#include <functional>
#include <utility>

#include "engine/Runtime.h"

class RuntimeReset {
 public:
  // Registers `reset` with the current runtime unless `registered` says it already is; the hook
  // clears `registered`, so the next runtime registers again.
  static void Once(bool& registered, std::function<void()> reset) {
    if (registered) return;
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    registered = true;
    runtime->AddResetHook([&registered, reset = std::move(reset)] {
      registered = false;
      if (reset) reset();
    });
  }
};
