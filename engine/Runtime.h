// Platform layer: the one runtime that owns time, scenes, routines, input, random, resources,
// settings and the modules (physics and the like). A test makes a fresh one; destroying it
// destroys every scene and runs the reset hooks of the process singletons.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace engine {

// A service of the platform layer that takes part in the frame (physics, animation, audio ...).
class Module {
 public:
  virtual ~Module() = default;
  virtual void OnFixedStep() {}
  // After input, before the components' frame notices (trigger notices come here).
  virtual void BeforeFrame() {}
  // After the routines, before the late-frame notices (animation sampling comes here).
  virtual void AfterRoutines() {}
  // After the GUI pass, before end-of-frame destruction.
  virtual void EndOfFrame() {}
};

struct RuntimeOptions {
  std::uint64_t seed = 12345;
  std::filesystem::path resourcesDir = RUNNER_RESOURCES_DIR;
  std::filesystem::path dataDir;  // empty: the user's data directory
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent() { return current_; }

  // One frame of `dt` real seconds: input, trigger notices, starts, frame, routines and delayed
  // calls, late frame, GUI pass, end of frame, destruction.
  void Step(double dt);
  void StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
  }
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  // Quit notices to every component (once).
  void Quit();
  bool quitting() const { return quitting_; }

  // Process singletons register here so the next runtime starts from nothing.
  void AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }

  // Modules are looked up many times a frame: the last one found of each type is kept with the
  // runtime it belongs to (modules stay until their runtime goes).
  template <class M>
  M& Get() {
    if (M* found = Find<M>()) return *found;
    auto m = std::make_unique<M>();
    M& ref = *m;
    modules_.emplace(std::type_index(typeid(M)), std::move(m));
    moduleOrder_.push_back(&ref);
    return ref;
  }
  template <class M>
  M* Find() {
    static FoundModule<M> last;
    if (last.runtime == serial_) return last.module;
    auto it = modules_.find(std::type_index(typeid(M)));
    if (it == modules_.end()) return nullptr;
    last = {serial_, static_cast<M*>(it->second.get())};
    return last.module;
  }

  // Named text settings (server address, salt, reachability ...); code gives the default.
  std::string Setting(const std::string& key, const std::string& fallback = {}) const;
  void SetSetting(const std::string& key, std::string value) { settings_[key] = std::move(value); }

  const std::filesystem::path& dataDir() const { return dataDir_; }
  void SetDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }

  TimeState time;
  InputState input;
  Prng random;
  Scheduler scheduler;
  World world;
  ResourceStore resources;

 private:
  template <class M>
  struct FoundModule {
    std::uint64_t runtime = 0;
    M* module = nullptr;
  };
  static Runtime* current_;
  static std::uint64_t runtimes_;
  // Which runtime this is, for the kept module lookups; a new one when the modules go.
  std::uint64_t serial_ = ++runtimes_;
  Runtime* previous_ = nullptr;
  std::unordered_map<std::type_index, std::unique_ptr<Module>> modules_;
  std::vector<Module*> moduleOrder_;
  std::vector<std::function<void()>> resetHooks_;
  std::map<std::string, std::string> settings_;
  std::filesystem::path dataDir_;
  bool quitting_ = false;
};

}  // namespace engine
