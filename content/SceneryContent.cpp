// The scene contract: the environment look and the scenery around the track.
#include "content/SceneryContent.h"

#include "content/GameScene.h"
#include "content/LookColours.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/CameraCulling.h"
#include "presentation/InitAssets.h"
#include "world/Clouds.h"
#include "world/EnvironmentBackground.h"
#include "world/OnlyOneTheme.h"

namespace {

using engine::Color;

// A clear day: a deep blue zenith fading to a pale horizon that the fog matches.
constexpr Color kFog{0.74f, 0.84f, 0.93f, 1};
// The sky and fog values are read by both ApplyEnvironmentLook and BuildBackgroundScenery, so a
// change here reaches the theme holder and the scene's look together.
constexpr Color kSkyTop{0.33f, 0.58f, 0.90f, 1};
constexpr Color kSkyBottom{0.86f, 0.92f, 0.97f, 1};
constexpr Color kSilhouette{0.56f, 0.66f, 0.78f, 1};
constexpr float kGradientOffset = 0.25f;
constexpr Color kGlowGold{1, 0.82f, 0.28f, 1};
constexpr Color kGlowCan{0.45f, 0.95f, 0.55f, 1};
constexpr float kGlowFalloff = 200;

// The band reaches well past the track's sides, so an element comes in and goes out unseen.
constexpr float kBandLeft = -500;
// With the left limit this makes a band 1000 wide, centred on x = 0.
constexpr float kBandRight = 500;

}  // namespace

void RegisterSceneryTemplates(engine::ResourceStore& resources) {
  // This check lets each scene build call the function again without replacing the template.
  if (resources.HasTemplate(kCloudTemplate)) return;
  resources.RegisterTemplate(kCloudTemplate, [](engine::SceneObject& cloud) {
    auto& renderer = cloud.AddComponent<engine::MeshRenderer>();
    // A box about the cloud's own origin, twice as wide as high and nearly flat.
    renderer.setLocalBounds(engine::Bounds({}, {1, 0.5f, 0.1f}));
    renderer.setSharedMaterial(lookcolours::Coloured("Sky", "Cloud", lookcolours::kCloud));
    cloud.AddComponent<Cloud>();
  });
}

// Sets colours and numbers only; the theme holder's materials come from SetThemeMaterials.
void ApplyEnvironmentLook(InitAssets& theme) {
  theme.fogColor = kFog;
  theme.fogGradientTop = kSkyTop;
  theme.fogGradientBottom = kSkyBottom;
  theme.fogSilhouetteColor = kSilhouette;
  theme.fogGradientOffset = kGradientOffset;
  theme.glowFalloff = kGlowFalloff;
  theme.glowGoldColor = kGlowGold;
  theme.glowCanColor = kGlowCan;
}

void BuildBackgroundScenery(GameScene& scene) {
  RegisterSceneryTemplates(engine::Resources::Store());
  // Without a camera only the culling is left out, and the rest of the scenery is still built.
  if (scene.camera) scene.camera->object().AddComponent<CameraCulling>();

  engine::SceneObject& environment = engine::SceneObject::Create("Environment");
  OnlyOneTheme& look = environment.AddComponent<OnlyOneTheme>();
  look.fogColor = kFog;
  look.fogGradientTop = kSkyTop;
  look.fogGradientBottom = kSkyBottom;
  look.fogSilhouetteColor = kSilhouette;
  look.fogGradientOffset = kGradientOffset;
  // A new material on each call, separate from the one ThemeGlowGold keeps for the process under
  // the same shader and name.
  look.glowGold = engine::Material::Create("Glow", "GlowGold");
  look.glowGoldColor = kGlowGold;
  look.glowGoldFalloff = kGlowFalloff;

  EnvironmentBackground& band =
      engine::SceneObject::Create("EnvironmentBackground", &environment).AddComponent<EnvironmentBackground>();
  band.leftLimit = kBandLeft;
  band.rightLimit = kBandRight;

  // Clouds receives the template's path, not an object, which is why the template is registered at
  // the top of this function.
  engine::SceneObject::Create("Clouds", &environment).AddComponent<Clouds>().cloudPrefab = std::string(kCloudTemplate);
}
