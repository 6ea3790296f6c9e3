// Run core: a flag held by any number of holders, true while at least one holds it. The roll's
// collider squeeze and the long magnet's suction are held this way.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Event.h"

class VariableBool {
 public:
  using OnChangeDelegate = std::function<void(bool value)>;

  VariableBool() { objects.reserve(kHolderRoom); }

  // Holders are compared by identity; adding a holder twice needs one removal.
  void Add(const void* holder);
  void Remove(const void* holder);
  void Clear();

  bool Value() const { return value; }
  bool Holds(const void* holder) const;
  int HolderCount() const { return static_cast<int>(objects.size()); }
  void FireOnChange() { OnChange.Raise(value); }
  void NotifyOnChange() { OnChange.Raise(value); }

  engine::Event<bool> OnChange;

 private:
  void UpdateValue();

  // A few holders at most: a list with room for them made up front keeps it from one roll to the next.
  static constexpr std::size_t kHolderRoom = 4;
  std::vector<const void*> objects;
  bool value = false;
};
