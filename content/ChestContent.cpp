// The scene contract: the chest models (a lid and a body whose player holds "down" and "up") and
// the nine prize icons.
#include "content/ChestContent.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// The chest presses down before the lid flies up; "up" is the longer, so the prizes leave with it.
constexpr float kDownLength = 0.5f;
constexpr float kUpLength = 1.0f;

void Box(SceneObject& parent, std::string name, const Vector3& centre, const Vector3& size, std::string material) {
  SceneObject& part = SceneObject::Create(std::move(name), &parent);
  part.transform().setLocalPosition(centre);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.setLocalBounds(engine::Bounds({}, size));
  renderer.setSharedMaterial(engine::Material::Create("Chests", std::move(material)));
}

const std::shared_ptr<engine::AnimationClip>& DownClip() {
  static const auto clip = engine::AnimationClip::Create("down", kDownLength);
  return clip;
}

const std::shared_ptr<engine::AnimationClip>& UpClip() {
  static const auto clip = engine::AnimationClip::Create("up", kUpLength);
  return clip;
}

void BuildChest(SceneObject& root, const char* material) {
  SceneObject& model = SceneObject::Create("Model", &root);
  Box(model, "Body", {0, 10, 0}, {40, 20, 28}, material);
  Box(model, "Lid", {0, 24, 0}, {40, 8, 28}, material);
  auto& player = model.AddComponent<engine::Animation>();
  player.setPlayAutomatically(false);
  player.AddClip(DownClip());
  player.AddClip(UpClip());
}

struct Icon {
  const char* name;
  const char* material;
};

constexpr Icon kIcons[] = {
    {"coin", "PrizeCoin"},         {"key", "PrizeGem"},          {"scoreboost", "PrizeScoreBooster"},
    {"startprint", "PrizeHeadStart"}, {"fragment", "PrizeFragment"}, {"cm", "PrizeTokenMagnet"},
    {"ds", "PrizeTokenMultiplier"}, {"dc", "PrizeTokenCoins"},     {"fp", "PrizeTokenJetPack"},
};

}  // namespace

void RegisterChestModels(engine::ResourceStore& resources) {
  resources.RegisterTemplate(kCopperChestTemplate, [](SceneObject& root) { BuildChest(root, "ChestCopper"); });
  resources.RegisterTemplate(kSilverChestTemplate, [](SceneObject& root) { BuildChest(root, "ChestSilver"); });
  resources.RegisterTemplate(kGoldChestTemplate, [](SceneObject& root) { BuildChest(root, "ChestGold"); });
  for (const Icon& icon : kIcons)
    resources.RegisterTemplate(std::string(kChestPrizeIconFolder) + icon.name,
                               [material = icon.material](SceneObject& root) { Box(root, "Icon", {}, {12, 12, 4}, material); });
}
