// Profile, tables and progression: a small map that keeps its entries in insertion order, as the
// save file writes the profile's dictionaries in the order their entries were made.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedDictionary {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Overwrites in place (the entry keeps its position) or appends.
  void Set(const K& key, V value) {
    if (V* found = Find(key)) {
      *found = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }
  V* Find(const K& key) {
    for (Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(const K& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // True when an entry was removed.
  bool Remove(const K& key) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
  }
  void Clear() { entries_.clear(); }
  void Reserve(std::size_t count) { entries_.reserve(count); }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const OrderedDictionary&) const = default;

 private:
  std::vector<Entry> entries_;
};
