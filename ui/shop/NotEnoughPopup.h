// Screens and popups: the shortage popup ("NotEnoughPopup", and "NotEnoughUpgrdesPopup" for
// upgrade tokens): the offer's title and text, the ways out (shop, chests) and a video top-up.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "services/InAppManager.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIBaseScreen.h"

class NotEnoughPopup : public UIBaseScreen {
 public:
  // Binds the buttons the template carries: "Panel/Buy", "Panel/OpenChest", "Panel/FreeView",
  // "Panel/Ok", "Panel/Cancel" (each optional).
  void Init() override;
  void Show() override;
  void Hide() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void OnBuyClicked();
  void OnOpenChestClicked();
  void OnFreeViewClick();
  void OnOkClicked();
  void OnCancelClicked();

  void OnFreeReward(QueltSdk::AdEventType type, int rewardId, const std::string& tag);
  // Pays the shortage video: the free-reward popup over this one.
  void DelayInvoke();

  // The top-up a shortage video pays (the UI constants' free-view rewards).
  static constexpr int kFreeViewCoinReward = 500;
  static constexpr int kFreeViewGemReward = 2;

  // Template settings.
  engine::Handle<engine::ui::Label> popupTitle;
  engine::Handle<engine::ui::Label> popupDescription;
  engine::Handle<engine::SceneObject> buy;

  // The offer shown; none while hidden.
  const PopupData* popupData() const { return _hasPopupData ? &_popupData : nullptr; }
  // The reward id of the last video reported finished while enabled; -1 before the first.
  int type = -1;

 private:
  // Closes this popup by its own name (it is shown under either of two).
  void CloseSelf();

  PopupData _popupData;
  bool _hasPopupData = false;
  bool _bound = false;
};
