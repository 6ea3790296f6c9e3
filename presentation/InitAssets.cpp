// Presentation: the theme look's holder and the material swap of themed objects.
#include "presentation/InitAssets.h"

#include <algorithm>

#include "core/SceneInstance.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "presentation/CameraCulling.h"
#include "ui/framework/UIScreenController.h"

namespace {
// Gives themed objects their materials and sets the scene's sky, fog and glow colours. OnCreated
// prepares the set of shared materials and one copy per glow, and OnStarted then colours those
// copies and raises OnInitMaterials. InitMaterials, on an object of its own, hands its renderers
// to NotifyInitMaterials, which asks GetThemeMaterial about each slot. A shared material yields a
// new copy for every slot, while a glow yields the one copy that all its users have in common.
SceneInstance<InitAssets> instance;
}  // namespace

// Instance reports a missing theme and Find does not, so Find suits callers that can do without
// one, as InitMaterials does.
InitAssets* InitAssets::Instance() { return instance.GetOrReport("Could not find ThemeAssets instance."); }
InitAssets* InitAssets::Find() { return instance.Get(); }

void InitAssets::OnCreated() {
  UIScreenController::OnApplicationResumed().Add(this, &InitAssets::OnResumed);
  FindCameraCulling();
  sharedMaterialSet.clear();
  for (const MaterialPtr& m : sharedMaterials)
    if (m && !IsShared(m)) sharedMaterialSet.push_back(m);
  // The copies must exist before OnStarted, which looks them up to colour them and skips a glow
  // that has none.
  MakeGlowCopy(glowGold);
  MakeGlowCopy(glowCan);
}

void InitAssets::OnDestroyed() { UIScreenController::OnApplicationResumed().Remove(this, &InitAssets::OnResumed); }

void InitAssets::OnStarted() {
  ApplySkyColours(1);
  if (engine::Camera* camera = engine::Camera::main()) camera->setBackgroundColor(fogGradientBottom);
  if (const MaterialPtr gold = CloneOf(glowGold)) {
    gold->SetColor("_MainColor", glowGoldColor);
    gold->SetFloat("_Falloff", glowFalloff);
    if (CameraCulling* culling = FindCameraCulling()) culling->TransparentFXCullingDistance(glowFalloff);
  }
  if (const MaterialPtr can = CloneOf(glowCan)) {
    can->SetColor("_MainColor", glowCanColor);
    can->SetFloat("_Falloff", glowFalloff);
  }
  engine::RenderSettings::setFogColor(fogColor);
  OnInitMaterials.Raise();
  // Comes after the event, so listeners have had their chance to take up materials before unused
  // resources go.
  engine::Resources::Store().UnloadUnused();
}

// Searches again on each call while the handle is empty, so a CameraCulling that appears later is
// still found. The result can be null, also when there is no current runtime.
CameraCulling* InitAssets::FindCameraCulling() {
  if (!cameraCulling)
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
      cameraCulling.reset(runtime->world.FindFirst<CameraCulling>(true));
  return cameraCulling.get();
}

// The rate scales the gradient offset as well as the colours, always from the theme's own values,
// so calls do not build on each other: 0.5 and then 1 gives the full look again.
void InitAssets::ApplySkyColours(float rate) {
  engine::Shader::SetGlobalColor("_SkyGradientTopColor", fogGradientTop * rate);
  engine::Shader::SetGlobalColor("_SkyGradientBottomColor", fogGradientBottom * rate);
  engine::Shader::SetGlobalColor("_FogSilhouetteColor", fogSilhouetteColor * rate);
  engine::Shader::SetGlobalFloat("_SkyGradientOffset", fogGradientOffset * rate);
}

void InitAssets::ShineScreenWhite() {
  if (CameraCulling* culling = FindCameraCulling()) culling->SetToWhiteAndThenBack(FlashSeconds);
}

bool InitAssets::IsShared(const MaterialPtr& material) const {
  return material && std::find(sharedMaterialSet.begin(), sharedMaterialSet.end(), material) != sharedMaterialSet.end();
}

void InitAssets::MakeGlowCopy(const MaterialPtr& glow) {
  // Where both glows are the same material, this keeps a single copy; OnStarted then colours it
  // twice and the can colour stays.
  if (!glow || CloneOf(glow)) return;
  materialClones.emplace_back(glow, CloneMaterial(*glow));
}

InitAssets::MaterialPtr InitAssets::CloneOf(const MaterialPtr& glow) const {
  if (!glow) return nullptr;
  for (const auto& [source, copy] : materialClones)
    if (source == glow) return copy;
  return nullptr;
}

InitAssets::MaterialPtr InitAssets::CloneMaterial(const engine::Material& source) {
  MaterialPtr copy = engine::Material::CopyOf(source);
  copy->setName("clone_" + source.name());
  return copy;
}

// Materials are matched by pointer and null means "leave the slot alone". A copy is not in the
// shared set, so running over an object twice does not copy it again. The shared test comes first:
// a glow that is also listed as shared gets a copy of its own.
InitAssets::MaterialPtr InitAssets::GetThemeMaterial(const MaterialPtr& material) {
  if (!material) return nullptr;
  if (IsShared(material)) return CloneMaterial(*material);
  if (material == glowGold || material == glowCan) return CloneOf(material);
  return nullptr;
}

void InitAssets::NotifyInitMaterials(const std::vector<engine::Renderer*>& renderers) {
  for (engine::Renderer* renderer : renderers) {
    if (!renderer) continue;
    // Slot by slot in place: objects first shown mid-run take their look without allocating.
    const std::size_t count = renderer->sharedMaterials().size();
    for (std::size_t i = 0; i < count; ++i) {
      const MaterialPtr& slot = renderer->sharedMaterials()[i];
      if (!slot) continue;
      if (MaterialPtr themed = GetThemeMaterial(slot)) renderer->setSharedMaterialAt(i, std::move(themed));
    }
  }
}

void InitAssets::ChangeCoinMat(float rate) {
  if (coin) coin->SetFloat("_Factor", rate);
  // Scaled from glowGoldColor and not from the material's present colour, so repeated calls do not
  // add up.
  if (glowGold) glowGold->SetColor("_MainColor", glowGoldColor * rate);
}

void InitMaterials::OnStarted() {
  InitAssets* theme = InitAssets::Find();
  if (!theme) return;
  // One list for every object: pickups start mid-run, and their start must not allocate.
  static std::vector<engine::Renderer*> renderers;
  renderers.clear();
  object().GetComponentsInChildren(renderers, true);
  theme->NotifyInitMaterials(renderers);
  // The list outlives this call, so it is emptied to keep no pointers to renderers that may be
  // destroyed later; clearing a vector keeps its room for the next object.
  renderers.clear();
}
