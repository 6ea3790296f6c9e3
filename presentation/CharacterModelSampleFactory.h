// Presentation: stand-alone character samples, one per character model name, dressed in an outfit
// and kept for reuse; a lighter model than the runner for pictures of a character.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "presentation/CharacterCustomization.h"
#include "presentation/ICharacterModel.h"

class CharacterModelSample : public engine::Component, public ICharacterModel {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::SceneObject* BoneHead() const override { return _boneHead.get(); }
  engine::SceneObject* BoneHelmet() const override { return _boneHelmet.get(); }
  engine::SceneObject* BoneRightHand() const override { return _boneRightHand.get(); }

  // A sample stands in its default pose.
  void OnCreated() override;

  std::vector<engine::Handle<engine::SceneObject>> _characters;
  engine::Handle<engine::SceneObject> _boneHead;
  engine::Handle<engine::SceneObject> _boneRightHand;
  engine::Handle<engine::SceneObject> _boneHelmet;
  std::vector<CharacterCustomization::CustomControl> Customs;
};

class CharacterModelSampleFactory : public engine::Component {
 public:
  static CharacterModelSampleFactory* Instance();
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  engine::SceneObject* GetCharacterModelSample(std::string_view modelName, int outfitIndex) {
    return BuildCharacter(modelName, outfitIndex);
  }

  std::string characterModelSamplePrefab;
  std::map<std::string, engine::Handle<engine::SceneObject>, std::less<>> CMSamples;

 private:
  engine::SceneObject* BuildCharacter(std::string_view modelName, int outfitIndex);
};
