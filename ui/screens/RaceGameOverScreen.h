// Screens and popups: the race result screen ("MatchGameoverUI"): the race's coins, the player's
// medal and place, three result rows, the timed-chest button and the double-coins offer.
#pragma once

#include <array>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIBaseScreen.h"

class RaceGameOverCell;

class RaceGameOverScreen : public UIBaseScreen {
 public:
  // Binds the parts of the template: "Coins/CoinLabel", "Medal/MedalSprite", "Medal/Place", the
  // "DoubleButton" (its touch area and click; its pulse is made here when the template has none),
  // "ChestButton" and the rows "Rows/One", "Rows/Two" and "Rows/Three".
  void Init() override;
  // Shows the screen; the double-coins offer stays hidden, since nothing pays the race's doubled
  // coins.
  void Show() override;
  void Hide() override;

  // The double-coins button: a rewarded video (network first, then a loaded video, else the
  // network-error banner).
  void OnDoubleClick();
  // The double-coins button's touch area and pulse on or off.
  void SetDoubleView(bool active);
  void UpdateDoubleCoinLabels();
  // Listens to the ad events while the screen is enabled; the race pays no video.
  void OnFreeView(QueltSdk::AdEventType /*type*/, int /*rewardId*/, const std::string& /*text*/) {}

  engine::Handle<engine::ui::Label> coinLbl;
  engine::Color doubleCoinLabelColor{1, 0.92f, 0.016f, 1};
  engine::Color coinLabelColor;
  engine::Handle<engine::ui::Sprite> medalSpr;
  engine::Handle<engine::ui::Label> mineMedalLbl;
  engine::Handle<engine::ui::TouchArea> doubleCollider;
  engine::Handle<engine::ui::TweenScale> doubleTs;
  // The timed-chest button's object; its widget comes with the chest widgets.
  engine::Handle<engine::SceneObject> chestButton;
  engine::Handle<RaceGameOverCell> one;
  engine::Handle<RaceGameOverCell> two;
  engine::Handle<RaceGameOverCell> three;
  // Medal sprites by place.
  std::array<std::string, 3> medalSprName;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void HideDoubleOffer();
};
