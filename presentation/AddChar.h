// Presentation: re-binds skinned meshes made apart from a skeleton to that skeleton's bones, by
// bone name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class AddChar : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  void ResetBonesForAllchild();
  void ResetSkinnedMeshBones(engine::SkinnedMeshRenderer& skin);
  // `root` itself or the first match depth first; none when nothing has the name.
  static engine::SceneObject* FindNameInChild(std::string_view name, engine::SceneObject* root);

  // The skeleton's root bone under `parent`.
  static constexpr std::string_view kRootBoneName = "Bip001 Pelvis";

  std::vector<engine::Handle<engine::SkinnedMeshRenderer>> childSkins;
  // The skeleton to bind to.
  engine::Handle<engine::SceneObject> parent;
};
