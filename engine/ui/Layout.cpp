// Platform layer, UI toolkit: the grid and table layouts, the order they take the children in,
// and the widget bounds a table sizes its cells by.
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Spring.h"

namespace engine::ui {

namespace {
// How strongly a smoothly animated child is pulled to its cell.
constexpr float kCellSpringStrength = 15;

// Takes direct children only, in the order they stand, then sorts that list in place. activeSelf
// is the child's own flag, so an inactive parent does not empty the list. The pointers are
// borrowed and hold only while the children live.
void GatherChildren(const SceneObject& parent, bool hideInactive, LayoutSorting sorting,
                    const std::function<bool(const SceneObject&, const SceneObject&)>& custom,
                    std::vector<SceneObject*>& out) {
  out.clear();
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    SceneObject& c = parent.child(i);
    if (hideInactive && !c.activeSelf()) continue;
    out.push_back(&c);
  }
  switch (sorting) {
    case LayoutSorting::None: break;
    case LayoutSorting::Alphabetic:
      // Byte order: ordinal, so numbered names sort as written and capitals before small letters.
      std::stable_sort(out.begin(), out.end(), [](const SceneObject* a, const SceneObject* b) { return a->name() < b->name(); });
      break;
    case LayoutSorting::Horizontal:
      std::stable_sort(out.begin(), out.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->transform().localPosition().x < b->transform().localPosition().x;
      });
      break;
    // The larger y comes first, because y grows upward and the list runs top to bottom.
    case LayoutSorting::Vertical:
      std::stable_sort(out.begin(), out.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->transform().localPosition().y > b->transform().localPosition().y;
      });
      break;
    // Without a function the children stay as they stand. The function must be a strict ordering
    // (false for equal items), as std::stable_sort requires.
    case LayoutSorting::Custom:
      if (custom)
        std::stable_sort(out.begin(), out.end(), [&custom](const SceneObject* a, const SceneObject* b) { return custom(*a, *b); });
      break;
  }
}

// Walks the object and its active descendants, growing one box through the shared `found` and
// `bounds`. The active flag is tested on children only, so the object passed in is measured even
// when it is inactive itself.
void AddWidgetBounds(const Transform& space, const SceneObject& object, bool& found, Bounds& bounds) {
  for (const auto& c : object.components()) {
    const auto* w = dynamic_cast<const Widget*>(c.get());
    if (!w || !w->alive() || !w->enabled()) continue;
    for (const Vector3& corner : w->worldCorners()) {
      // Corners are converted one by one, so a rotated or scaled widget still gets a box that
      // encloses it along the axes of `space`.
      const Vector3 p = space.InverseTransformPoint(corner);
      // The first corner replaces the box instead of extending it. Otherwise the default box would
      // count as content: a widget from x 100 to 150 could come out wider than its 50 units.
      if (!found) {
        bounds = Bounds(p, Vector3::Zero());
        found = true;
      } else {
        bounds.Encapsulate(p);
      }
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (const SceneObject& ch = object.child(i); ch.activeSelf()) AddWidgetBounds(space, ch, found, bounds);
}
}  // namespace

Bounds WidgetBounds(const SceneObject& relativeTo, const SceneObject& object) {
  const Transform& space = relativeTo.transform();
  bool found = false;
  Bounds bounds;
  AddWidgetBounds(space, object, found, bounds);
  // A box of no size still has a position, so Table can place a child without widgets by the same
  // arithmetic as the rest.
  if (!found) bounds = Bounds(space.InverseTransformPoint(object.transform().position()), Vector3::Zero());
  return bounds;
}

// --- Grid ----------------------------------------------------------------------------------

Grid::Grid(const Grid& o)
    : Component(o),
      arrangement(o.arrangement),
      sorting(o.sorting),
      onCustomSort(o.onCustomSort),
      pivot(o.pivot),
      maxPerLine(o.maxPerLine),
      cellWidth(o.cellWidth),
      cellHeight(o.cellHeight),
      animateSmoothly(o.animateSmoothly),
      hideInactive(o.hideInactive),
      repositionNow(o.repositionNow) {}

void Grid::GetChildList(std::vector<SceneObject*>& out) const {
  GatherChildren(object(), hideInactive, sorting, onCustomSort, out);
}

// The flag is looked at once a frame, so setting it many times in between costs one layout.
void Grid::OnFrame() {
  if (repositionNow) Reposition();
}

void Grid::Reposition() {
  // Cleared before the work, so a listener of onReposition that sets it again gets another layout
  // on a later frame.
  repositionNow = false;
  GetChildList(children_);
  const int perLine = std::max(0, maxPerLine);
  const bool rows = arrangement == Arrangement::Horizontal;
  // Cell of the i-th child: across the line, then line after line.
  auto cellOf = [&](int i, int& column, int& row) {
    const int along = perLine > 0 ? i % perLine : i;
    const int line = perLine > 0 ? i / perLine : 0;
    column = rows ? along : line;
    row = rows ? line : along;
  };
  // The highest column and row in use are needed before any child is placed, because the pivot
  // offset depends on them. They count steps between cells, so five children on one line give 4.
  int lastColumn = 0, lastRow = 0;
  for (int i = 0; i < static_cast<int>(children_.size()); ++i) {
    int column = 0, row = 0;
    cellOf(i, column, row);
    lastColumn = std::max(lastColumn, column);
    lastRow = std::max(lastRow, row);
  }
  const Vector2 share = PivotShare(pivot);
  // Three columns 200 wide with a share of 0.5 give -0.5 * 2 * 200 = -200, which puts the cells at
  // -200, 0 and 200.
  const float offsetX = -share.x * static_cast<float>(lastColumn) * cellWidth;
  const float offsetY = (1 - share.y) * static_cast<float>(lastRow) * cellHeight;
  for (int i = 0; i < static_cast<int>(children_.size()); ++i) {
    int column = 0, row = 0;
    cellOf(i, column, row);
    SceneObject& child = *children_[i];
    // Starts from the present position so that z is kept; only x and y belong to the grid.
    Vector3 p = child.transform().localPosition();
    p.x = static_cast<float>(column) * cellWidth + offsetX;
    p.y = -static_cast<float>(row) * cellHeight + offsetY;
    if (animateSmoothly) {
      SpringPosition& spring = SpringPosition::Begin(child, p, kCellSpringStrength);
      // The target is a local position, so the spring must run in local space too.
      spring.worldSpace = false;
    } else {
      child.transform().setLocalPosition(p);
    }
  }
  // Raised for an empty grid as well. With animateSmoothly the children may still be on their way
  // to their cells.
  onReposition.Raise();
}

// --- Table ---------------------------------------------------------------------------------

Table::Table(const Table& o)
    : Component(o),
      columns(o.columns),
      direction(o.direction),
      sorting(o.sorting),
      onCustomSort(o.onCustomSort),
      pivot(o.pivot),
      cellAlignment(o.cellAlignment),
      hideInactive(o.hideInactive),
      padding(o.padding),
      repositionNow(o.repositionNow) {}

void Table::GetChildList(std::vector<SceneObject*>& out) const {
  GatherChildren(object(), hideInactive, sorting, onCustomSort, out);
}

void Table::OnFrame() {
  if (repositionNow) Reposition();
}

// Works in two passes: the first measures every child and so settles the column and row sizes, the
// second moves the children. A cell's place depends on the largest content in its row and column,
// so nothing can be placed while measuring.
void Table::Reposition() {
  repositionNow = false;
  GetChildList(children_);
  const std::size_t count = children_.size();
  const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  // Rounds up so that a part-filled last row counts: 7 children at 3 per row give 9 / 3 = 3 rows,
  // and no children give 2 / 3 = 0.
  const std::size_t rowCount = (count + perRow - 1) / perRow;
  bounds_.clear();
  columnWidths_.assign(perRow, 0.0f);
  rowHeights_.assign(rowCount, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    // Measured in the table's own space, the space its children's local positions are in. bounds_
    // runs parallel to children_.
    const Bounds b = WidgetBounds(object(), *children_[i]);
    bounds_.push_back(b);
    const Vector3 size = b.Size();
    columnWidths_[i % perRow] = std::max(columnWidths_[i % perRow], size.x);
    rowHeights_[i / perRow] = std::max(rowHeights_[i / perRow], size.y);
  }
  float totalWidth = 0, totalHeight = 0;
  // A column that holds no child has width 0 but still adds its padding.
  for (float w : columnWidths_) totalWidth += w + 2 * padding.x;
  for (float h : rowHeights_) totalHeight += h + 2 * padding.y;

  // The table's block has its top left at (0, 0); the pivot then moves the block.
  const Vector2 share = PivotShare(pivot);
  const float offsetX = -share.x * totalWidth;
  const float offsetY = (1 - share.y) * totalHeight;
  const Vector2 align = PivotShare(cellAlignment);
  float rowTop = 0;  // of the row being placed, walking the rows top to bottom
  for (std::size_t visual = 0; visual < rowCount; ++visual) {
    // With Up and three rows, the rows are placed as 2, 1, 0 from the top, which leaves row 0 at
    // the bottom.
    const std::size_t row = direction == Direction::Down ? visual : rowCount - 1 - visual;
    const float height = rowHeights_[row];
    float columnLeft = 0;
    for (std::size_t column = 0; column < perRow; ++column) {
      const std::size_t i = row * perRow + column;
      const float width = columnWidths_[column];
      // The last row may be short. Its missing cells still move columnLeft on.
      if (i < count) {
        const Bounds& b = bounds_[i];
        const Vector3 size = b.Size();
        // Spare width is shared out by the alignment: content 60 wide in a column of 100 with
        // align.x 0.5 moves right by 20.
        const float left = columnLeft + padding.x + (width - size.x) * align.x + offsetX;
        // Measured from the top edge downward, so align.y 1 leaves the content at the top of its
        // cell and 0 drops it by all the spare height.
        const float top = rowTop - padding.y - (height - size.y) * (1 - align.y) + offsetY;
        Transform& t = children_[i]->transform();
        Vector3 p = t.localPosition();
        // Moves the child by the gap between where its bounds are and where they belong, since its
        // origin need not lie at a corner of its bounds.
        p.x += left - b.Min().x;
        p.y += top - b.Max().y;
        t.setLocalPosition(p);
      }
      columnLeft += width + 2 * padding.x;
    }
    rowTop -= height + 2 * padding.y;
  }
  onReposition.Raise();
}

}  // namespace engine::ui
