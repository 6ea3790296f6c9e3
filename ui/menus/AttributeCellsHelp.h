// Menus: the character screen's four attribute cells: filling them for the shown character, the
// attribute offered for a free video, its reward, and the cover while the character is locked.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "profile/Characters.h"
#include "profile/IPurchase.h"
#include "services/QueltSdk.h"
#include "ui/menus/AttributeCell.h"

class AttributeCellsHelp : public engine::Component, public IPurchase {
 public:
  // Below this tier the lowest attribute may be raised for a video.
  static constexpr int kFreeTierLimit = 5;

  // Once, from the character screen's Init, for the shown character.
  void InitAttributeCells();
  void UpdateAttributeCells(Characters::CharacterType characterType);
  void UpdateAttributeCells(const Characters::Model& model);
  // The cover shows exactly while the character is locked.
  void UpdateMask(Characters::CharacterType characterType);
  void OnUpdate();
  // The attribute offered for a video: the first of the lowest tier below its max, while that
  // tier is below kFreeTierLimit and views are left today; -1 for none.
  int JudgeForce(const Characters::Model& model);
  void OnFreeView(QueltSdk::AdEventType eventType, int rewardId, const std::string& text);
  void DelayInvoke();
  void PurchaseFailure() override {}
  void PurchaseSuccess() override;

  // How many of the record's attributes the cells can show: its attributes up to the first unset
  // one, or -1 (logged) when that is not attributeCount or the cells are fewer.
  int CheckedAttributeCount(const Characters::Model& model, Characters::CharacterType characterType) const;

  // ---- Template settings ----
  engine::Handle<engine::SceneObject> maskGo;
  std::vector<engine::Handle<AttributeCell>> attributeCells;
  int attributeCount = 4;

  // ---- Run-time state ----
  int freeId = -1;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void HideCells(int from);
  engine::Event<>::Token purchaseToken_ = 0;
};
