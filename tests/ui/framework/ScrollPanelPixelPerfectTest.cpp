// UI framework tests: a scrolled list's vertical place snapped to the grid the UI's and the
// screen's heights give, the content moving while its window stays.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/ScrollPanelPixelPerfect.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

struct SnapCase {
  const char* name;
  int screenHeight;  // the UI is 1280 units high
  float y;
  float snapped;
};
void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class ScrollPanelPixelPerfectTest : public uitest::UiSceneTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(ScrollPanelPixelPerfectTest, TheListEndsOnTheGridAndItsWindowStays) {
  const SnapCase& c = GetParam();
  engine::Screen::SetResolution(c.screenHeight * 9 / 16, c.screenHeight, true);
  rt().world.BeginBatch();
  SceneObject& window = SceneObject::Create("Window", rootObject);
  window.transform().setLocalPosition({3, c.y, 0});
  ui::Panel& panel = window.AddComponent<ui::Panel>();
  panel.setClipping(ui::Panel::Clipping::Clip);
  panel.setClipOffset({0, -c.y});
  window.AddComponent<ui::ScrollView>().movement = ui::ScrollView::Movement::Vertical;
  ScrollPanelPixelPerfect& snap = window.AddComponent<ScrollPanelPixelPerfect>();
  rt().world.EndBatch();
  Step();
  EXPECT_FLOAT_EQ(snap._pixelFactor, 1280.0f / static_cast<float>(c.screenHeight));
  EXPECT_EQ(snap.dragPanel.get(), window.GetComponent<ui::ScrollView>());
  EXPECT_FLOAT_EQ(window.transform().localPosition().y, c.snapped);
  EXPECT_FLOAT_EQ(window.transform().localPosition().x, 3);
  EXPECT_FLOAT_EQ(panel.clipOffset().y, -c.snapped);
  // Once on the grid it stays there.
  Step(3);
  EXPECT_FLOAT_EQ(window.transform().localPosition().y, c.snapped);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ScrollPanelPixelPerfectTest,
    testing::Values(SnapCase{"WholeUnitsDown", 1280, 10.3f, 10}, SnapCase{"AHalfGoesToTheEvenBelow", 1280, 10.5f, 10},
                    SnapCase{"AHalfGoesToTheEvenAbove", 1280, 11.5f, 12},
                    SnapCase{"BelowZero", 1280, -2.5f, -2},
                    // Two UI units a pixel: the grid is half a unit.
                    SnapCase{"HalfUnitGrid", 640, 10.3f, 10.5f}, SnapCase{"HalfUnitGridHalfway", 640, 10.25f, 10}),
    [](const testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

}  // namespace
