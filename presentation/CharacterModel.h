// Presentation: the root of every runner model: attachment points and bones, power-up meshes, the
// outfit it is dressed in, the character's automatic revives, and the boards put on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "presentation/ICharacterModel.h"
#include "profile/Characters.h"

class CharacterCustomization;

class CharacterModel : public engine::Component, public ICharacterModel {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Dresses the model as the profile's current character and outfit and takes its revives.
  void ChangeCharacterOfPlayByPlayerInfo();
  void ChangeCharacterModel(std::string_view modelName, int themeIndex, bool forceChangeMat);
  // Dresses by character with forced re-tinting.
  void ChangeCharacterOfPlayById(Characters::CharacterType character, int themeIndex);

  // Automatic revives left in this run.
  int ReviveCount() const { return _reviveCountLeft; }
  void setReviveCount(int count) { _reviveCountLeft = count; }
  bool CanAutoRevive() const { return autoRevive && _reviveCountLeft > 0; }
  void ResetAutoReviveCount() { _reviveCountLeft = _reviveCount; }

  // Puts the board power-up's current board under the board bone; none without a board template.
  engine::SceneObject* AddHelmetModel();
  // Replaces the board (and its parts) by a menu preview of `boardTemplate` under `root`.
  engine::SceneObject* SetNewHelmet(engine::SceneObject* root, std::string_view boardTemplate, std::string name);
  void DeleteHelmModels();
  void AddModuleHelmetModel(std::string_view partTemplate, bool menu, engine::SceneObject* parent);
  void AddModuleHelmetMenuFX(std::string_view effectTemplate, engine::SceneObject* parent);

  void HideAllPowerups();
  void HideBlobShadow();

  // The idle loops of the body in use, when it has them.
  void StartIdleAnimations(int menuScreen = 0);
  void StartIdlePopupAnimations();
  void StopIdleAnimations();

  // The first animation player in the model, looked up once.
  engine::Animation* GetAnimation();
  engine::SceneObject* GetHelmetRoot() const { return helmetRoot.get(); }

  engine::SceneObject* BoneHead() const override { return headJoint.get(); }
  engine::SceneObject* BoneHelmet() const override { return helmetRoot.get(); }
  engine::SceneObject* BoneRightHand() const override { return rightHand.get(); }

  void OnCreated() override;
  // The player's equipped board is made ahead and put away, for the run's first board.
  void OnStarted() override;
  // Hides a board that ended, to be shown again by the next AddHelmetModel of its template (one
  // of another template goes then).
  void PutAwayHelmetModel(engine::SceneObject& model);

  engine::Handle<engine::SkinnedMeshRenderer> currentRender;
  engine::Handle<engine::SceneObject> helmetRoot;
  engine::Handle<engine::Renderer> meshCoinMagnet;
  engine::Handle<engine::Renderer> meshFlypack;
  engine::Handle<engine::Renderer> meshFlypackPropeller;
  engine::Handle<engine::Renderer> meshBlobShadow;
  engine::Handle<engine::Animation> characterAnimation;
  engine::Handle<engine::Renderer> shadow;
  engine::Handle<engine::SceneObject> flypackThruster;
  engine::Handle<engine::SceneObject> stumbleTrans;
  engine::Handle<engine::SceneObject> Bip;
  engine::Handle<engine::SceneObject> headJoint;
  engine::Handle<engine::SceneObject> rightHand;
  engine::Handle<engine::SceneObject> focus;
  engine::Handle<engine::SceneObject> currentHelmet;
  // The board last put away, shown again when the same template is asked for.
  engine::Handle<engine::SceneObject> spareHelmet;
  std::string spareHelmetTemplate;
  bool autoRevive = false;
  // The character's revive count from the character table.
  int _reviveCount = 0;
  std::vector<engine::Handle<engine::SceneObject>> currentModuleHelmModels;
  std::vector<engine::Handle<engine::Renderer>> currentModuleHelmModelsRenderes;
  engine::Handle<engine::Animation> _animationComponent;
  engine::Handle<CharacterCustomization> characterCustomization;

 private:
  // A locked or unknown current character in the profile (a damaged or edited save) becomes the
  // first character in its first outfit.
  void ResetLockedCurrentCharacter();
  // The table's record of the profile's current character, or of character 0 when the profile
  // names one the table lacks; none when the table has neither.
  const Characters::Model* CurrentCharacterRecord(int& themeIndex);
  void ReportOnce(bool& reported, const std::string& message);

  int _reviveCountLeft = 0;
  bool reportedUnknownCharacter_ = false;
  bool reportedNegativeTheme_ = false;
  bool reportedNoCustomization_ = false;
};
