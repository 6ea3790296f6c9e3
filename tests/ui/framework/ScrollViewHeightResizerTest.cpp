// UI framework tests: a vertical list fitted to the UI's height: the window, the drag area, the
// scroll bar and the blockers, arranged again on request, and the parts it lacks skipped.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "engine/ui/UiTestScene.h"
#include "ui/framework/ScrollViewHeightResizer.h"
#include "ui/framework/UIScreenController.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::Vector4;
namespace ui = engine::ui;

// "List" at z 3 with its window "Window" (600 x 400, scrolled 35 down), the items' "Grid", the
// drag area "Drag" (1 unit high) and the bar "Bar" with its two widgets, on a UI 1281 units high
// held by the screen stack.
class ScrollViewHeightResizerTest : public uitest::UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    logs.Silence();
    root->setManualHeight(1281);
    rootObject->AddComponent<UIScreenController>().root = root;
  }

  ScrollViewHeightResizer& MakeList(bool withReferences = true) {
    rt().world.BeginBatch();
    list = &SceneObject::Create("List", rootObject);
    list->transform().setLocalPosition({0, -640, 3});
    SceneObject& window = SceneObject::Create("Window", list);
    window.transform().setLocalPosition({0, 7, 0});
    panel = &window.AddComponent<ui::Panel>();
    panel->setClipping(ui::Panel::Clipping::Clip);
    panel->setBaseClipRegion({10, 20, 600, 400});
    panel->setClipOffset({0, -35});
    grid = &SceneObject::Create("Grid", &window);
    grid->transform().setLocalPosition({5, 12, 0});
    SceneObject& drag = SceneObject::Create("Drag", list);
    drag.transform().setLocalPosition({4, 0, 0});
    area = &drag.AddComponent<ui::TouchArea>();
    area->setFitsWidget(false);
    area->setSize({600, 1, 0});
    SceneObject& barObject = SceneObject::Create("Bar", list);
    barObject.transform().setLocalPosition({300, 0, 0});
    bar = &barObject.AddComponent<ui::ScrollBar>();
    SceneObject& track = SceneObject::Create("Track", &barObject);
    bar->backgroundWidget = &track.AddComponent<ui::Sprite>();
    SceneObject& thumb = SceneObject::Create("Thumb", &barObject);
    bar->setForegroundWidget(&thumb.AddComponent<ui::Sprite>());
    ScrollViewHeightResizer& fit = list->AddComponent<ScrollViewHeightResizer>();
    if (withReferences) {
      fit._scrollBar = bar;
      fit._scrollCollider = area;
      fit._scrollPanel = panel;
      fit._grid = grid;
    }
    fit._staticObjectsHeight = 302.5f;
    fit._centerOffset = -20;
    fit._addTopCollider = true;
    fit._addBottomcollider = true;
    fit._zDepth = -5;
    rt().world.EndBatch();
    return fit;
  }

  engine::LogCapture logs;
  SceneObject* list = nullptr;
  SceneObject* grid = nullptr;
  ui::Panel* panel = nullptr;
  ui::TouchArea* area = nullptr;
  ui::ScrollBar* bar = nullptr;
};

// H = 1281 and S = 302.5: the list is 978.5 high; H / 2 is 640 in whole units; the bar is 978
// (the half goes to the even neighbour) and sits at 489.
TEST_F(ScrollViewHeightResizerTest, StartingFitsTheWindowTheDragAreaAndTheBarToTheUiHeight) {
  ScrollViewHeightResizer& fit = MakeList();
  Step();
  EXPECT_TRUE(fit.isCalculated);
  EXPECT_EQ(panel->baseClipRegion(), (Vector4{10, 20, 600, 978.5f}));
  EXPECT_EQ(panel->transform().localPosition(), (Vector3{0, 35, 0}));
  EXPECT_EQ(grid->transform().localPosition(), (Vector3{5, 0, 0}));
  EXPECT_EQ(area->transform().localPosition(), (Vector3{4, 620, 0}));
  EXPECT_EQ(area->transform().localScale(), (Vector3{1, 978.5f, 1}));
  EXPECT_EQ(bar->backgroundWidget->height(), 978);
  EXPECT_EQ(bar->foregroundWidget()->height(), 978);
  EXPECT_EQ(bar->transform().localPosition(), (Vector3{300, 489, 0}));
  EXPECT_EQ(fit.clipping(), panel->finalClipRegion());
  EXPECT_EQ(fit.scrollPanelPosition(), (Vector3{0, 35, 0}));
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

// On the 720 x 1280 screen, with the drag area at 620 and 978.5 high: 170.75 above it, 130.75
// below it.
TEST_F(ScrollViewHeightResizerTest, BlockersCoverTheScreenAboveAndBelowTheDragAreaOnce) {
  ScrollViewHeightResizer& fit = MakeList();
  Step();
  SceneObject* top = list->FindChild("TopScrollBlocker");
  SceneObject* bottom = list->FindChild("BottomScrollBlocker");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(top->transform().localPosition(), (Vector3{0, 1280 - 170.75f * 0.5f, 3}));
  EXPECT_EQ(top->transform().localScale(), (Vector3{720, 170.75f, 1}));
  EXPECT_EQ(bottom->transform().localPosition(), (Vector3{0, 130.75f * 0.5f, 3}));
  EXPECT_EQ(bottom->transform().localScale(), (Vector3{720, 130.75f, 1}));
  for (SceneObject* blocker : {top, bottom}) {
    const ui::TouchArea* box = blocker->GetComponent<ui::TouchArea>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), (Vector3{0, 0, -5}));
    EXPECT_EQ(blocker->layer(), list->layer());
  }

  // A new arrangement, asked for by the flag, takes the new height and adds no more blockers.
  const std::size_t children = list->childCount();
  fit.Height(400.5f);
  fit.rearrange = true;
  Step();
  EXPECT_FALSE(fit.rearrange);
  EXPECT_EQ(panel->baseClipRegion().w, 880.5f);
  EXPECT_EQ(bar->backgroundWidget->height(), 880);
  EXPECT_EQ(list->childCount(), children);
}

TEST_F(ScrollViewHeightResizerTest, AskingForTheWindowBeforeTheFirstFrameArrangesFirst) {
  ScrollViewHeightResizer& fit = MakeList();
  EXPECT_FALSE(fit.isCalculated);
  EXPECT_EQ(fit.clipping().w, 978.5f);
  EXPECT_TRUE(fit.isCalculated);
}

TEST_F(ScrollViewHeightResizerTest, MissingPartsAreEachNamedAndTheRestIsStillArranged) {
  ScrollViewHeightResizer& fit = MakeList(false);
  fit._scrollPanel = panel;
  Step();
  EXPECT_TRUE(logs.Contains("ScrollBar not set in ScrollViewHeightResizer", engine::LogLevel::Error));
  EXPECT_TRUE(logs.Contains("ScrollCollider not set in ScrollViewHeightResizer", engine::LogLevel::Error));
  EXPECT_TRUE(logs.Contains("Grid not set in ScrollViewHeightResizer", engine::LogLevel::Error));
  EXPECT_FALSE(logs.Contains("ScrollPanel not set"));
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(fit.isCalculated);
  EXPECT_EQ(panel->baseClipRegion().w, 978.5f);
  // Untouched, and no blockers without the drag area they stand on.
  EXPECT_EQ(grid->transform().localPosition().y, 12);
  EXPECT_EQ(area->transform().localScale().y, 1);
  EXPECT_EQ(list->FindChild("TopScrollBlocker"), nullptr);
}

TEST_F(ScrollViewHeightResizerTest, NothingSetAtAllIsNamedFourTimesWithoutHarm) {
  MakeList(false);
  Step(2);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(logs.Contains("ScrollPanel not set in ScrollViewHeightResizer", engine::LogLevel::Error));
}

class ScrollViewHeightResizerWithoutRootTest : public uitest::UiSceneTest {};

// A UI root in the scene is not enough: the screen stack must hold it.
TEST_F(ScrollViewHeightResizerWithoutRootTest, WithoutTheStacksRootItWarnsAndWaitsForALaterRequest) {
  engine::LogCapture logs;
  logs.Silence();
  for (bool withStack : {false, true}) {
    SCOPED_TRACE(withStack);
    if (withStack) rootObject->AddComponent<UIScreenController>();
    ScrollViewHeightResizer& fit = SceneObject::Create("List", rootObject).AddComponent<ScrollViewHeightResizer>();
    logs.Clear();
    Step();
    EXPECT_TRUE(logs.Contains("Root is not set in the UIScreenController", engine::LogLevel::Warning));
    EXPECT_FALSE(fit.isCalculated);
    EXPECT_EQ(fit.clipping(), Vector4{});
  }
}

}  // namespace
