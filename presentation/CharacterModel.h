// Presentation: the root of every runner model: bones, power-up meshes, automatic revives and the
// board; dressing by outfit comes with the presentation issue.
#pragma once

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

class CharacterModel : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Automatic revives left in this run.
  int ReviveCount() const { return _reviveCountLeft; }
  void setReviveCount(int count) { _reviveCountLeft = count; }
  bool CanAutoRevive() const { return autoRevive && _reviveCountLeft > 0; }
  void ResetAutoReviveCount() { _reviveCountLeft = _reviveCount; }

  void HideBlobShadow();
  void HideAllPowerups();
  // Puts the board power-up's current board under the board bone; none without a board template.
  // The board last put away is shown again when the same one is asked for, so a board starts
  // without making objects.
  engine::SceneObject* AddHelmetModel();
  // Hides a board that ended, to be shown again by the next AddHelmetModel of its template (one
  // of another template goes then).
  void PutAwayHelmetModel(engine::SceneObject& model);
  // The equipped board is made ahead, put away, for the run's first board.
  void OnStarted() override;

  engine::SceneObject* BoneHead() const { return headJoint.get(); }
  engine::SceneObject* BoneHelmet() const { return helmetRoot.get(); }
  engine::SceneObject* BoneRightHand() const { return rightHand.get(); }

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
  engine::Handle<engine::SceneObject> spareHelmet;
  std::string spareHelmetTemplate;
  bool autoRevive = false;
  // The character's revive count from the character table.
  int _reviveCount = 0;

 private:
  int _reviveCountLeft = 0;
};
