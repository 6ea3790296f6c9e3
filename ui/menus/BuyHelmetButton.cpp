// Menus: a board offer button: its price and the boards held, the purchase, and the boards added
// or the popup closed by its answer.
#include "ui/menus/BuyHelmetButton.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/ui/Label.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "profile/PurchaseHandler.h"
#include "profile/Upgrades.h"
#include "ui/framework/UIScreenController.h"

int BuyHelmetButton::PriceOf(int number) {
  const Upgrade* row = Upgrades::TryGet(PropType::helmet);
  const int unit = row ? row->getPrice(0) : -1;
  if (unit < 0 || number < 1) return -1;
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{unit} * number, INT32_MAX));
}

void BuyHelmetButton::OnStarted() {
  if (engine::ui::Label* label = priceLabel.get()) {
    const int price = PriceOf(number);
    // A row without a price sells nothing; the button says so rather than "-1".
    label->setText(price < 0 ? std::string("-") : std::to_string(price));
  }
}

void BuyHelmetButton::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.onPowerupAmountChanged.Remove(this, &BuyHelmetButton::UpdateLabels);
  profile.onPowerupAmountChanged.Add(this, &BuyHelmetButton::UpdateLabels);
  UpdateLabels();
}

void BuyHelmetButton::OnDisabled() {
  GameDataInfo::Instance().onPowerupAmountChanged.Remove(this, &BuyHelmetButton::UpdateLabels);
}

void BuyHelmetButton::UpdateLabels() {
  if (engine::ui::Label* label = amountLabel.get())
    label->setText(std::to_string(GameDataInfo::Instance().GetUpgradeAmount(PropType::helmet)));
}

void BuyHelmetButton::OnClick() {
  if (!isActiveAndEnabled()) return;
  PurchaseHandler::Instance().PurchaseHelmet(number, this);
}

void BuyHelmetButton::PurchaseSuccess() { GameDataInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, number); }

void BuyHelmetButton::PurchaseFailure() {
  if (UIScreenController* screens = UIScreenController::Instance()) screens->ClosePopup("HelmetPopup");
}
