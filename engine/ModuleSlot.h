// Platform layer: the lists in which modules keep the components they step each frame (cameras,
// renderers, particle systems, audio sources), cheap to walk and safe to change during a walk.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

// A component's place in a module's list. A copy of the component is not in the list.
struct ModuleSlot {
  static constexpr std::size_t None = static_cast<std::size_t>(-1);
  std::size_t index = None;
  ModuleSlot() = default;
  ModuleSlot(const ModuleSlot&) {}
  ModuleSlot& operator=(const ModuleSlot&) { return *this; }
  bool used() const { return index != None; }
};

// For a component's destructor: leaves module M's list while the runtime and M still exist (a
// runtime going away destroys its scenes before its modules).
template <class M, class T>
void LeaveModule(T& item, const ModuleSlot& slot, void (M::*remove)(T&)) {
  if (!slot.used()) return;
  if (Runtime* rt = Runtime::TryCurrent())
    if (M* m = rt->Find<M>()) (m->*remove)(item);
}

// Items in the order they were added. Removal leaves a hole (so a walk by index never skips an
// item); holes are dropped by Compact, which a module calls outside its walks.
template <class T>
class SlotList {
 public:
  void Add(T& item, ModuleSlot& slot) {
    if (slot.used()) return;
    slot.index = items_.size();
    items_.emplace_back(&item, &slot);
  }
  void Remove(ModuleSlot& slot) {
    if (!slot.used()) return;
    if (slot.index < items_.size() && items_[slot.index].second == &slot) {
      items_[slot.index] = {nullptr, nullptr};
      ++holes_;
    }
    slot.index = ModuleSlot::None;
  }
  void Compact() {
    if (holes_ == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i].first) continue;
      items_[out] = items_[i];
      items_[out].second->index = out;
      ++out;
    }
    items_.resize(out);
    holes_ = 0;
  }
  // Room for `n` items, so the first enabling of an item in play grows nothing.
  void Reserve(std::size_t n) { items_.reserve(n); }
  // Forgets every item (their slots read as unused).
  void Clear() {
    for (auto& [item, slot] : items_)
      if (slot) slot->index = ModuleSlot::None;
    items_.clear();
    holes_ = 0;
  }
  // Walk by index up to size(); an entry may be null (a hole).
  std::size_t size() const { return items_.size(); }
  T* operator[](std::size_t i) const { return items_[i].first; }
  std::size_t count() const { return items_.size() - holes_; }

 private:
  std::vector<std::pair<T*, ModuleSlot*>> items_;
  std::size_t holes_ = 0;
};

}  // namespace engine
