// Screens and popups: the free-reward popup ("GetFreeRewardPopup"): one reward (its icon and
// "X" with the amount) from the free-reward service, paid by its collect button.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/Chest.h"
#include "profile/FreeRewardManager.h"
#include "ui/framework/UIBaseScreen.h"

class UIPosScalesAndAtlas;

class GetFreeRewardPopup : public UIBaseScreen {
 public:
  static constexpr const char* kPopupName = "GetFreeRewardPopup";

  // Binds the collect button "RewardBG/Take" and the close button "RewardBG/Close".
  void Init() override;
  // Takes the service's request, shows an interstitial with it when asked, then the panel.
  void Show() override;
  void Hide() override;
  // A new request arrived while the popup shows.
  void Reset() override;

  void ShowHLInterstitial();
  void ShowRewardPanel();
  void GetBtnOnClick();
  void CloseBtnOnClick();

  // The icon a kind shows; empty for notset, which leaves the icon as it was.
  static std::string IconOf(FreeRewardType type, const UIPosScalesAndAtlas* constants);

  engine::Handle<engine::SceneObject> RewardBG;
  engine::Handle<engine::ui::Sprite> ShowRewardIcon;
  engine::Handle<engine::ui::Label> amountLbl;
  engine::Handle<engine::ui::Label> titleLbl;
  engine::Handle<engine::ui::TouchArea> closeBtn;
  float delayGiftClick = 0.5f;
  bool isRewardShowing = false;
  // The request shown; cleared while hidden.
  FreeRewardPopupData popupData;

  // Template settings: the icons of a daily chest by grade.
  std::string sliverChestIcon = "Brindel_icon_jjbx";
  std::string copperChestIcon = "CopperChestIcon";
  std::string goldChestIcon = "GoldChestIcon";

  static constexpr float kHiddenY = 330;
  static constexpr float kOverGameOverY = 0;
  static constexpr float kShownY = 30;

 private:
  void MoveRewardBG(float y);
  // Closes this popup by its name, wherever it stands in the queue.
  static void CloseSelf();
};
