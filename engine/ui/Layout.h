// Platform layer, UI toolkit: layouts that place an object's children: the grid (fixed cells in
// rows or columns) and the table (cells sized by what they hold), each ordering its children by
// name, by position or as they stand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// None: as the children stand; Alphabetic: by name, ordinal ("Row10" after "Row09", "B" before
// "a"); Horizontal: left to right by local x; Vertical: top to bottom by local y; Custom: by the
// layout's onCustomSort (a "comes before" test). Ties keep the children's order.
enum class LayoutSorting : std::uint8_t { None, Alphabetic, Horizontal, Vertical, Custom };

class Grid : public Component {
 public:
  enum class Arrangement : std::uint8_t { Horizontal, Vertical };

  Grid() = default;
  Grid(const Grid& o);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  Arrangement arrangement = Arrangement::Horizontal;
  LayoutSorting sorting = LayoutSorting::None;
  std::function<bool(const SceneObject&, const SceneObject&)> onCustomSort;
  // Which point of the block of cell positions sits on the object's origin (TopLeft: the first
  // cell's; Center: the middle between the first and the last).
  Pivot pivot = Pivot::TopLeft;
  // Cells per row (Horizontal: rows go down) or column (Vertical: columns go right); 0 for one line.
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  // Children spring to their cells instead of jumping.
  bool animateSmoothly = false;
  // Inactive children keep no cell.
  bool hideInactive = true;
  // Set to lay out on the next frame.
  bool repositionNow = false;
  Event<> onReposition;

  // Lays the children out now.
  void Reposition();
  // The children it lays out, in order (`out` is cleared first and keeps its room).
  void GetChildList(std::vector<SceneObject*>& out) const;

 protected:
  void OnStarted() override { Reposition(); }
  void OnFrame() override;

 private:
  std::vector<SceneObject*> children_;  // kept between layouts for its room
};

class Table : public Component {
 public:
  enum class Direction : std::uint8_t { Down, Up };

  Table() = default;
  Table(const Table& o);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  // Cells per row; 0 for one column. A column is as wide as its widest cell, a row as high as its
  // highest.
  int columns = 0;
  // Down: the first row at the top; Up: the first row at the bottom.
  Direction direction = Direction::Down;
  LayoutSorting sorting = LayoutSorting::None;
  std::function<bool(const SceneObject&, const SceneObject&)> onCustomSort;
  // Which point of the whole table sits on the object's origin.
  Pivot pivot = Pivot::TopLeft;
  // Where a child's bounds sit inside a cell larger than them.
  Pivot cellAlignment = Pivot::TopLeft;
  bool hideInactive = true;
  // Room on each side of every cell's content.
  Vector2 padding;
  bool repositionNow = false;
  Event<> onReposition;

  void Reposition();
  void GetChildList(std::vector<SceneObject*>& out) const;

 protected:
  void OnStarted() override { Reposition(); }
  void OnFrame() override;

 private:
  // Kept between layouts for their room.
  std::vector<SceneObject*> children_;
  std::vector<Bounds> bounds_;
  std::vector<float> columnWidths_, rowHeights_;
};

// The bounds of the enabled widgets of `object` and its active descendants, in `relativeTo`'s
// space (empty bounds at the object's origin when there are none).
Bounds WidgetBounds(const SceneObject& relativeTo, const SceneObject& object);

}  // namespace engine::ui
