// Menus: the board screen's select-or-buy button: its state from the shown board and the profile,
// the look of each state, and the purchase, selection and video it starts.
#include "ui/menus/HelmetSelectButton.h"

#include <string>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "services/QueltSdk.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/menus/HelmScreen.h"
#include "world/powerups/HelmetManager.h"

// Shows what the player can do with the board on display and carries it out when pressed.
// HelmScreen calls InitButton once and then UpdateSelectState whenever the board or the profile
// may have changed; that call picks one state, which sets the visible parts, the fill and whether
// touch is on. OnClick acts on the stored state without working it out again. A purchase reports
// back through PurchaseSuccess or PurchaseFailure.
void HelmetSelectButton::InitButton(HelmScreen& screen) {
  helmScreen.reset(&screen);
  _isInited = true;
  col.reset(object().GetComponent<engine::ui::TouchArea>());
}

// The id fills the {0} of format, so with the default text id 2 gives "Pevra_btn_gman_02". Touch
// is set in the same step, so the look and the response to a press change together.
void HelmetSelectButton::SetFill(int id, bool touchable) {
  if (engine::ui::Sprite* fill = fillSprite.get()) fill->setSpriteName(engine::Format(format, id));
  if (engine::ui::TouchArea* touch = col.get()) touch->setEnabled(touchable);
}

void HelmetSelectButton::SetFillToGreen() { SetFill(2, false); }
void HelmetSelectButton::SetFillToBlue() { SetFill(3, true); }
void HelmetSelectButton::SetFillToGray() { SetFill(1, false); }
// Uses the same fill as SetFillToGreen but keeps touch on, because here a press starts the video.
void HelmetSelectButton::SetToFreeState() {
  SetState(State::freeView);
  SetFill(2, true);
}
void HelmetSelectButton::SetToAdState() {
  SetState(State::ad);
  SetFillToBlue();
}

// Reads unlocktype and price, so UpdateSelectState must have stored them for this board first.
void HelmetSelectButton::SetToBuyState() {
  SetState(State::buy);
  SetFillToBlue();
  engine::SetActive(buycoinSprite, unlocktype == Helmets::UnlockType::coins);
  engine::SetActive(buykeySprite, unlocktype == Helmets::UnlockType::keys);
  if (engine::ui::Label* label = buypriceLbl.get()) label->setText(std::to_string(price));
}

void HelmetSelectButton::SetToSelectState() {
  SetState(State::select);
  const bool current = helmScreen && GameDataInfo::Instance().currentHelmet() == currentHelmtype;
  // 0 marks the board already in use, 1 one that a press may select; OnClick acts only on 1.
  _selectInt = current ? 0 : 1;
  if (current)
    SetFillToGreen();
  else
    SetFillToBlue();
  engine::SetActive(selectedLabel, current);
  engine::SetActive(selectLabel, !current);
}

void HelmetSelectButton::SetState(State state) {
  _activeState = state;
  engine::SetActive(buy, state == State::buy);
  engine::SetActive(select, state == State::select);
  engine::SetActive(ad, state == State::ad);
  engine::SetActive(free, state == State::freeView);
}

// Ownership is tested first, so an unlocked board is offered for selection whatever its unlock
// type. Next, the second entry of helmOrder gets the free video, even if its type is coins, keys
// or ad. Does nothing before InitButton.
void HelmetSelectButton::UpdateSelectState(Helmets::HelmType helmtype) {
  if (!_isInited) return;
  currentHelmtype = helmtype;
  const Helmets::Helm* helm = Helmets::TryGetHelm(helmtype);
  unlocktype = helm ? helm->unlockType : Helmets::UnlockType::alwaysUnlocked;
  price = helm ? helm->price : 0;
  helmunlocked = HelmetManager::Instance().isHelmetUnlocked(helmtype);
  if (helmunlocked)
    SetToSelectState();
  else if (Helmets::helmOrder.size() > 1 && Helmets::helmOrder[1] == helmtype)
    SetToFreeState();
  else if (unlocktype == Helmets::UnlockType::ad)
    SetToAdState();
  else
    SetToBuyState();
}

void HelmetSelectButton::OnClick() {
  // A press reaches only a button whose touch is on, as a finger would.
  const engine::ui::TouchArea* touch = col.get();
  if (!_isInited || (touch && !touch->enabled())) return;
  switch (_activeState) {
    case State::buy: return PurchaseHelmetTheme();
    case State::select:
      if (_selectInt != 1) return;
      if (HelmScreen* screen = helmScreen.get()) screen->SelectCurrentHelmShown();
      return;
    case State::ad:
      if (UIScreenController* screens = UIScreenController::Instance()) screens->PushPopup("SpecialPackPopup");
      return;
    case State::freeView:
      // Without a video ready, the player gets the network error banner instead of a press with no
      // response.
      if (QueltSdk::Instance().HasRewardAd())
        QueltSdk::Instance().ShowRewardAd(static_cast<int>(RewardAdId::FreeHelmet));
      else if (UISliderInController* banners = UISliderInController::Instance())
        banners->OnNetErrorPickedUp();
      return;
  }
}

void HelmetSelectButton::PurchaseHelmetTheme() {
  if (_purchaseInProgress) return;
  // Set before the call, so a result delivered during the call can clear it. Set afterwards, it
  // would stay true and block every later purchase.
  _purchaseInProgress = true;
  PurchaseHandler::Instance().PurchaseHelmetTheme(currentHelmtype, this);
}

// Frees the button for another try; the state stays as it was.
void HelmetSelectButton::PurchaseFailure() { _purchaseInProgress = false; }

void HelmetSelectButton::PurchaseSuccess() {
  _purchaseInProgress = false;
  // The bought board offers its selection at once, whether or not a celebration covers the screen.
  UpdateSelectState(currentHelmtype);
  if (UIScreenController* screens = UIScreenController::Instance())
    screens->ShowUnlockAnimationForHelmet(currentHelmtype, Helmet::HelmAbility::None);
}
