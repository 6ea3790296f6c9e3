// Menus: an attribute cell's upgrade button: buy the next tier with upgrade tokens, take it for a
// rewarded video, or show that the attribute is full.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "profile/AttributeType.h"
#include "profile/Characters.h"
#include "profile/IPurchase.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class AttributeButton : public engine::Component, public engine::ui::EventHandler, public IPurchase {
 public:
  enum class State : std::int32_t { Buy = 0, FreeView = 1, Complete = 2, None = 3 };

  void InitValue(const Characters::CharacterAttribute& attribute, bool isForce);
  void Refresh();
  void ChangeState(State newState);
  // The price of the next tier against the tokens owned; a tier the ladder has no price for is
  // shown as not for sale.
  void OnBuy();
  void OnClick() override;
  void PurchaseFailure() override;
  void PurchaseSuccess() override;

  // The next tier's price in tokens; below 0 when the upgrade table has none for it.
  int NextPrice() const;

  // ---- Template settings ----
  engine::Handle<engine::SceneObject> buy;
  engine::Handle<engine::ui::Label> needLbl;
  engine::Handle<engine::ui::Sprite> buyBtnSpr;
  engine::Handle<engine::ui::Sprite> iconSpr;
  engine::Handle<engine::SceneObject> freeView;
  engine::Handle<engine::SceneObject> complete;

  // ---- Run-time state ----
  AttributeType type = AttributeType::NOTSET;
  State state = State::None;
  bool force = false;
  int current = 0;
  int max = 0;
  bool _purchaseInProgress = false;
};
