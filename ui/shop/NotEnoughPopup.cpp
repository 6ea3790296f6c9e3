// Screens and popups: the shortage popup's offer, buttons and video top-up.
#include "ui/shop/NotEnoughPopup.h"

#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/FreeRewardManager.h"
#include "services/QueltSdkListener.h"
#include "services/RewardAdId.h"
#include "ui/framework/RewardVideoRequest.h"
#include "ui/framework/UIScreenController.h"
#include "ui/shop/ShopPopup.h"

namespace {

// Shows the current shortage offer and carries out the player's choice: close, go to the shop or
// the chests, or watch a video. Show copies the offer from InAppManager, and DelayInvoke later
// reads that copy to choose the currency paid. A finished video goes from the ad event to
// OnFreeReward, which stores its reward id in type, and after kPayoutDelay to DelayInvoke. The
// popup listens for the ad event from OnEnabled until OnDisabled.
constexpr const char* kDelayInvoke = "DelayInvoke";
constexpr double kPayoutDelay = 0.1;
constexpr int kShortageVideo = static_cast<int>(RewardAdId::ShortageTopUp);

}  // namespace

void NotEnoughPopup::Init() {
  UIBaseScreen::Init();
  // A second Init would otherwise add each click handler again, and one tap would act twice.
  if (_bound) return;
  _bound = true;
  struct Handler {
    const char* path;
    void (NotEnoughPopup::*click)();
  };
  static constexpr Handler kButtons[] = {
      {"Panel/Buy", &NotEnoughPopup::OnBuyClicked},       {"Panel/OpenChest", &NotEnoughPopup::OnOpenChestClicked},
      {"Panel/FreeView", &NotEnoughPopup::OnFreeViewClick}, {"Panel/Ok", &NotEnoughPopup::OnOkClicked},
      {"Panel/Cancel", &NotEnoughPopup::OnCancelClicked},
  };
  // Each template carries the buttons it wants; a missing one is simply not there.
  for (const Handler& handler : kButtons)
    if (engine::SceneObject* part = object().FindChild(handler.path))
      if (auto* button = part->GetComponent<engine::ui::Button>()) button->onClick.Add(this, handler.click);
}

void NotEnoughPopup::Show() {
  UIBaseScreen::Show();
  // Cleared first, so that without an InAppManager popupData() gives null; the labels then keep
  // their earlier text.
  _hasPopupData = false;
  InAppManager* offers = InAppManager::existing();
  if (!offers) return;
  _popupData = offers->GetPopupData();
  _hasPopupData = true;
  if (engine::ui::Label* title = popupTitle.get()) title->setText(_popupData.popupTitle);
  if (engine::ui::Label* text = popupDescription.get()) text->setText(_popupData.popupDescription);
}

void NotEnoughPopup::Hide() {
  UIBaseScreen::Hide();
  _hasPopupData = false;
}

void NotEnoughPopup::OnEnabled() {
  auto& ads = QueltSdkListener::OnAdEvent();
  // Removing first keeps a single registration, so one finished video is not handled twice.
  ads.Remove(this, &NotEnoughPopup::OnFreeReward);
  ads.Add(this, &NotEnoughPopup::OnFreeReward);
}

void NotEnoughPopup::OnDisabled() { QueltSdkListener::OnAdEvent().Remove(this, &NotEnoughPopup::OnFreeReward); }

void NotEnoughPopup::CloseSelf() {
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup(object().name());
}

void NotEnoughPopup::OnBuyClicked() {
  CloseSelf();
  // The flag has to be set before the push, because ShopPopup reads it in Show to pick its tab.
  ShopPopup::ShowCoinShop(true);
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("ShopPopup");
}

void NotEnoughPopup::OnOpenChestClicked() {
  CloseSelf();
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushScreen(nullptr, "ChestScreen");
}

void NotEnoughPopup::OnFreeViewClick() { RewardVideoRequest::Ask(RewardAdId::ShortageTopUp); }

void NotEnoughPopup::OnOkClicked() { CloseSelf(); }

void NotEnoughPopup::OnCancelClicked() { CloseSelf(); }

void NotEnoughPopup::OnFreeReward(QueltSdk::AdEventType event, int rewardId, const std::string&) {
  if (event != QueltSdk::AdEventType::RewardAdShowFinished) return;
  type = rewardId;
  Invoke(kDelayInvoke, kPayoutDelay, [this] { DelayInvoke(); });
}

void NotEnoughPopup::DelayInvoke() {
  // The id is checked only here, so a video with another reward id pays nothing through this
  // popup.
  if (type != kShortageVideo) return;
  // A coin offer pays 500 as viewcoins; any other offer, or no offer data, pays 2 as viewkeys.
  const bool coins = _hasPopupData && _popupData.isCoins;
  // Both popups close by name once the reward is taken: this one here, the free-reward popup
  // by its own close, so a popup queued between them stays.
  FreeRewardManager::Instance().SetFreeRewardType(
      coins ? FreeRewardType::viewcoins : FreeRewardType::viewkeys, coins ? kFreeViewCoinReward : kFreeViewGemReward,
      false, false,
      [self = engine::Handle<NotEnoughPopup>(this)] {
        // The callback runs later, when the popup may be gone, so it resolves the handle then
        // instead of keeping a raw pointer.
        if (NotEnoughPopup* popup = self.get()) popup->CloseSelf();
      },
      {});
}
