// Track, obstacles and power-ups: the environment look.
#include "world/OnlyOneTheme.h"

#include "core/SceneInstance.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "presentation/CameraCulling.h"
#include "ui/framework/UIScreenController.h"

namespace {
// Pushes one set of look values into the glow material, the render settings, the main camera and
// the global shader values. Creation applies all of them, while a resume repeats only the shader
// globals through SetShaderStates. The resume handler added at creation is taken off again on
// destruction.
SceneInstance<OnlyOneTheme> _instance;
}  // namespace

OnlyOneTheme* OnlyOneTheme::Instance() { return _instance.Get(); }

void OnlyOneTheme::OnCreated() {
  _instance.Set(this);
  UIScreenController::OnApplicationResumed().Add(this, &OnlyOneTheme::OnApplicationResumed);
  if (engine::Material* glow = glowGold.get()) {
    glow->SetColor("_MainColor", glowGoldColor);
    glow->SetFloat("_Falloff", glowGoldFalloff);
  }
  // One number feeds both the glow's falloff and this culling distance, so changing
  // glowGoldFalloff moves the two together.
  if (CameraCulling* culling = FindCameraCulling()) culling->TransparentFXCullingDistance(glowGoldFalloff);
  engine::RenderSettings::setFogColor(fogColor);
  SetShaderStates();
  if (engine::Camera* camera = engine::Camera::main()) camera->setBackgroundColor(fogGradientBottom);
  engine::Resources::Store().UnloadUnused();
}

void OnlyOneTheme::OnDestroyed() {
  UIScreenController::OnApplicationResumed().Remove(this, &OnlyOneTheme::OnApplicationResumed);
}

CameraCulling* OnlyOneTheme::FindCameraCulling() {
  if (!searchedCulling) {
    // Set before the search, so a search that finds nothing is not repeated; a CameraCulling that
    // appears later is not picked up.
    searchedCulling = true;
    cameraCulling.reset(engine::Runtime::Current().world.FindFirst<CameraCulling>(true));
  }
  return cameraCulling.get();
}

void OnlyOneTheme::SetShaderStates() {
  engine::Shader::SetGlobalColor("_SkyGradientTopColor", fogGradientTop);
  engine::Shader::SetGlobalColor("_SkyGradientBottomColor", fogGradientBottom);
  engine::Shader::SetGlobalColor("_FogSilhouetteColor", fogSilhouetteColor);
  engine::Shader::SetGlobalFloat("_SkyGradientOffset", fogGradientOffset);
}
