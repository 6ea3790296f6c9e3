// Screens and popups: the free-reward popup's panel, its collect and close buttons.
#include "ui/popups/GetFreeRewardPopup.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "services/QueltSdk.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UIScreenController.h"

// Shows one reward at a time from the request that FreeRewardManager holds. Show and Reset copy
// that request into popupData, and ShowRewardPanel draws the title, amount, icon and position from
// the copy. isRewardShowing is set there and lets one button press through; the press clears it,
// closes the popup and hands the answer to the manager as Collect or Close. Hide empties the copy
// and puts the panel back at its hidden height.
void GetFreeRewardPopup::Init() {
  UIBaseScreen::Init();
  engine::ui::Binder parts(object());
  if (engine::ui::Button* take = parts.Get<engine::ui::Button>("RewardBG/Take"))
    take->onClick.Add(this, &GetFreeRewardPopup::GetBtnOnClick);
  if (engine::ui::Button* close = parts.Get<engine::ui::Button>("RewardBG/Close"))
    close->onClick.Add(this, &GetFreeRewardPopup::CloseBtnOnClick);
  MoveRewardBG(kHiddenY);
}

void GetFreeRewardPopup::MoveRewardBG(float y) {
  // Writes the whole local position, so x and z become 0 whatever the template had there.
  if (engine::SceneObject* panel = RewardBG.get()) panel->transform().setLocalPosition({0, y, 0});
}

void GetFreeRewardPopup::Show() {
  popupData = FreeRewardManager::Instance().GetRewardPopupData();
  // The request has to be fetched first, because showAd is part of it.
  if (popupData.showAd) ShowHLInterstitial();
  UIBaseScreen::Show();
  ShowRewardPanel();
}

void GetFreeRewardPopup::Reset() {
  // Redraws in place: the base Show is not run and showAd is not looked at, so a replaced request
  // asks for no interstitial.
  popupData = FreeRewardManager::Instance().GetRewardPopupData();
  ShowRewardPanel();
}

void GetFreeRewardPopup::ShowHLInterstitial() {
  if (!GameDataInfo::Instance().hasRemoveAds()) QueltSdk::Instance().ShowAd("");
}

std::string GetFreeRewardPopup::IconOf(FreeRewardType type, const UIPosScalesAndAtlas* constants) {
  const UIPosScalesAndAtlas& c = constants ? *constants : UIPosScalesAndAtlas::Defaults();
  switch (type) {
    case FreeRewardType::coins:
    case FreeRewardType::viewcoins:
    case FreeRewardType::doublecoins: return c.coin;
    case FreeRewardType::keys:
    case FreeRewardType::viewkeys: return c.key;
    case FreeRewardType::headsprint: return c.headsprint;
    case FreeRewardType::scorebooster: return c.scorebooster;
    case FreeRewardType::characterToken: return c.fragment;
    case FreeRewardType::cm: return c.CM;
    case FreeRewardType::dc: return c.DC;
    case FreeRewardType::ds: return c.DS;
    case FreeRewardType::fp: return c.FP;
    case FreeRewardType::notset: break;
  }
  return {};
}

void GetFreeRewardPopup::ShowRewardPanel() {
  // Arms both buttons again, which is what lets a request that arrives through Reset be answered.
  isRewardShowing = true;
  if (engine::ui::Label* title = titleLbl.get()) title->setText("Rewards");
  // A daily chest shows the chest it gives, not a bare "X 0" over the last reward's icon.
  const bool chestDay = popupData.rewardType == FreeRewardType::notset && popupData.chest.has_value();
  // With notset, num 0 and a chest amount of 2, the label reads "X2". The chest is dereferenced
  // just where chestDay has proved it present.
  const std::int32_t amount = chestDay ? popupData.chest->amount : popupData.num;
  if (engine::ui::Label* label = amountLbl.get()) label->setText("X" + engine::ToText(amount));
  if (engine::ui::TouchArea* close = closeBtn.get()) close->object().SetActive(popupData.useCloseBtn);
  if (engine::ui::Sprite* icon = ShowRewardIcon.get()) {
    std::string sprite = IconOf(popupData.rewardType, UIPosScalesAndAtlas::Instance());
    if (chestDay) {
      switch (popupData.chest->type) {
        case Chest::Type::Sliver: sprite = sliverChestIcon; break;
        case Chest::Type::Copper: sprite = copperChestIcon; break;
        case Chest::Type::Gold: sprite = goldChestIcon; break;
      }
    }
    if (!sprite.empty()) icon->setSpriteName(sprite);
  }
  const UIScreenController* screens = UIScreenController::Instance();
  const bool overGameOver = screens && screens->GetTopScreenName() == "EndlessGameoverUI";
  // Over the game-over screen the panel sits at 0, otherwise at 30; both replace the 330 it was
  // parked at.
  MoveRewardBG(overGameOver ? kOverGameOverY : kShownY);
  if (engine::SceneObject* panel = RewardBG.get()) panel->SetActive(true);
}

void GetFreeRewardPopup::Hide() {
  if (engine::SceneObject* panel = RewardBG.get()) panel->SetActive(false);
  isRewardShowing = false;
  popupData = FreeRewardPopupData();
  UIBaseScreen::Hide();
  MoveRewardBG(kHiddenY);
}

void GetFreeRewardPopup::CloseSelf() {
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(std::string(kPopupName));
}

// Both buttons close this popup by its name before the request is answered: a callback that
// closes the popup at the head of the queue (the shortage offer's) then closes its own, and one
// that asks for the next reward finds this popup gone and shows it afresh.
void GetFreeRewardPopup::GetBtnOnClick() {
  if (!isRewardShowing) return;
  // Cleared before the calls below: a second click is dropped, and if Collect shows the next
  // reward at once, the flag set for it is not wiped afterwards.
  isRewardShowing = false;
  CloseSelf();
  FreeRewardManager::Instance().Collect();
}

void GetFreeRewardPopup::CloseBtnOnClick() {
  if (!isRewardShowing) return;
  isRewardShowing = false;
  CloseSelf();
  FreeRewardManager::Instance().Close();
}
