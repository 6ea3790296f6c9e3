// Screens and popups: the currency box that the base screen adds to menu screens: the player's
// coins and gems, kept up to date while it shows, and its button to the shop.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"

class CoinBoxSizer : public engine::Component {
 public:
  // Right after the base screen made the box: which balances show, and the box's depth.
  void Init(bool coinsEnabled, bool keysEnabled);
  void EnableElements(bool coinsEnabled, bool keysEnabled);
  void OnCoinsChanged();
  void OnKeysChanged();
  bool updateAutomatically() const { return _updateAutomatically; }
  void updateAutomatically(bool value);
  // The box's shop button ("ChangeToCoinsUI", sent by a message button): the shop popup on its coin tab.
  void ChangeToCoinsUI();

  engine::Handle<engine::SceneObject> _coinsParent;
  engine::Handle<engine::SceneObject> _keysParent;
  engine::Handle<engine::ui::Label> coinAmountLabel;
  engine::Handle<engine::ui::Label> keyAmountLabel;
  float _depthOffset_default = -1;
  bool isInitialized = false;
  engine::Handle<engine::ui::Anchor> parentAnchor;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool _updateAutomatically = true;
};
