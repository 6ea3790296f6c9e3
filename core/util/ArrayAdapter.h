// Run core: a list data source over a plain list that the adapter shares with whoever made it
// (through a shared pointer, so neither can outlive the rows). The leaderboard's rows derive it.
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/util/ListAdapter.h"
#include "engine/Log.h"

template <class T>
class ArrayAdapter : public ListAdapter {
 public:
  // An adapter over a list of its own.
  ArrayAdapter() : _dataList(std::make_shared<std::vector<T>>()) {}
  // Shares `list` (no copy: changes through either side show on the other); none gives an empty list.
  explicit ArrayAdapter(std::shared_ptr<std::vector<T>> list)
      : _dataList(list ? std::move(list) : std::make_shared<std::vector<T>>()) {}

  int GetCount() const override { return static_cast<int>(_dataList->size()); }

  // None of the changes below raises the data-changed notice; callers raise it themselves.
  virtual void AddItem(T item) { _dataList->push_back(std::move(item)); }
  virtual void AddMany(std::span<const T> items) {
    // A span over this very list would be invalidated by the growth.
    const std::vector<T> copy(items.begin(), items.end());
    _dataList->insert(_dataList->end(), copy.begin(), copy.end());
  }
  virtual void Clear() { _dataList->clear(); }
  // An index outside the list logs an error and gives a default item.
  virtual const T& GetItem(int index) const {
    if (InRange(index)) return (*_dataList)[static_cast<std::size_t>(index)];
    engine::Log::Error("ArrayAdapter: no item at index " + std::to_string(index));
    static const T none{};
    return none;
  }
  // At 0..count; another index logs an error and inserts nothing.
  virtual void Insert(int index, T item) {
    if (index < 0 || index > GetCount()) {
      engine::Log::Error("ArrayAdapter: cannot insert at index " + std::to_string(index));
      return;
    }
    _dataList->insert(_dataList->begin() + index, std::move(item));
  }
  // The first equal item (items without an equality are never found).
  virtual void RemoveItem(const T& item) {
    if constexpr (std::equality_comparable<T>) {
      if (_dataList->empty()) return;
      auto it = std::find(_dataList->begin(), _dataList->end(), item);
      if (it != _dataList->end()) _dataList->erase(it);
    }
  }
  virtual void RemoveItemAt(int index) {
    if (_dataList->empty()) return;
    if (!InRange(index)) {
      engine::Log::Error("ArrayAdapter: no item to remove at index " + std::to_string(index));
      return;
    }
    _dataList->erase(_dataList->begin() + index);
  }

  // The shared list itself.
  const std::shared_ptr<std::vector<T>>& dataList() const { return _dataList; }

 protected:
  bool InRange(int index) const { return index >= 0 && index < GetCount(); }

  std::shared_ptr<std::vector<T>> _dataList;
};
