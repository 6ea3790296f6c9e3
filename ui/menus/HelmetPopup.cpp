// Menus: the board offer popup's texts from the hover board's upgrade row and its live balances.
#include "ui/menus/HelmetPopup.h"

#include <string>

#include "engine/ui/Label.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"
#include "profile/Upgrades.h"

void HelmetPopup::OnCreated() {
  // The table's texts go on the labels as written: they are never used as formats.
  if (const Upgrade* row = Upgrades::TryGet(PropType::helmet)) {
    if (engine::ui::Label* title = popupTitle.get()) title->setText(row->name);
    if (engine::ui::Label* first = helmetDescription1.get()) first->setText(row->description);
    if (engine::ui::Label* second = helmetDescription2.get()) second->setText(row->chestDescription);
  }
  UpdateCoinsUI();
  UpdateGemsUI();
}

void HelmetPopup::OnEnabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.onCoinsChanged.Remove(this, &HelmetPopup::UpdateCoinsUI);
  profile.onCoinsChanged.Add(this, &HelmetPopup::UpdateCoinsUI);
  profile.onKeysChanged.Remove(this, &HelmetPopup::UpdateGemsUI);
  profile.onKeysChanged.Add(this, &HelmetPopup::UpdateGemsUI);
}

void HelmetPopup::OnDisabled() {
  GameDataInfo& profile = GameDataInfo::Instance();
  profile.onCoinsChanged.Remove(this, &HelmetPopup::UpdateCoinsUI);
  profile.onKeysChanged.Remove(this, &HelmetPopup::UpdateGemsUI);
}

void HelmetPopup::UpdateCoinsUI() {
  if (engine::ui::Label* label = coinsLabel.get()) label->setText(std::to_string(GameDataInfo::Instance().amountOfCoins()));
}

void HelmetPopup::UpdateGemsUI() {
  if (engine::ui::Label* label = gemsLabel.get()) label->setText(std::to_string(GameDataInfo::Instance().amountOfKeys()));
}
