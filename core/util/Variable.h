// Run core: an observable value. The game's in-game and top-menu flags and the runner's grounded
// flag are held in one each, and their listeners hear every change.
#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/Event.h"

template <class T>
class Variable {
 public:
  using OnChangeDelegate = std::function<void(T value)>;

  explicit Variable(T initialValue) : value(std::move(initialValue)) {}

  const T& Value() const { return value; }
  // Raises OnChange(v) only when v differs from the stored value.
  void SetValue(T v) {
    const bool same = Same(v, value);
    value = std::move(v);
    if (!same) OnChange.Raise(value);
  }
  // Raise OnChange with the current value, changed or not.
  void FireOnChange() { OnChange.Raise(value); }
  void NotifyOnChange() { OnChange.Raise(value); }

  engine::Event<T> OnChange;

 private:
  static bool Same(const T& a, const T& b) {
    if constexpr (std::three_way_comparable<T>)
      return (a <=> b) == 0;
    else
      return !(a < b) && !(b < a);
  }

  T value;
};
