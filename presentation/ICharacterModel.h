// Presentation: what every runner model offers the power-ups and previews: the head, board and
// right-hand bones.
#pragma once

namespace engine {
class SceneObject;
}

class ICharacterModel {
 public:
  virtual ~ICharacterModel() = default;
  virtual engine::SceneObject* BoneHead() const = 0;
  // None when the model has no board bone.
  virtual engine::SceneObject* BoneHelmet() const = 0;
  virtual engine::SceneObject* BoneRightHand() const = 0;
};
