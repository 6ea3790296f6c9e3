// UI toolkit: grid and table layouts: the order of the children (by name, position or a custom
// test), wrapping, hidden children, pivots, cells sized by widget bounds, and the widget bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Spring.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Keeps one parent object, `holder`, and builds and measures children relative to it. `Child`,
// `Cell`, `At` and `BoundsOf` all work through that pointer, so `Holder()` has to run first in a
// test. A second call points `holder` at a new object, which is how the looped tests give each
// case its own set of children with the same names.
class UiLayoutTest : public testsupport::RuntimeTest {
 protected:
  // The holder stands off the origin so that local and world positions differ. A layout that wrote
  // world positions would miss the expected local ones by (30, -20).
  SceneObject& Holder() {
    holder = &SceneObject::Create("holder");
    holder->transform().setPosition({30, -20, 0});
    return *holder;
  }
  // Made under the current `holder`, so the order of these calls is the creation order that
  // unsorted layouts follow.
  SceneObject& Child(const std::string& name, Vector3 at = {}) {
    SceneObject& o = SceneObject::Create(name, holder);
    o.transform().setLocalPosition(at);
    return o;
  }
  // A child showing one widget of this size, centred on it.
  SceneObject& Cell(const std::string& name, int width, int height) {
    // (500, 500) lies far from every expected cell, so a child the layout failed to move is easy
    // to tell apart. The inactive item in the table test is checked against this same position.
    SceneObject& o = Child(name, {500, 500, 0});
    o.AddComponent<Sprite>().SetDimensions(width, height);
    return o;
  }
  std::vector<std::string> Order(const std::vector<SceneObject*>& list) {
    std::vector<std::string> names;
    for (const SceneObject* o : list) names.push_back(o->name());
    return names;
  }
  // Reads the local position, so the holder's own offset does not enter the numbers. The child is
  // dereferenced without a check: the name must exist under the current holder.
  Vector3 At(const std::string& name) const { return holder->FindChild(name)->transform().localPosition(); }
  Bounds BoundsOf(const std::string& name) const { return WidgetBounds(*holder, *holder->FindChild(name)); }

  SceneObject* holder = nullptr;
};

using Names = std::vector<std::string>;

// --- Grid ----------------------------------------------------------------------------------

TEST_F(UiLayoutTest, GridOrdersByNameOrdinally) {
  Holder();
  // Added out of order, so the result can only come from sorting. Ordinal order compares character
  // codes: digits come before capitals and capitals before small letters, so "001" leads and
  // "row0" ends. "Row10" precedes "Row2" because '1' is less than '2', not because of any numeric
  // value.
  for (const char* n : {"Row10", "row0", "Row2", "Row09", "Row1", "001", "000"}) Child(n);
  Grid& g = holder->AddComponent<Grid>();
  g.sorting = LayoutSorting::Alphabetic;
  g.cellWidth = 100;
  std::vector<SceneObject*> list;
  g.GetChildList(list);
  EXPECT_EQ(Order(list), (Names{"000", "001", "Row09", "Row1", "Row10", "Row2", "row0"}));
  // The cell index follows the sorted list, not the creation order: "Row09" is third, so x = 2 *
  // 100, and "row0" is seventh, so x = 6 * 100.
  g.Reposition();
  EXPECT_EQ(At("000"), (Vector3{0, 0, 0}));
  EXPECT_EQ(At("Row09"), (Vector3{200, 0, 0}));
  EXPECT_EQ(At("row0"), (Vector3{600, 0, 0}));
}

struct WrapCase {
  Grid::Arrangement arrangement;
  int maxPerLine;
  // Cell indices, not positions; the test scales them by the cell size. It reads seven entries, so
  // each case needs at least that many.
  std::vector<Vector2> cells;  // column, row of each child in order
};

TEST_F(UiLayoutTest, GridWrapsIntoRowsOrColumns) {
  using A = Grid::Arrangement;
  // For rows of 3, child i goes to column i % 3 and row i / 3, so child 6 lands at {0, 2}; columns
  // of 3 swap the two. A limit of 0 means no wrapping, and all seven stay on one line.
  const WrapCase cases[] = {
      {A::Horizontal, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
      {A::Vertical, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
      {A::Horizontal, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
      {A::Vertical, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.arrangement == A::Horizontal ? "rows of " : "columns of ") << c.maxPerLine);
    Holder();
    // The depth of 3 is expected back unchanged: the grid sets x and y and must leave z alone.
    for (int i = 0; i < 7; ++i) Child("c" + std::to_string(i), {0, 0, 3});
    Grid& g = holder->AddComponent<Grid>();
    g.arrangement = c.arrangement;
    g.maxPerLine = c.maxPerLine;
    g.cellWidth = 120;
    g.cellHeight = 80;
    g.Reposition();
    // Rows run downwards, so y is negated. In rows of 3, child 5 is at column 2, row 1, which
    // gives (240, -80, 3).
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(At("c" + std::to_string(i)), (Vector3{c.cells[i].x * 120, -c.cells[i].y * 80, 3})) << i;
  }
}

// A skipped child gives up its cell as well as its move: "c" closes the gap and lands at 50 while
// "b" stays where it was. When inactive children are kept, "b" takes 50 and "c" is pushed to 100.
TEST_F(UiLayoutTest, GridSkipsInactiveChildrenUnlessToldToKeepThem) {
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "kept");
    Holder();
    Child("a");
    Child("b", {-7, -7, 0}).SetActive(false);
    Child("c");
    Grid& g = holder->AddComponent<Grid>();
    g.hideInactive = hide;
    g.cellWidth = 50;
    g.Reposition();
    EXPECT_EQ(At("c").x, hide ? 50 : 100);
    EXPECT_EQ(At("b"), hide ? (Vector3{-7, -7, 0}) : (Vector3{50, 0, 0}));
  }
}

TEST_F(UiLayoutTest, GridPivotMovesTheWholeBlock) {
  struct PivotCase {
    Pivot pivot;
    // The shift is measured between cell positions, not outer edges: three columns span 2 * 100
    // and two rows span 1 * 50. Center moves the block by half of that, (-100, 25), and
    // BottomRight by all of it, (-200, 50).
    Vector2 first;  // where the first cell lands for a 3 x 2 block of 100 x 50 cells
  };
  const PivotCase cases[] = {
      {Pivot::TopLeft, {0, 0}}, {Pivot::Center, {-100, 25}}, {Pivot::BottomRight, {-200, 50}}, {Pivot::Top, {-100, 0}}};
  for (const PivotCase& c : cases) {
    SCOPED_TRACE(std::string(PivotName(c.pivot)));
    Holder();
    // Five children leave the sixth cell empty, yet the block still counts as 3 x 2. The last
    // child, c4, is at column 1, row 1, hence the +100 and -50 below.
    for (int i = 0; i < 5; ++i) Child("c" + std::to_string(i));
    Grid& g = holder->AddComponent<Grid>();
    g.maxPerLine = 3;
    g.cellWidth = 100;
    g.cellHeight = 50;
    g.pivot = c.pivot;
    g.Reposition();
    EXPECT_EQ(At("c0"), (Vector3{c.first.x, c.first.y, 0}));
    EXPECT_EQ(At("c4"), (Vector3{c.first.x + 100, c.first.y - 50, 0}));
  }
}

TEST_F(UiLayoutTest, GridSortsByPositionOrByACustomTest) {
  Holder();
  Child("left-low", {-50, -10, 0});
  Child("right-high", {80, 40, 0});
  Child("middle-mid", {10, 0, 0});
  Grid& g = holder->AddComponent<Grid>();
  // The same list is passed to every call and must hold just three names each time, so
  // `GetChildList` has to replace the contents rather than append.
  std::vector<SceneObject*> list;
  g.sorting = LayoutSorting::Horizontal;
  g.GetChildList(list);
  EXPECT_EQ(Order(list), (Names{"left-low", "middle-mid", "right-high"}));
  // Vertical sorts from the top down: y = 40, 0, -10. Horizontal above goes by rising x: -50, 10,
  // 80.
  g.sorting = LayoutSorting::Vertical;
  g.GetChildList(list);
  EXPECT_EQ(Order(list), (Names{"right-high", "middle-mid", "left-low"}));
  g.sorting = LayoutSorting::Custom;
  // A "comes before" test on name length. "right-high" and "middle-mid" both have ten letters, so
  // neither precedes the other and they must keep their creation order; an unstable sort could
  // swap them.
  g.onCustomSort = [](const SceneObject& a, const SceneObject& b) { return a.name().size() < b.name().size(); };
  g.GetChildList(list);
  EXPECT_EQ(Order(list), (Names{"left-low", "right-high", "middle-mid"}));
  g.sorting = LayoutSorting::None;
  g.GetChildList(list);
  EXPECT_EQ(Order(list), (Names{"left-low", "right-high", "middle-mid"}));
}

TEST_F(UiLayoutTest, GridLaysOutWhenItStartsAndWhenAskedOnTheNextFrame) {
  Holder();
  Child("a", {9, 9, 0});
  Grid& g = holder->AddComponent<Grid>();
  g.cellWidth = 10;
  int repositions = 0;
  g.onReposition.Add([&] { ++repositions; });
  // Adding the component moves nothing yet; the first layout comes with the first frame.
  EXPECT_EQ(At("a"), (Vector3{9, 9, 0}));
  Step();
  EXPECT_EQ(At("a"), (Vector3{0, 0, 0}));
  EXPECT_EQ(repositions, 1);
  Child("b", {9, 9, 0});
  Step(3);
  EXPECT_EQ(At("b"), (Vector3{9, 9, 0}));  // not per frame
  // Only a request: the child stays put until the next frame, which lays out and clears the flag.
  // The count of 2 after three more frames shows that one request gives one layout.
  g.repositionNow = true;
  EXPECT_EQ(At("b"), (Vector3{9, 9, 0}));
  Step();
  EXPECT_EQ(At("b"), (Vector3{10, 0, 0}));
  EXPECT_FALSE(g.repositionNow);
  Step(3);
  EXPECT_EQ(repositions, 2);
}

TEST_F(UiLayoutTest, GridAnimatesChildrenToTheirCellsWithSprings) {
  Holder();
  Child("a", {300, 300, 0});
  Child("b", {300, 300, 0});
  Grid& g = holder->AddComponent<Grid>();
  g.animateSmoothly = true;
  g.cellWidth = 100;
  g.Reposition();
  // The springs are fetched after `Reposition()`, since in this mode the layout adds one to each
  // child instead of moving it. The asserts stop the test before the wait below would dereference
  // a null pointer.
  SpringPosition* springA = holder->FindChild("a")->GetComponent<SpringPosition>();
  SpringPosition* springB = holder->FindChild("b")->GetComponent<SpringPosition>();
  ASSERT_NE(springA, nullptr);
  ASSERT_NE(springB, nullptr);
  EXPECT_EQ(At("b"), (Vector3{300, 300, 0}));
  Step();
  // After one frame the child must be strictly between its start at 300 and its cell at 100:
  // moving, but neither arrived nor past it.
  EXPECT_LT(At("b").x, 300);
  EXPECT_GT(At("b").x, 100);
  // A spring disables itself on arrival, which ends the wait; 600 bounds it should one never
  // settle. The exact comparisons afterwards require the spring to finish on the target, not
  // merely near it.
  ASSERT_TRUE(StepUntil([&] { return !springA->enabled() && !springB->enabled(); }, 600));
  EXPECT_EQ(At("a"), (Vector3{0, 0, 0}));
  EXPECT_EQ(At("b"), (Vector3{100, 0, 0}));
}

// --- Table ---------------------------------------------------------------------------------

// Four cells in two columns: widths 100, 60 / 120, 50; heights 40, 80 / 20, 50. So the columns are
// 120 and 60 wide, the rows 80 and 50 high; with padding 5 a cell adds 10 each way.
class UiTableTest : public UiLayoutTest {
 protected:
  // Returns the table before any layout has run, so a test can set further options and then call
  // `Reposition()` or step a frame.
  Table& MakeTable() {
    Holder();
    Cell("A", 100, 40);
    Cell("B", 60, 80);
    Cell("C", 120, 20);
    Cell("D", 50, 50);
    Table& t = holder->AddComponent<Table>();
    t.columns = 2;
    t.padding = {5, 5};
    return t;
  }
  // The left and top of a child's widgets after the layout.
  void ExpectCorner(const std::string& name, float left, float top) {
    // Checks the edges of the widgets rather than the object's position, because these sprites are
    // centred on their objects. With y pointing up, the top edge is the maximum.
    const Bounds b = BoundsOf(name);
    EXPECT_NEAR(b.Min().x, left, 1e-3f) << name;
    EXPECT_NEAR(b.Max().y, top, 1e-3f) << name;
  }
};

TEST_F(UiTableTest, CellsTakeTheWidestAndHighestOfTheirColumnAndRow) {
  Table& t = MakeTable();
  // The second column's content starts after the first column and three paddings: 5 + 120 + 5 + 5
  // = 135. The second row starts likewise at 5 + 80 + 5 + 5 = 95 below the top.
  t.Reposition();
  ExpectCorner("A", 5, -5);
  ExpectCorner("B", 135, -5);
  ExpectCorner("C", 5, -95);
  ExpectCorner("D", 135, -95);
}

TEST_F(UiTableTest, DirectionUpPutsTheFirstRowAtTheBottom) {
  Table& t = MakeTable();
  // The block still hangs down from the holder; only the order of the rows flips. C and D now form
  // the upper row, 50 + 10 high, so the row of A and B starts at -60 and its content at -65.
  t.direction = Table::Direction::Up;
  t.Reposition();
  ExpectCorner("C", 5, -5);
  ExpectCorner("D", 135, -5);
  ExpectCorner("A", 5, -65);
  ExpectCorner("B", 135, -65);
}

TEST_F(UiTableTest, CellAlignmentPlacesSmallContentInsideItsCell) {
  Table& t = MakeTable();
  t.cellAlignment = Pivot::Center;
  t.Reposition();
  // Centring adds half the spare room: A is 100 x 40 in a 120 x 80 cell, so it moves by 10 and 20.
  // BottomRight below adds all of it, 20 and 40. Content that fills its cell in one direction does
  // not move in that direction.
  ExpectCorner("A", 5 + 10, -5 - 20);
  ExpectCorner("B", 135, -5);
  ExpectCorner("C", 5, -95 - 15);
  ExpectCorner("D", 135 + 5, -95);
  t.cellAlignment = Pivot::BottomRight;
  t.Reposition();
  ExpectCorner("A", 5 + 20, -5 - 40);
  ExpectCorner("D", 135 + 10, -95);
}

TEST_F(UiTableTest, PivotMovesTheWholeTable) {
  Table& t = MakeTable();
  t.pivot = Pivot::Center;  // the table is 200 x 150 with its padding
  t.Reposition();
  // The pivot shifts everything by half the table, 100 to the left and 75 up. The second layout
  // would go wrong if that shift were added to the already shifted positions.
  ExpectCorner("A", 5 - 100, -5 + 75);
  ExpectCorner("D", 135 - 100, -95 + 75);
  // Laying out again changes nothing.
  t.Reposition();
  ExpectCorner("A", 5 - 100, -5 + 75);
}

TEST_F(UiTableTest, OrdersByNameAndSkipsInactiveChildren) {
  Holder();
  Cell("Item10", 30, 30);
  Cell("Item09", 30, 30);
  Cell("Item11", 30, 30).SetActive(false);
  Cell("Item08", 30, 30);
  Table& t = holder->AddComponent<Table>();
  t.sorting = LayoutSorting::Alphabetic;
  std::vector<SceneObject*> list;
  t.GetChildList(list);
  EXPECT_EQ(Order(list), (Names{"Item08", "Item09", "Item10"}));
  t.Reposition();
  // Neither columns nor padding are set here, so the items stack in a single column without gaps,
  // 30 apart.
  ExpectCorner("Item08", 0, 0);
  ExpectCorner("Item09", 0, -30);
  ExpectCorner("Item10", 0, -60);
  EXPECT_EQ(At("Item11"), (Vector3{500, 500, 0}));
}

TEST_F(UiTableTest, LaysOutWhenItStartsAndWhenAsked) {
  Table& t = MakeTable();
  int repositions = 0;
  t.onReposition.Add([&] { ++repositions; });
  Step();
  ExpectCorner("D", 135, -95);
  // The first column grows from 120 to 200, which the table notices only on the requested layout.
  // B then starts at 5 + 200 + 5 + 5 = 215.
  holder->FindChild("A")->GetComponent<Sprite>()->SetDimensions(200, 40);
  t.repositionNow = true;
  Step();
  ExpectCorner("B", 215, -5);
  EXPECT_EQ(repositions, 2);
}

// --- Widget bounds -------------------------------------------------------------------------

TEST_F(UiLayoutTest, WidgetBoundsCoverEnabledWidgetsOfActiveDescendantsInTheGivenSpace) {
  Holder();
  holder->transform().setLocalScale({2, 2, 1});
  SceneObject& item = Child("item", {10, 0, 0});
  Sprite& own = item.AddComponent<Sprite>();
  own.SetDimensions(20, 10);
  own.setPivot(Pivot::BottomLeft);
  SceneObject& inner = SceneObject::Create("inner", &item);
  inner.transform().setLocalPosition({0, -30, 0});
  inner.AddComponent<Sprite>().SetDimensions(10, 10);
  // An inactive object and, below, a disabled widget on an active object are two separate ways to
  // be left out. At 1000 units, either would push the bounds out by hundreds if counted.
  SceneObject& off = SceneObject::Create("off", &item);
  off.AddComponent<Sprite>().SetDimensions(1000, 1000);
  off.SetActive(false);
  SceneObject& disabled = SceneObject::Create("disabled", &item);
  disabled.AddComponent<Sprite>().SetDimensions(1000, 1000);
  disabled.GetComponent<Sprite>()->setEnabled(false);
  // In the holder's space: the own widget spans 10..30 x 0..10, the inner one 5..15 x -35..-25.
  const Bounds b = WidgetBounds(*holder, item);
  EXPECT_NEAR(b.Min().x, 5, 1e-4f);
  EXPECT_NEAR(b.Max().x, 30, 1e-4f);
  EXPECT_NEAR(b.Min().y, -35, 1e-4f);
  EXPECT_NEAR(b.Max().y, 10, 1e-4f);
  // In the world the holder's scale doubles it.
  SceneObject& world = SceneObject::Create("world");
  // The same 25 units from 5 to 30, seen from an unscaled object, come to 50.
  EXPECT_NEAR(WidgetBounds(world, item).Size().x, 50, 1e-4f);
  // Nothing to show: empty bounds where the object stands.
  SceneObject& bare = Child("bare", {7, 8, 0});
  const Bounds none = WidgetBounds(*holder, bare);
  EXPECT_EQ(none.Size(), (Vector3{0, 0, 0}));
  EXPECT_NEAR(none.center.x, 7, 1e-4f);
  EXPECT_NEAR(none.center.y, 8, 1e-4f);
}

TEST_F(UiTableTest, AChildWithoutWidgetsKeepsItsCellWithoutDrifting) {
  Holder();
  Child("bare", {40, 40, 0});
  Cell("B", 30, 30);
  Table& t = holder->AddComponent<Table>();
  // Laid out twice because a position derived from empty bounds could shift a little more on each
  // pass. The bare child has no height, so B's row starts at 0 too.
  t.Reposition();
  t.Reposition();
  EXPECT_EQ(At("bare"), (Vector3{0, 0, 0}));
  ExpectCorner("B", 0, 0);
}

}  // namespace
