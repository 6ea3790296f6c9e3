// Screens and popups: the chest button of the main menu and the game-over screen.
#include "ui/menus/ChestButtonInFrontUI.h"

#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "ui/menus/ChestLooks.h"

using chestlooks::SetActive;

void ChestButtonInFrontUI::ShowCountdown() {
  if (engine::ui::Label* label = coutingLbl.get())
    if (text_.Update(CountDownText::kDefaultFormat, ts)) label->setText(text_.text());
}

void ChestButtonInFrontUI::Show() {
  GameDataInfo& profile = GameDataInfo::Instance();
  ts = profile.SliverWaitingTime();
  if (ts > engine::TimeSpan::Zero()) {
    SetActive(counting, true);
    SetActive(normal, false);
    SetActive(opened, false);
    // The free look of an earlier copper chest would otherwise stay over the countdown.
    SetActive(free, false);
    isCounting = true;
    text_.Reset();
    ShowCountdown();
    return;
  }
  isCounting = false;
  SetActive(counting, false);
  if (profile.CanSliverOpenNow()) {
    SetActive(normal, false);
    SetActive(opened, true);
    SetActive(free, false);
    return;
  }
  if (profile.CopperWaitingTime() > engine::TimeSpan::Zero()) {
    SetActive(normal, true);
    SetActive(opened, false);
    // The free look belongs to a copper chest that is ready, which this one is not.
    SetActive(free, false);
    if (engine::ui::Sprite* badge = notify.get())
      badge->setEnabled(profile.GetUpgradeAmount(PropType::sliverChest) >= 1);
  } else {
    SetActive(normal, false);
    SetActive(opened, true);
    SetActive(free, true);
  }
}

void ChestButtonInFrontUI::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.OnOpenChestEvent.Remove(this, &ChestButtonInFrontUI::Show);
  profile.OnOpenChestEvent.Add(this, &ChestButtonInFrontUI::Show);
}

void ChestButtonInFrontUI::OnDisabled() {
  GameDataInfo::Instance().OnOpenChestEvent.Remove(this, &ChestButtonInFrontUI::Show);
}

void ChestButtonInFrontUI::OnLateFrame() {
  if (!isCounting) return;
  ts = GameDataInfo::Instance().SliverWaitingTime();
  if (ts <= engine::TimeSpan::Zero()) {
    isCounting = false;
    Show();
    return;
  }
  ShowCountdown();
}
