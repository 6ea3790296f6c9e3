// Screens and popups: the chest screen's silver chest container: the chest being timed, its
// countdown, its open button and the list of the chests waiting behind it.
#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "ui/menus/ChestList.h"
#include "ui/menus/ChestOpenButton.h"
#include "ui/menus/CountDownTime.h"

class SliverChestContainerHelp : public engine::Component {
 public:
  static constexpr const char* kOwnedSprite = "Brindel_icon_jjbx";
  static constexpr const char* kEmptySprite = "Brindel_icon_bxhui";
  static constexpr float kGrowSeconds = 0.5f;

  void Show();
  // The container's chest picture and the slot list.
  void RefreshChestContainer();
  // The silver chest's opening in "ChestPopup".
  void Open();
  void NormalShow();
  void SpecialShow();
  void ClearOtherShow();
  // The open button's height from `from` to `to` over `seconds`; a new one replaces a running one.
  void AnimateScale(float from, float to, float seconds);
  // The button grows, then the silver countdown starts.
  void StartOpen();
  void OnRefreshWhenTimeEndDelegate();
  void OnRefreshWhenTimeUpdateDelegate(engine::TimeSpan left);

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

  bool animating() const { return animating_; }

  engine::Handle<CountDownTime> countDown;
  engine::Handle<engine::ui::TweenRotation> tr;
  engine::Handle<engine::ui::Sprite> currentChestSpr;
  bool isNormal = false;
  engine::Handle<ChestOpenButton> openbutton;
  engine::Handle<ChestList> chestList;

 private:
  void SetButtonHeight(float y);
  bool animating_ = false;
  bool countAfterGrowth_ = false;
  float from_ = 0, to_ = 1, seconds_ = kGrowSeconds, factor_ = 0;
  bool subscribed_ = false;
};
