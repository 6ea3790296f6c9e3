// Screens and popups: a silver chest slot's looks and its purchase.
#include "ui/menus/ChestCell.h"

#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "profile/PurchaseHandler.h"
#include "ui/menus/ChestList.h"
#include "ui/menus/ChestLooks.h"

// Shows one chest slot in the state its list gives it and sells the next slot for keys. ChestList
// calls InitValue once the cell is made and then ChangeState on every refresh; a purchase raises
// the profile's capacity and asks the list to refresh all cells.
void ChestCell::InitValue(ChestList* owner) {
  list.reset(owner);
  state = State::None;
  if (bound_) return;
  bound_ = true;
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.Add(this, &ChestCell::OnClick);
}

void ChestCell::ChangeState(State next) {
  state = next;
  chestlooks::SetActive(normalGo, next == State::Normal);
  chestlooks::SetActive(emptyGo, next == State::Empty);
  // Buy and Unlocked share one parent object and differ only in the child shown inside it.
  const bool slot = next == State::Buy || next == State::Unlocked;
  chestlooks::SetActive(unlockGo, slot);
  if (slot) {
    chestlooks::SetActive(unlockBtn, next == State::Unlocked);
    chestlooks::SetActive(buyBtn, next == State::Buy);
  }
  if (engine::ui::TouchArea* area = BCollider.get()) area->setEnabled(next == State::Buy);
}

void ChestCell::OnClick() {
  if (state != State::Buy) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  if (profile.SliverChestContainerCount() >= kMaxSlots) return;
  if (profile.amountOfKeys() < kSlotPrice) {
    // Too few keys leads to the key purchase and ends the press; the slot is not bought in this
    // call.
    PurchaseHandler::Instance().PurchaseKeysIfNeeded(kSlotPrice);
    return;
  }
  profile.amountOfKeys(profile.amountOfKeys() - kSlotPrice);
  profile.SliverChestContainerCount(profile.SliverChestContainerCount() + 1);
  if (ChestList* owner = list.get()) owner->Refresh();
}
