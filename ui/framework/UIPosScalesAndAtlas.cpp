// UI framework: the look-up of the scene's UI constants, searched for until the scene has them
// and kept weakly once found.
#include "ui/framework/UIPosScalesAndAtlas.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<UIPosScalesAndAtlas> instance;
}  // namespace

UIPosScalesAndAtlas* UIPosScalesAndAtlas::Instance() {
  return instance.GetOrReport("Could not find the UI constants (UIPosScalesAndAtlas) in the scene.");
}
