// Screens and popups: the upgrade buy button's purchase.
#include "ui/shop/UngradeBuyButtonHelp.h"

#include "profile/PurchaseHandler.h"

void UngradeBuyButtonHelp::OnClick() {
  if (_purchaseInProgress) return;
  _purchaseInProgress = true;
  // The handler answers before it returns, which clears the flag again.
  PurchaseHandler::Instance().PurchaseUpgrade(_type, this);
}
