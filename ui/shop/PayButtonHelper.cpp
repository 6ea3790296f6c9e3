// Screens and popups: the paid-offer rows' owned state and their popups.
#include "ui/shop/PayButtonHelper.h"

#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"

// Shows a paid-offer row as buyable or owned and opens the offer's popup. Init sets the bill id
// that IsOwned and OnBuyClick branch on. Refresh turns the profile's state into the two marks; it
// runs from Init, on each enabling and on the profile's purchase event while enabled.
void PayButtonHelper::Init(int id) {
  billId = id;
  // The id starts at 0, which equals kRemoveAds, so an enabling before Init shows that offer's
  // state until this refresh.
  Refresh();
}

bool PayButtonHelper::IsOwned() const {
  const GameDataInfo& profile = GameDataInfo::Instance();
  if (billId == kDoubleCoins) return profile.doubleCoinForever();
  if (billId == kRemoveAds) return profile.hasRemoveAds();
  // The value pack ends here too, so its row keeps the buy mark.
  return false;
}

void PayButtonHelper::Refresh() {
  const bool owned = IsOwned();
  if (engine::SceneObject* buy = buyBtn.get()) buy->SetActive(!owned);
  if (engine::SceneObject* mark = check.get()) mark->SetActive(owned);
}

void PayButtonHelper::OnBuyClick() {
  const char* popup = billId == kRemoveAds     ? "RemoveAdsPopup"
                      : billId == kDoubleCoins ? "DoubleCoinsPopup"
                      : billId == kValuePack   ? "ValuePackPopup"
                                               : nullptr;
  if (!popup) return;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup(popup);
}

// Also refreshed on each enabling: the remove-ads flag raises no event of its own.
void PayButtonHelper::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.OnPayAdPurchaseSuccessed.Remove(this, &PayButtonHelper::Refresh);
  profile.OnPayAdPurchaseSuccessed.Add(this, &PayButtonHelper::Refresh);
  Refresh();
}

void PayButtonHelper::OnDisabled() {
  GameDataInfo::Instance().OnPayAdPurchaseSuccessed.Remove(this, &PayButtonHelper::Refresh);
}
