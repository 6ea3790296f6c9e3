// Screens and popups: the silver chest container's looks, its countdown's events and opening.
#include "ui/menus/SliverChestContainerHelp.h"

#include <algorithm>

#include "engine/Time.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/ChestLooks.h"

// Ties the silver chest's countdown, open button, picture and slot list together and animates the
// button's growth. OnStarted subscribes to the timer and the profile: timer events are passed on
// to the button, while a profile change redraws the picture and the list. Show can start the
// countdown at once, StartOpen starts it after the growth, and ClearOtherShow ends it.
// AnimateScale only stores the growth's values; OnFrame carries it out.
void SliverChestContainerHelp::OnCreated() {
  if (ChestOpenButton* button = openbutton.get()) button->Init(this);
  if (ChestList* list = chestList.get()) list->Init();
}

void SliverChestContainerHelp::OnStarted() {
  // Keeps a repeated start from adding the handlers twice, and tells OnDestroyed whether there is
  // anything to remove.
  if (subscribed_) return;
  subscribed_ = true;
  if (CountDownTime* timer = countDown.get()) {
    timer->onRefreshWhenTimeEnd.Add(this, &SliverChestContainerHelp::OnRefreshWhenTimeEndDelegate);
    timer->onRefreshWhenTimeUpdate.Add(this, &SliverChestContainerHelp::OnRefreshWhenTimeUpdateDelegate);
  }
  GameDataInfo::Instance().onPowerupAmountChanged.Add(this, &SliverChestContainerHelp::RefreshChestContainer);
}

void SliverChestContainerHelp::OnDestroyed() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (CountDownTime* timer = countDown.get()) {
    timer->onRefreshWhenTimeEnd.Remove(this, &SliverChestContainerHelp::OnRefreshWhenTimeEndDelegate);
    timer->onRefreshWhenTimeUpdate.Remove(this, &SliverChestContainerHelp::OnRefreshWhenTimeUpdateDelegate);
  }
  GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &SliverChestContainerHelp::RefreshChestContainer);
}

void SliverChestContainerHelp::Show() {
  // The button settles its state first; the countdown starts here only when that state is
  // OpenImmediately.
  if (ChestOpenButton* button = openbutton.get())
    if (button->Show() == ChestOpenButton::State::OpenImmediately)
      if (CountDownTime* timer = countDown.get()) timer->StartCount(CountDownTime::kSliverTimer);
  RefreshChestContainer();
}

void SliverChestContainerHelp::RefreshChestContainer() {
  ChestList* list = chestList.get();
  const bool owned = GameDataInfo::Instance().GetUpgradeAmount(PropType::sliverChest) >= 1;
  // Without a slot list the empty picture is used even if a chest is owned.
  if (engine::ui::Sprite* chest = currentChestSpr.get()) chest->setSpriteName(owned && list ? kOwnedSprite : kEmptySprite);
  if (list) list->Refresh();
}

void SliverChestContainerHelp::Open() {
  // Set before the push, so the type is already in place when the popup opens.
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Sliver;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("ChestPopup");
}

void SliverChestContainerHelp::NormalShow() {
  if (isNormal) return;
  chestlooks::Rest(tr);
  if (engine::ui::Sprite* chest = currentChestSpr.get()) chest->transform().setLocalRotation(engine::Quaternion::Identity());
  isNormal = true;
}

void SliverChestContainerHelp::SpecialShow() {
  if (!isNormal) return;
  chestlooks::Wiggle(tr);
  isNormal = false;
}

void SliverChestContainerHelp::ClearOtherShow() {
  if (CountDownTime* timer = countDown.get()) timer->EndCount();
  AnimateScale(0, 1, kGrowSeconds);
}

void SliverChestContainerHelp::StartOpen() {
  AnimateScale(0, 1, kGrowSeconds);
  // Has to follow AnimateScale, which clears this flag; set earlier, the countdown would never
  // start.
  countAfterGrowth_ = true;
}

void SliverChestContainerHelp::SetButtonHeight(float y) {
  if (ChestOpenButton* button = openbutton.get()) button->transform().setLocalScale({1, y, 1});
}

void SliverChestContainerHelp::AnimateScale(float from, float to, float seconds) {
  from_ = from;
  to_ = to;
  seconds_ = seconds;
  factor_ = 0;
  animating_ = true;
  countAfterGrowth_ = false;
  SetButtonHeight(from);
}

void SliverChestContainerHelp::OnFrame() {
  if (!animating_) return;
  // The end is handled one frame after the factor reaches 1. With 0.5 seconds and frames of 0.25,
  // the factor is 0.5, then 1, and the third frame finishes and starts the countdown.
  if (factor_ >= 1) {
    SetButtonHeight(to_);
    animating_ = false;
    if (countAfterGrowth_) {
      countAfterGrowth_ = false;
      if (CountDownTime* timer = countDown.get()) timer->StartCount(CountDownTime::kSliverTimer);
    }
    return;
  }
  // A duration of zero or less jumps straight to the end instead of dividing by it.
  factor_ += seconds_ > 0 ? engine::Time::deltaTime() / seconds_ : 1.0f;
  const float t = std::clamp(factor_, 0.0f, 1.0f);
  SetButtonHeight(from_ + (to_ - from_) * t);
}

void SliverChestContainerHelp::OnRefreshWhenTimeEndDelegate() {
  if (ChestOpenButton* button = openbutton.get()) button->OnRefreshWhenTimeEnd();
}

void SliverChestContainerHelp::OnRefreshWhenTimeUpdateDelegate(engine::TimeSpan left) {
  if (ChestOpenButton* button = openbutton.get()) button->OnRefreshWhenTimeUpdate(left);
}
