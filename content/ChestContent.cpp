// The scene contract: the chest models (a lid and a body whose player holds "down" and "up") and
// the nine prize icons.
#include "content/ChestContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/LookColours.h"
#include "engine/Animation.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// The chest presses down before the lid flies up; "up" is the longer, so the prizes leave with it.
constexpr float kDownLength = 0.5f;
constexpr float kUpLength = 1.0f;

// Adds one visible part under the parent. The bounds are centred on the part itself and the
// transform carries the offset, so the centre must not be added to the bounds as well. There is no
// collider, so a part is only something to look at.
void Box(SceneObject& parent, std::string name, const Vector3& centre, const Vector3& size, std::string material,
         const engine::Color& colour) {
  SceneObject& part = SceneObject::Create(std::move(name), &parent);
  part.transform().setLocalPosition(centre);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.setLocalBounds(engine::Bounds({}, size));
  renderer.setSharedMaterial(lookcolours::Coloured("Chests", std::move(material), colour));
}

// Made on the first call and then shared by every chest, so building another chest adds no new
// clip. The static keeps it alive, which makes the returned reference good for the rest of the
// process.
const std::shared_ptr<engine::AnimationClip>& DownClip() {
  static const auto clip = engine::AnimationClip::Create("down", kDownLength);
  return clip;
}

const std::shared_ptr<engine::AnimationClip>& UpClip() {
  static const auto clip = engine::AnimationClip::Create("up", kUpLength);
  return clip;
}

// The parts stack from the root's origin upwards: the body is 20 high around y 10 and fills 0 to
// 20, the lid is 8 high around y 24 and fills 20 to 28. Change one height and the other part's
// centre has to move with it.
void BuildChest(SceneObject& root, const char* material, const engine::Color& colour) {
  SceneObject& model = SceneObject::Create("Model", &root);
  Box(model, "Body", {0, 10, 0}, {40, 20, 28}, material, colour);
  Box(model, "Lid", {0, 24, 0}, {40, 8, 28}, material, colour);
  auto& player = model.AddComponent<engine::Animation>();
  // Without this a new chest could start a clip by itself; the clips wait to be played by name.
  player.setPlayAutomatically(false);
  player.AddClip(DownClip());
  player.AddClip(UpClip());
}

// The name is the last part of the template's path, so "coin" is loaded as
// "Prefabs/Chests/Prizes/coin". Renaming one breaks whoever loads it by that path.
struct Icon {
  const char* name;
  const char* material;
  engine::Color colour;
};

// A prize shows in the colour of what it gives.
constexpr Icon kIcons[] = {
    {"coin", "PrizeCoin", lookcolours::kCoin},
    {"key", "PrizeGem", lookcolours::kKey},
    {"scoreboost", "PrizeScoreBooster", lookcolours::kPrizeScoreBooster},
    {"startprint", "PrizeHeadStart", lookcolours::kPrizeHeadStart},
    {"fragment", "PrizeFragment", lookcolours::kPrizeFragment},
    {"cm", "PrizeTokenMagnet", lookcolours::kMagnet},
    {"ds", "PrizeTokenMultiplier", lookcolours::kDoubleScore},
    {"dc", "PrizeTokenCoins", lookcolours::kDoubleCoins},
    {"fp", "PrizeTokenJetPack", lookcolours::kFlypack},
};

}  // namespace

// Registers a builder for each path; the models are put together inside the builders, under the
// root they are handed. The three chests differ only in material name and colour, and the icons
// come from the table, so a new prize needs just a new row there.
void RegisterChestModels(engine::ResourceStore& resources) {
  resources.RegisterTemplate(kCopperChestTemplate, [](SceneObject& root) { BuildChest(root, "ChestCopper", lookcolours::kChestCopper); });
  resources.RegisterTemplate(kSilverChestTemplate, [](SceneObject& root) { BuildChest(root, "ChestSilver", lookcolours::kChestSilver); });
  resources.RegisterTemplate(kGoldChestTemplate, [](SceneObject& root) { BuildChest(root, "ChestGold", lookcolours::kChestGold); });
  for (const Icon& icon : kIcons)
    resources.RegisterTemplate(std::string(kChestPrizeIconFolder) + icon.name,
                               [material = icon.material, colour = icon.colour](SceneObject& root) {
                                 // The builder holds its own copies of the material name's pointer
                                 // and the colour, so it does not depend on the loop variable. The
                                 // pointer stays good because it leads to a string literal.
                                 Box(root, "Icon", {}, {12, 12, 4}, material, colour);
                               });
}
