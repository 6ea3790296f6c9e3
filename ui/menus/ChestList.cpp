// Screens and popups: the silver chest slot list's cells, centring and arrows.
#include "ui/menus/ChestList.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "profile/PropType.h"

// Builds the row of chest slots, gives each a state from the profile and lets the player move
// along it by scrolling or by arrows. Init makes the cells once, and Refresh then maps capacity
// and owned chests to states through CellState. Scrolling reports back through OnCenter and the
// arrows go through Step; both end in CurrentIndex, which stores the centred cell and sets the
// arrows to match.
ChestCell::State ChestList::CellState(int index, int capacity, int owned) {
  // With capacity 3 and 3 chests owned, cells 0 and 1 are Normal, cell 2 is Empty, cell 3 is Buy
  // and cells 4 to 7 are Unlocked. One chest is subtracted for the container, so owning 0 or 1
  // leaves the slots below capacity Empty.
  if (index == capacity) return ChestCell::State::Buy;
  if (index > capacity) return ChestCell::State::Unlocked;
  // The chest in the container is not in the list.
  return index < owned - 1 ? ChestCell::State::Normal : ChestCell::State::Empty;
}

void ChestList::Init() {
  if (hasInit) return;
  // Set before the work starts because Init calls Refresh, which would otherwise call Init again
  // without end.
  hasInit = true;
  if (engine::ui::Sprite* back = bg.get()) back->setWidth(kBackgroundWidth);
  engine::SceneObject* holder = grid ? &grid->object() : &object();
  cells.clear();
  cells.reserve(max);
  for (int i = 0; i < max; ++i) {
    engine::SceneObject* made = engine::Resources::Instantiate(cell, holder);
    ChestCell* slot = made ? made->GetComponent<ChestCell>() : nullptr;
    if (!slot) {
      engine::Log::Error("ChestList: the template '" + cell + "' makes no chest cell", &object());
      if (made) engine::Destroy(*made);
      // Building stops at the first failure, so the list can hold fewer than eight cells; code
      // that indexes it checks the size first.
      break;
    }
    made->setName(engine::Format("{0:000}", i));
    slot->InitValue(this);
    cells.emplace_back(slot);
  }
  if (CenterOnChild* centring = center.get()) centring->withoutHeadAndTail = true;
  if (engine::ui::Grid* layout = grid.get()) layout->Reposition();
  CurrentIndex(kFirstCentred);
  Refresh();
  SetArrow(leftArrow.get(), nullptr, arrowDisable, false);
  SetArrow(rightArrow.get(), nullptr, arrowEnable, true);
  if (CenterOnChild* centring = center.get()) {
    // Cell 1 exists only if at least two cells were made, hence the size test before the index.
    if (static_cast<int>(cells.size()) > kFirstCentred)
      if (ChestCell* first = cells[kFirstCentred].get()) centring->CenterOnTransform(&first->transform(), true);
    centring->setEnabled(true);
    // Removing first keeps a single subscription, so one centring is not handled twice.
    centring->onCenter.Remove(this, &ChestList::OnCenter);
    centring->onCenter.Add(this, &ChestList::OnCenter);
  }
  if (engine::ui::Sprite* back = bg.get())
    if (engine::ui::Sprite* left = leftArrow.get()) back->transform().setLocalPosition(left->transform().localPosition());
  if (leftArrowCollider)
    if (auto* button = leftArrowCollider->GetComponent<engine::ui::Button>())
      button->onClick.Add(this, &ChestList::OnLeftClick);
  if (rightArrowCollider)
    if (auto* button = rightArrowCollider->GetComponent<engine::ui::Button>())
      button->onClick.Add(this, &ChestList::OnRightClick);
}

// May be called before Init, which it then runs itself.
void ChestList::Refresh() {
  if (!hasInit) Init();
  const GameDataInfo& profile = GameDataInfo::Instance();
  const int capacity = profile.SliverChestContainerCount();
  const int owned = profile.GetUpgradeAmount(PropType::sliverChest);
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (ChestCell* slot = cells[i].get()) slot->ChangeState(CellState(static_cast<int>(i), capacity, owned));
}

void ChestList::SetArrow(engine::ui::Sprite* arrow, engine::ui::TouchArea* collider, const std::string& sprite,
                         bool on) {
  if (arrow) arrow->setSpriteName(sprite);
  if (collider) collider->setEnabled(on);
}

void ChestList::CurrentIndex(int index) {
  firstId = index;
  // The arrows go dead at the ends of the allowed range: at index 1 the left one is off, at index
  // 6 (8 - 2) the right one, and between them both work.
  const bool leftOn = index != kFirstCentred;
  const bool rightOn = index != kLastCentred;
  SetArrow(leftArrow.get(), leftArrowCollider.get(), leftOn ? arrowEnable : arrowDisable, leftOn);
  SetArrow(rightArrow.get(), rightArrowCollider.get(), rightOn ? arrowEnable : arrowDisable, rightOn);
}

void ChestList::OnCenter(engine::SceneObject* centred) {
  const ChestCell* slot = centred ? centred->GetComponent<ChestCell>() : nullptr;
  if (!slot) return;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i].get() == slot) {
      // The padding cells at the ends are never the current one: the arrows step between the others.
      CurrentIndex(std::clamp(static_cast<int>(i), kFirstCentred, kLastCentred));
      return;
    }
  // Reached when the centred cell is not one of this list's own; the index then falls back to the
  // first allowed cell.
  CurrentIndex(kFirstCentred);
}

void ChestList::Step(int by) {
  const int next = CurrentIndex() + by;
  // A step past either end is dropped: from 6, a right click gives 7 and changes nothing.
  if (next < kFirstCentred || next > kLastCentred) return;
  // The index and arrows change at once, before the row has scrolled, so a quick second click
  // counts from the new cell.
  CurrentIndex(next);
  if (static_cast<int>(cells.size()) <= next) return;
  if (CenterOnChild* centring = center.get())
    if (ChestCell* target = cells[next].get()) centring->CenterOnTransform(&target->transform(), false);
}

void ChestList::OnLeftClick() { Step(-1); }
void ChestList::OnRightClick() { Step(+1); }
