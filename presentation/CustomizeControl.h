// Presentation: one character's outfit set on a runner model: its body, the outfit variants by
// theme index, and the pose the set takes when it is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "presentation/AnimationClipData.h"
#include "presentation/AvatarEyeAnimation.h"

class CustomizeControl : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Shows the variant at `index` and gives its material to the body; an index outside the
  // variants hides them all and leaves the body as it was.
  void ChangeSkin(int index);
  // Re-tints every variant and the body with copies of their materials on `shader`.
  void ChangeMats();
  // Puts the transforms named by `clipdata` back to their rest values.
  void ResetTransform();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Handle<engine::SkinnedMeshRenderer> body;
  std::vector<engine::Handle<engine::SkinnedMeshRenderer>> Skins;
  std::shared_ptr<const AnimationClipData> clipdata;
  // Poses by a frozen clip instead of clipdata.
  bool adjustAnimation = false;
  std::shared_ptr<engine::AnimationClip> animClip;
  int frame = 0;
  int totalFrame = 0;
  std::string shader = "Custom/CharacterTint";
  engine::Handle<engine::Animation> anim;
  engine::Handle<AvatarEyeAnimation> eyeAnima;

 private:
  void TakeParts();
  bool partsTaken_ = false;
};
