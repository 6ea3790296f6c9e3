// Screens and popups: the currency box's balances and shop button.
#include "ui/screens/CoinBoxSizer.h"

#include <any>

#include "profile/GameDataInfo.h"
#include "ui/framework/UIScreenController.h"
#include "ui/shop/ShopPopup.h"

namespace {
// Shows the player's coin and key balances and opens the shop from its button. While enabled, the
// box listens to the profile's change events, and each handler writes its label only if that
// balance is visible. Init chooses the visible balances and draws them for the first time; until
// then enabling the box only subscribes.
bool Shows(const engine::Handle<engine::SceneObject>& part) { return part && part->activeSelf(); }
}  // namespace

void CoinBoxSizer::Init(bool coinsEnabled, bool keysEnabled) {
  // Must come before the first refresh below, which skips a balance whose parent is switched off.
  EnableElements(coinsEnabled, keysEnabled);
  if (engine::SceneObject* box = object().parent()) {
    parentAnchor.reset(box->GetComponent<engine::ui::Anchor>());
    engine::Vector3 at = box->transform().localPosition();
    at.z = _depthOffset_default;
    box->transform().setLocalPosition(at);
  }
  // A repeated call still applies the visibility and depth above, but does not draw the balances
  // again.
  if (isInitialized) return;
  OnCoinsChanged();
  OnKeysChanged();
  isInitialized = true;
}

void CoinBoxSizer::EnableElements(bool coinsEnabled, bool keysEnabled) {
  if (engine::SceneObject* coins = _coinsParent.get()) coins->SetActive(coinsEnabled);
  if (engine::SceneObject* keys = _keysParent.get()) keys->SetActive(keysEnabled);
}

void CoinBoxSizer::OnCoinsChanged() {
  // The automatic-update switch holds back coins only; the key count follows its event regardless.
  if (!_updateAutomatically || !Shows(_coinsParent)) return;
  if (engine::ui::Label* label = coinAmountLabel.get()) label->SetNumber(GameDataInfo::Instance().amountOfCoins());
}

void CoinBoxSizer::OnKeysChanged() {
  if (!Shows(_keysParent)) return;
  if (engine::ui::Label* label = keyAmountLabel.get()) label->SetNumber(GameDataInfo::Instance().amountOfKeys());
}

void CoinBoxSizer::updateAutomatically(bool value) {
  _updateAutomatically = value;
  if (!value) return;
  // Catches up with coin changes ignored while the switch was off.
  OnCoinsChanged();
  OnKeysChanged();
}

void CoinBoxSizer::ChangeToCoinsUI() {
  // The tab is chosen before the popup is pushed, so it is already set when the shop opens.
  ShopPopup::ShowCoinShop(true);
  if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("ShopPopup");
}

// The box's shop button reaches it by a message button aimed at this object.
void CoinBoxSizer::OnCreated() {
  OnMessage("ChangeToCoinsUI", [this](const std::any&) { ChangeToCoinsUI(); });
}

void CoinBoxSizer::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.onCoinsChanged.Add(this, &CoinBoxSizer::OnCoinsChanged);
  profile.onKeysChanged.Add(this, &CoinBoxSizer::OnKeysChanged);
  // On later enables the labels are redrawn, since changes made while the box was disabled sent it
  // no event.
  if (!isInitialized) return;
  OnCoinsChanged();
  OnKeysChanged();
}

void CoinBoxSizer::OnDisabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  // Mirrors the Add calls in OnEnabled; each enable must be matched by a removal, or a change
  // would reach the handler of a disabled box.
  profile.onCoinsChanged.Remove(this, &CoinBoxSizer::OnCoinsChanged);
  profile.onKeysChanged.Remove(this, &CoinBoxSizer::OnKeysChanged);
}
