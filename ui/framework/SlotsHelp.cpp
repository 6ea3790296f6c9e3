// UI framework: the slot row's making from its first slot, its sizing to the item count and the
// marking of the selected slot.
#include "ui/framework/SlotsHelp.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Widget.h"

using engine::SceneObject;
using engine::Vector3;
using engine::ui::Sprite;

void SlotsHelp::OnCreated() { Prepare(); }

// Reads the looks and the pattern from the scene once. Init(), ChangeSlotsCount() and
// ChangeSelected() call it too, so they also work when they run before OnCreated().
bool SlotsHelp::Prepare() {
  if (prepared_) return true;
  // The marker's sprite name doubles as the look of a selected slot. A missing marker is logged
  // but does not stop the preparation.
  if (const Sprite* marker = select.get())
    slotEnableSpName = marker->spriteName();
  else
    engine::Log::Error("SlotsHelp has no selection marker", &object());
  const Sprite* first = slots.empty() ? nullptr : slots.front().get();
  if (!first) {
    engine::Log::Error("When Init Slot , 0 of Slots must be exist.", &object());
    return false;
  }
  // Set only once a first slot is found, so a call that failed is repeated in full by the next
  // one.
  prepared_ = true;
  slotGo.reset(&first->object());
  slotDisableSpName = first->spriteName();
  // Only the Single type moves the marker about; for other types it merely lends its sprite name
  // and is hidden.
  if (Sprite* marker = select.get()) marker->object().SetActive(selectType == SelectType::Single);
  return true;
}

// Index 0 is the first slot's own place. With a start y of 100 and an offset of -80 in y, index 3
// lies at 100 - 240 = -140.
Vector3 SlotsHelp::SlotPosition(std::size_t index) const {
  const SceneObject* first = slotGo.get();
  const Vector3 start = first ? first->transform().localPosition() : Vector3{};
  return start + offset * static_cast<float>(index);
}

// Gives null without a pattern, and also when the copy carries no Sprite; callers have to check.
Sprite* SlotsHelp::MakeSlot(std::size_t index) {
  const SceneObject* pattern = slotGo.get();
  if (!pattern) return nullptr;
  SceneObject& copy = engine::Resources::Copy(*pattern, &object());
  copy.transform().setLocalPosition(SlotPosition(index));
  return copy.GetComponent<Sprite>();
}

void SlotsHelp::Init() {
  if (hasInit) return;
  if (willInit) {
    // Returning before hasInit is set lets a later Init() try again once the first slot exists.
    if (!Prepare()) return;
    // A list shorter than the row grows; a slot the scene already gave is kept.
    const std::size_t count = prepareSlotsCount > 1 ? static_cast<std::size_t>(prepareSlotsCount) : 1;
    if (slots.size() < count) slots.resize(count);
    // Starts at 1, because slot 0 is the pattern that the others are copied from.
    for (std::size_t i = 1; i < count; ++i)
      if (!slots[i]) slots[i] = MakeSlot(i);
    // Lines up the whole row, including slots the scene placed itself; only the first keeps its
    // own position.
    for (std::size_t i = 1; i < slots.size(); ++i)
      if (Sprite* slot = slots[i].get()) slot->transform().setLocalPosition(SlotPosition(i));
  } else {
    // A row that is not to be built takes its count from the slots the scene supplies.
    prepareSlotsCount = static_cast<int>(slots.size());
  }
  hasInit = true;
}

void SlotsHelp::ChangeSlotsCount(int count) {
  Prepare();
  while (static_cast<int>(slots.size()) < count) {
    Sprite* made = MakeSlot(slots.size());
    // Without this exit the loop would never end, as a failed copy does not make the list longer.
    if (!made) break;
    made->setSpriteName(slotDisableSpName);
    slots.emplace_back(made);
  }
  // Surplus slots are switched off, not removed: going from 5 to 3 hides slots 3 and 4, and a
  // later growth shows them again.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (Sprite* slot = slots[i].get()) slot->object().SetActive(static_cast<int>(i) < count);
  // Slots made above used the step in force before.
  switch (direction) {
    case ScrollDirection::Up: offset = {0, static_cast<float>(delta), 0}; break;
    case ScrollDirection::Down: offset = {0, -static_cast<float>(delta), 0}; break;
    case ScrollDirection::Left: offset = {-static_cast<float>(delta), 0, 0}; break;
    case ScrollDirection::Right: offset = {static_cast<float>(delta), 0, 0}; break;
    case ScrollDirection::Stationary: offset = {}; break;
  }
}

void SlotsHelp::ChangeSelected(int index) {
  Prepare();
  if (willInit && !hasInit) {
    engine::Log::Error("The Slots do not had been Inited.", &object());
    return;
  }
  // The range is tested before the slot is read, and a gap in the list is refused like a bad
  // index, so `chosen` below is always a live sprite.
  if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)]) {
    engine::Log::Error("index < 0 || index >= slotCount || this.slots[index] == null", &object());
    return;
  }
  const Sprite& chosen = *slots[static_cast<std::size_t>(index)];
  if (selectType == SelectType::Single) {
    // World positions are used, so the marker and the slots need not share a parent.
    if (Sprite* marker = select.get()) marker->transform().setPosition(chosen.transform().position());
    return;
  }
  // For the other types the row fills up to the selection: index 2 of 5 gives slots 0, 1 and 2 the
  // selected look and slots 3 and 4 the plain one.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (Sprite* slot = slots[i].get())
      slot->setSpriteName(static_cast<int>(i) <= index ? slotEnableSpName : slotDisableSpName);
}
