// Screens and popups: the gold chest panel's price and purchase.
#include "ui/menus/GoldChestHelp.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Button.h"
#include "profile/Chest.h"
#include "profile/ChestScreenManager.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "ui/framework/UIScreenController.h"
#include "ui/menus/ChestLooks.h"

// Sells a gold chest for keys. The price comes from the chest table, and both the label and the
// purchase ask Price() for it, so they show and charge the same amount. A click either opens the
// key shortage offer and stops, or takes the keys and then calls Open(), which itself charges
// nothing.
int GoldChestHelp::Price() {
  const Chest::ChestData* data = Chest::TryGetChestData(Chest::Type::Gold);
  return data ? data->GetTotalPrice() : -1;
}

void GoldChestHelp::OnCreated() {
  // A second call would add the click handler again, and one press would then buy twice.
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder parts(object());
  if (auto* buy = parts.Get<engine::ui::Button>("Buy")) buy->onClick.Add(this, &GoldChestHelp::OnBuyButtonClick);
}

void GoldChestHelp::Show() { chestlooks::ShowPrice(price, Price()); }

void GoldChestHelp::OnBuyButtonClick() {
  const int cost = Price();
  // Without its price the chest would be given away.
  if (cost < 0) {
    engine::Log::Error("GoldChestHelp: the chest table has no gold chest; nothing is sold", &object());
    return;
  }
  GameDataInfo& profile = GameDataInfo::Instance();
  if (profile.amountOfKeys() < cost) {
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(cost);
    return;
  }
  // With 45 keys and a price of 30, 15 remain.
  profile.amountOfKeys(std::max(0, profile.amountOfKeys() - cost));
  Open();
}

void GoldChestHelp::Open() {
  // Set before the push, so the type is already in place when the popup starts.
  ChestScreenManager::chestTypeOfOpened = Chest::Type::Gold;
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("ChestPopup");
}
