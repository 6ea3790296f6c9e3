// The scene contract: each character's outfit set on the runner model: a body, one variant per
// outfit (the default look and the table's themes), a rest pose for the root bone.
#include "content/OutfitContent.h"

#include <memory>
#include <string>

#include "content/LookColours.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "presentation/AnimationClipData.h"
#include "presentation/CharacterCustomization.h"
#include "presentation/CharacterModel.h"
#include "presentation/CustomizeControl.h"

namespace {

using engine::SceneObject;

// The character table's model names, and how many looks each has: its default and its themes.
struct OutfitSet {
  const char* modelName;
  int variants;
};
constexpr OutfitSet kOutfitSets[] = {
    {"Character_Vunto", 3}, {"Character_Pelsa", 3},  {"Character_Dravo", 3},
    {"Character_Kemor", 3}, {"Character_Oru", 3},    {"Character_Bexa", 3},
    {"Character_Haltim", 4}, {"Character_Gorwen", 3}, {"Character_Quembar", 4},
};

// The root bone stands where the model template puts it; a set shown after a menu pose puts it back.
std::shared_ptr<const AnimationClipData> RestPose() {
  auto pose = std::make_shared<AnimationClipData>();
  pose->datas = {{0, "Bip", "m_LocalPosition.x"},
                 {5, "Bip", "m_LocalPosition.y"},
                 {0, "Bip", "m_LocalPosition.z"},
                 {0, "Bip", "m_LocalRotation.x"},
                 {0, "Bip", "m_LocalRotation.y"},
                 {0, "Bip", "m_LocalRotation.z"},
                 {1, "Bip", "m_LocalRotation.w"}};
  return pose;
}

engine::SkinnedMeshRenderer& SkinnedPart(SceneObject& parent, const std::string& name, engine::Transform* rootBone) {
  auto& renderer = SceneObject::Create(name, &parent).AddComponent<engine::SkinnedMeshRenderer>();
  // The runner's size about his root bone (the hips, half his height up): what a window draws
  // of him, as tall and wide as the capsule he collides with.
  renderer.setSharedMesh(engine::Mesh::Create(name, engine::Bounds({0, 0, 0}, {4, 10, 3})));
  if (rootBone) {
    renderer.setRootBone(rootBone);
    renderer.setBones({rootBone});
  }
  return renderer;
}

}  // namespace

void BuildOutfitSets(SceneObject& modelRoot, CharacterModel& model) {
  CharacterCustomization& customization = modelRoot.AddComponent<CharacterCustomization>();
  SceneObject& outfits = SceneObject::Create("Outfits", &modelRoot);
  outfits.ReserveChildren(std::size(kOutfitSets));
  engine::Transform* rootBone = model.Bip ? &model.Bip->transform() : nullptr;
  const std::shared_ptr<const AnimationClipData> pose = RestPose();
  for (const OutfitSet& entry : kOutfitSets) {
    SceneObject& setObject = SceneObject::Create(entry.modelName, &outfits);
    CustomizeControl& set = setObject.AddComponent<CustomizeControl>();
    set.anim = model.characterAnimation;
    set.clipdata = pose;
    engine::SkinnedMeshRenderer& body = SkinnedPart(setObject, "Body", rootBone);
    set.body.reset(&body);
    for (int look = 0; look < entry.variants; ++look) {
      const std::string name = std::string(entry.modelName) + "_" + std::to_string(look);
      engine::SkinnedMeshRenderer& variant = SkinnedPart(setObject, "Skin" + std::to_string(look), rootBone);
      // Every look keeps the runner's colour: on the flat-shaded view he must read as the runner
      // whatever he wears.
      variant.setSharedMaterial(lookcolours::Coloured("Custom/Character", name, lookcolours::kRunner));
      variant.object().SetActive(false);
      set.Skins.emplace_back(&variant);
    }
    body.setSharedMaterial(set.Skins.front()->sharedMaterial());
    // Hidden until dressing picks the set.
    setObject.SetActive(false);
    customization.Customs.push_back({entry.modelName, engine::Handle<CustomizeControl>(&set)});
  }
}
