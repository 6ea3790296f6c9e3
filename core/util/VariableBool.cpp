// Run core: the held flag's holders and its change notice.
#include "core/util/VariableBool.h"

#include <algorithm>

// Keeps a list of distinct holders and derives the flag from it: each change to the list ends in
// an update, which raises the event only when the flag flips.
bool VariableBool::Holds(const void* holder) const {
  return std::find(objects.begin(), objects.end(), holder) != objects.end();
}

void VariableBool::Add(const void* holder) {
  if (!Holds(holder)) objects.push_back(holder);
  UpdateValue();
}

void VariableBool::Remove(const void* holder) {
  std::erase(objects, holder);
  UpdateValue();
}

void VariableBool::Clear() {
  objects.clear();
  UpdateValue();
}

void VariableBool::UpdateValue() {
  const bool held = !objects.empty();
  const bool changed = held != value;
  // Stored before the event, so handlers already read the new value.
  value = held;
  if (changed) OnChange.Raise(value);
}
