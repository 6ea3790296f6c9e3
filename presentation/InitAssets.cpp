// Presentation: the theme's look-up and sky colours.
#include "presentation/InitAssets.h"

#include "core/SceneInstance.h"
#include "engine/Material.h"

namespace {
SceneInstance<InitAssets> instance;
}  // namespace

InitAssets* InitAssets::Instance() { return instance.GetOrReport("Could not find ThemeAssets instance."); }

void InitAssets::ApplySkyColours(float rate) {
  engine::Shader::SetGlobalColor("_SkyGradientTopColor", fogGradientTop * rate);
  engine::Shader::SetGlobalColor("_SkyGradientBottomColor", fogGradientBottom * rate);
  engine::Shader::SetGlobalColor("_FogSilhouetteColor", fogSilhouetteColor * rate);
  engine::Shader::SetGlobalFloat("_SkyGradientOffset", fogGradientOffset * rate);
}
