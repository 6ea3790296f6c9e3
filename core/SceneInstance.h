// Run core: the cached scene search behind every scene singleton's Instance; only a search that
// found something is kept, weakly, and an empty one is made again next time.
#pragma once

#include <string>
#include <string_view>

#include "core/RuntimeReset.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

template <class T>
class SceneInstance {
 public:
  T* Get() {
    if (T* cached = cached_.get()) return cached;
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) cached_.reset(runtime->world.FindFirst<T>());
    return cached_.get();
  }
  // As Get; when the scene has none, logs `missing` as an error the first time in this runtime.
  T* GetOrReport(std::string_view missing) {
    T* found = Get();
    if (!found && !reported_) {
      RuntimeReset::Once(reportHook_, [this] { reported_ = false; });
      reported_ = true;
      engine::Log::Error(missing);
    }
    return found;
  }
  // For components that make themselves the instance when they are created.
  void Set(T* instance) { cached_.reset(instance); }
  T* Cached() const { return cached_.get(); }

 private:
  engine::Handle<T> cached_;
  bool reported_ = false;
  bool reportHook_ = false;
};
