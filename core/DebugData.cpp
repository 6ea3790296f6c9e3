// Run core: the developer panel's look-up.
#include "core/DebugData.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<DebugData> instance;
}  // namespace

DebugData* DebugData::Instance() { return instance.Get(); }
