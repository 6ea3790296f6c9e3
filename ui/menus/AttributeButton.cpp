// Menus: the upgrade button's states, its buy look and its press.
#include "ui/menus/AttributeButton.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "profile/Saturating.h"
#include "profile/Upgrades.h"
#include "services/QueltSdk.h"
#include "services/RewardAdId.h"
#include "ui/framework/UIPosScalesAndAtlas.h"
#include "ui/framework/UISliderInController.h"

// Stores the attribute's limits and sets the icon only. The buy, video or complete look does not
// change until Refresh runs, so callers follow this with a Refresh, as AttributeCell does through
// OnUpdate.
void AttributeButton::InitValue(const Characters::CharacterAttribute& attribute, bool isForce) {
  type = attribute.type;
  max = attribute.max;
  if (engine::ui::Sprite* icon = iconSpr.get()) icon->setSpriteName(attribute.iconInBtnIcon);
  force = isForce;
}

void AttributeButton::Refresh() {
  // Read before the state is chosen, because both the max test and the price lookup in OnBuy
  // depend on the tier stored here.
  current = GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(type);
  // The video offer is tested first and so wins over the other two looks.
  if (force) {
    ChangeState(State::FreeView);
  } else if (current >= max) {
    ChangeState(State::Complete);
  } else {
    ChangeState(State::Buy);
    // Called apart from ChangeState, which returns early when the state stays Buy; price and token
    // count may have changed even so.
    OnBuy();
  }
}

void AttributeButton::ChangeState(State newState) {
  // The initial None differs from the three states Refresh asks for, so the first Refresh does
  // switch the parts.
  if (newState == state) return;
  state = newState;
  if (engine::SceneObject* part = buy.get()) part->SetActive(newState == State::Buy);
  if (engine::SceneObject* part = freeView.get()) part->SetActive(newState == State::FreeView);
  if (engine::SceneObject* part = complete.get()) part->SetActive(newState == State::Complete);
}

// The tier owned serves as the index of the next price: at tier 2 it asks for getPrice(2). The
// result is only as fresh as the last Refresh, which sets current.
int AttributeButton::NextPrice() const {
  const auto row = Upgrades::upgrades.find(GameDataInfo::ConvertAttributeTypeToPropType(type));
  if (row == Upgrades::upgrades.end()) return -1;
  return row->second.getPrice(current);
}

void AttributeButton::OnBuy() {
  const int price = NextPrice();
  const int owned = GameDataInfo::Instance().GetAttributeTokenAmount(type);
  const UIPosScalesAndAtlas* constants = UIPosScalesAndAtlas::Instance();
  // The sign test matters: with a price of -1, owned >= price would hold even for 0 tokens and
  // show the enough look. Owning 3 at price 5 gives "3/5" and the normal sprite; without a price
  // the text is "3/-".
  const bool enough = price >= 0 && owned >= price;
  if (engine::ui::Label* need = needLbl.get())
    need->setText(engine::ToText(owned) + "/" + (price >= 0 ? engine::ToText(price) : std::string("-")));
  if (engine::ui::Sprite* sprite = buyBtnSpr.get(); sprite && constants)
    sprite->setSpriteName(enough ? constants->attributeUpgradeBuyBtnEnoughSpriteName
                                 : constants->attributeUpgradeBuyBtnNormalSpriteName);
}

void AttributeButton::OnClick() {
  switch (state) {
    case State::FreeView:
      if (QueltSdk::Instance().HasRewardAd())
        QueltSdk::Instance().ShowRewardAd(static_cast<int>(RewardAdId::FreeAttribute));
      else if (UISliderInController* banners = UISliderInController::Instance())
        banners->OnNetErrorPickedUp();
      break;
    case State::Buy:
      // One purchase at a time: presses are dropped until PurchaseSuccess or PurchaseFailure
      // clears the flag.
      if (_purchaseInProgress) break;
      // A tier without a price is not for sale: no shortage offer, no payment.
      if (NextPrice() < 0) {
        engine::Log::Warning("The next tier of this attribute has no price; it cannot be bought", &object());
        break;
      }
      // Set before the call, so that an answer given during the call is not overwritten by it.
      _purchaseInProgress = true;
      PurchaseHandler::Instance().PurchaseAttribute(type, this);
      break;
    case State::Complete:
    case State::None:
      break;
  }
}

void AttributeButton::PurchaseFailure() { _purchaseInProgress = false; }

// Only unlocks the button and counts the upgrade; the tier shown changes with the next Refresh.
void AttributeButton::PurchaseSuccess() {
  _purchaseInProgress = false;
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.UpgradeCharacterAttributeCount(SaturatingAdd(profile.UpgradeCharacterAttributeCount(), 1));
}
