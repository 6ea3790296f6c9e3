// UI framework: the UI constants' look-up.
#include "ui/framework/UIPosScalesAndAtlas.h"

#include "core/SceneInstance.h"

namespace {
SceneInstance<UIPosScalesAndAtlas> instance;
}  // namespace

UIPosScalesAndAtlas* UIPosScalesAndAtlas::Instance() {
  return instance.GetOrReport("Could not find the UI constants (UIPosScalesAndAtlas) in the scene.");
}
