// Placeholder: the SDL shim is being written.
#include "engine/window/ShimApi.h"

extern "C" __attribute__((visibility("default"))) const RunnerShim* runner_shim() { return nullptr; }
