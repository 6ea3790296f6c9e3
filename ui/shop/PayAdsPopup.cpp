// Screens and popups: the paid offer popup's buy button.
#include "ui/shop/PayAdsPopup.h"

void PayAdsPopup::OnCreated() {
  if (engine::ui::Button* buy = buyButton.get()) {
    buy->onClick.Remove(this, &PayAdsPopup::OnBuyButtonClick);
    buy->onClick.Add(this, &PayAdsPopup::OnBuyButtonClick);
  }
}
