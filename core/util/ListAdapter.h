// Run core: the data source behind a list view: how many rows, their ids and kinds, and a notice
// that the rows changed. The leaderboard rows are one.
#pragma once

#include <cstdint>

#include "engine/Event.h"

class ListAdapter {
 public:
  virtual ~ListAdapter() = default;

  virtual int GetCount() const = 0;
  // The row's position.
  virtual std::int64_t GetItemId(int position) const { return position; }
  virtual int GetModelType(int index) const { return 0; }
  virtual bool HasStableIds() const { return false; }

  // Tells the list's views that its rows changed.
  void NotifyDataSetChanged() { onNotifyDataSetChanged.Raise(); }

  engine::Event<> onNotifyDataSetChanged;
};
