// Presentation: bone re-binding by name.
#include "presentation/AddChar.h"

#include "engine/SceneObject.h"

void AddChar::ResetBonesForAllchild() {
  for (const auto& handle : childSkins)
    if (engine::SkinnedMeshRenderer* skin = handle.get()) ResetSkinnedMeshBones(*skin);
}

void AddChar::ResetSkinnedMeshBones(engine::SkinnedMeshRenderer& skin) {
  engine::SceneObject* skeleton = parent.get();
  // Each match keeps its old index, and a bone with no namesake stays null. The list is handed
  // over only after the loop, which still reads the old bones from the skin.
  std::vector<engine::Transform*> bones(skin.boneCount(), nullptr);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const engine::Transform* old = skin.bone(i);
    if (!old) continue;
    if (engine::SceneObject* match = FindNameInChild(old->object().name(), skeleton)) bones[i] = &match->transform();
  }
  // Without a skeleton nothing matches, so the skin ends with a null root bone and null bones
  // throughout.
  engine::SceneObject* root = skeleton ? skeleton->FindChild(kRootBoneName) : nullptr;
  skin.setRootBone(root ? &root->transform() : nullptr);
  skin.setBones(bones);
}

engine::SceneObject* AddChar::FindNameInChild(std::string_view name, engine::SceneObject* root) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (std::size_t i = 0; i < root->childCount(); ++i)
    if (engine::SceneObject* found = FindNameInChild(name, &root->child(i))) return found;
  return nullptr;
}
