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

const UIPosScalesAndAtlas& UIPosScalesAndAtlas::Defaults() {
  static const UIPosScalesAndAtlas* const defaults = new UIPosScalesAndAtlas();
  return *defaults;
}

const UIPosScalesAndAtlas& UIPosScalesAndAtlas::InstanceOrDefaults() {
  const UIPosScalesAndAtlas* found = Instance();
  return found ? *found : Defaults();
}
