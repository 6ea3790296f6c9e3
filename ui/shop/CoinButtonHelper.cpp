// Screens and popups: a currency-pack row's set-up, again on the frame after each enabling.
#include "ui/shop/CoinButtonHelper.h"

#include "engine/Format.h"
#include "services/InAppData.h"
#include "ui/shop/CoinScreen.h"

// Binds a currency-pack row to one product key and fills its face through the inherited
// ShowNoDiscount. Init has to come first: it stores the key and the references, then runs _Setup
// at once. A later enabling only sets a flag, and the next OnFrame runs _Setup again.
void CoinButtonHelper::Init(int sendIndex) {
  inited = true;
  index = sendIndex;
  engine::SceneObject* parent = object().parent();
  onDisplayParent.reset(nullptr);
  if (parent)
    for (std::size_t i = 0; i < parent->childCount(); ++i)
      if (parent->child(i).name() == "000") onDisplayParent.reset(&parent->child(i));
  coinScreen.reset(parent ? parent->GetComponentInParent<CoinScreen>() : nullptr);
  _Setup();
}

std::string CoinButtonHelper::BackupDescription(const InAppProfile& product) {
  if (product.type == InAppData::DataType::Coin) return engine::Format("{0} Coins", product.amountOfCoins);
  return engine::Format("{0} Gems", product.amountOfKeys);
}

void CoinButtonHelper::_Setup() {
  const InAppProfile* product = Product(index);
  ShowNoDiscount(index, product ? BackupDescription(*product) : std::string());
  engine::SceneObject* parent = object().parent();
  // A row found under the "000" object that Init remembered moves up one level, to that object's
  // own parent.
  if (parent && parent == onDisplayParent.get()) object().SetParent(parent->parent());
}

void CoinButtonHelper::OnEnabled() {
  if (inited) scheduleSetup = true;
}

void CoinButtonHelper::OnFrame() {
  if (!scheduleSetup) return;
  scheduleSetup = false;
  if (inited) _Setup();
}
