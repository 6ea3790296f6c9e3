// Track, obstacles and power-ups: the hover board's look-up.
#include "world/powerups/Helmet.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<Helmet> instance;
}  // namespace

Helmet* Helmet::Instance() { return instance.Get(); }
