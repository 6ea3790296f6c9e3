// Platform layer, window backend: loading the desktop library shim.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/window/ShimApi.h"

namespace engine::window {

namespace {

// Where the build put the module; beside the executable when the build folder moved.
std::string ShimPath() {
#ifdef RUNNER_WINDOW_SHIM
  std::error_code ec;
  const std::filesystem::path built = RUNNER_WINDOW_SHIM;
  if (std::filesystem::exists(built, ec)) return built.string();
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path beside = exe.parent_path() / built.filename();
    if (std::filesystem::exists(beside, ec)) return beside.string();
  }
  return built.string();
#else
  return {};
#endif
}

struct Loaded {
  const RunnerShim* shim = nullptr;
  std::string error;
};

Loaded Load() {
  Loaded out;
  const std::string path = ShimPath();
  if (path.empty()) {
    out.error = "this build has no window support (SDL2, SDL2_ttf and SDL2_mixer were not found when it was configured)";
    return out;
  }
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    out.error = "the window backend \"" + path + "\" cannot be loaded: " + (why ? why : "unknown error");
    return out;
  }
  auto entry = reinterpret_cast<RunnerShimEntry>(dlsym(module, "runner_shim"));
  const RunnerShim* shim = entry ? entry() : nullptr;
  if (!shim || shim->version != kRunnerShimVersion) {
    out.error = "the window backend \"" + path + "\" is not of this build (rebuild it)";
    return out;
  }
  out.shim = shim;
  return out;
}

}  // namespace

const RunnerShim* LoadShim(std::string* error) {
  // Loaded once per process and kept: the library's state outlives runtimes.
  static const Loaded loaded = [] {
    Loaded l = Load();
    if (!l.shim) Log::Warning(l.error);
    return l;
  }();
  if (!loaded.shim && error) *error = loaded.error;
  return loaded.shim;
}

}  // namespace engine::window
