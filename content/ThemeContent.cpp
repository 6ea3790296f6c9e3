// The scene contract: the theme's materials and the camera's speed stripes.
#include "content/ThemeContent.h"

#include "content/LookColours.h"
#include "engine/Layers.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "presentation/InitAssets.h"
#include "presentation/SpeedStripes.h"

namespace {

// Makes the material on the first call and returns the same one from then on. The colour is
// applied only at creation, so passing another later changes nothing; without one the material
// keeps the colour it was created with.
std::shared_ptr<engine::Material> Once(std::shared_ptr<engine::Material>& slot, const char* shader, const char* name,
                                       const engine::Color* colour = nullptr) {
  if (!slot) {
    slot = engine::Material::Create(shader, name);
    if (colour) slot->setColor(*colour);
  }
  return slot;
}

// The speed lines: pale blue streaks at full strength.
constexpr engine::Color kStripeColor{0.8f, 0.9f, 1.0f, 0.6f};
// Four streaks about the view's edges, a little ahead of the camera.
constexpr float kStripeSpots[][2] = {{-9, 6}, {9, 6}, {-9, -6}, {9, -6}};

}  // namespace

// The source materials live for the process, like the track's: their values never change, only
// the copies the theme holder makes of them do.
std::shared_ptr<engine::Material> ThemeGlowGold() {
  static std::shared_ptr<engine::Material> m;
  return Once(m, "Glow", "GlowGold");
}

// Uses the same shader as the gold glow, so it needs its own static slot; with a shared slot
// whichever was asked for first would be returned for both.
std::shared_ptr<engine::Material> ThemeGlowCan() {
  static std::shared_ptr<engine::Material> m;
  return Once(m, "Glow", "GlowCan");
}

std::shared_ptr<engine::Material> ThemeCoin() {
  static std::shared_ptr<engine::Material> m;
  return Once(m, "Track", "Coin", &lookcolours::kCoin);
}

std::shared_ptr<engine::Material> ThemeScenery() {
  static std::shared_ptr<engine::Material> m;
  return Once(m, "Track", "ThemeScenery", &lookcolours::kThemeScenery);
}

void SetThemeMaterials(InitAssets& theme) {
  theme.glowGold = ThemeGlowGold();
  theme.glowCan = ThemeGlowCan();
  theme.coin = ThemeCoin();
  // Replaces the whole list, so setting the materials twice does not add a second entry.
  theme.sharedMaterials = {ThemeScenery()};
}

void BuildSpeedStripes(engine::SceneObject& camera) {
  engine::SceneObject& root = engine::SceneObject::Create("SpeedStripes", &camera);
  // Local to the camera, so the stripes and the sprint trails travel and turn with it.
  root.transform().setLocalPosition({0, 0, 6});
  SpeedStripes& stripes = root.AddComponent<SpeedStripes>();
  auto material = engine::Material::Create("Particles/Additive", "SpeedStripes");
  // The property name comes from SpeedStripes itself, so the value set here and the component's
  // own use of that name stay in step.
  material->SetColor(SpeedStripes::ColorProperty, kStripeColor);
  stripes._OriginalMaterial = material;
  for (const auto& spot : kStripeSpots) {
    engine::SceneObject& stripe = engine::SceneObject::Create("Stripe", &root);
    stripe.setLayer(engine::Layer::NameToLayer("TransparentFX"));
    // The depth comes from the root: spot {-9, 6} lies at (-9, 6, 6) as seen from the camera.
    stripe.transform().setLocalPosition({spot[0], spot[1], 0});
    auto& renderer = stripe.AddComponent<engine::MeshRenderer>();
    renderer.setLocalBounds(engine::Bounds({}, {0.3f, 0.3f, 12}));
    // The component's list follows the order of kStripeSpots.
    stripes._renderes.emplace_back(&renderer);
  }
  engine::SceneObject& sprint = engine::SceneObject::Create("Sprint", &root);
  for (int side : {-1, 1}) {
    engine::SceneObject& trail = engine::SceneObject::Create("SprintTrail", &sprint);
    // Gives one trail at x = -7 and one at x = 7, both 4 below the view's centre line.
    trail.transform().setLocalPosition({side * 7.0f, -4, 0});
    auto& particles = trail.AddComponent<engine::ParticleSystem>();
    particles.setPlayOnCreation(false);
    particles.setEmissionRate(40.0f);
    particles.setStartLifetime(0.4f);
  }
  // The component gets the parent of both trails, so one reference covers the pair.
  stripes.sprint.reset(&sprint);
}
