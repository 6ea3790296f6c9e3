// UI framework: fitting a vertical list to the UI's height, and the touch blockers around it;
// a part the scene did not give is skipped.
#include "ui/framework/ScrollViewHeightResizer.h"

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIScreenController.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

void ScrollViewHeightResizer::OnStarted() {
  // The arrangement at the end of this method answers a request made before the start, so the next
  // frame need not repeat it.
  rearrange = false;
  if (!_scrollBar) engine::Log::Error("ScrollBar not set in ScrollViewHeightResizer", &object());
  if (!_scrollCollider) engine::Log::Error("ScrollCollider not set in ScrollViewHeightResizer", &object());
  if (!_scrollPanel) engine::Log::Error("ScrollPanel not set in ScrollViewHeightResizer", &object());
  if (!_grid) engine::Log::Error("Grid not set in ScrollViewHeightResizer", &object());
  // Runs even after the errors above, since each step checks its own reference and the parts that
  // are set still get fitted.
  RearrangeWidgets();
}

void ScrollViewHeightResizer::OnFrame() {
  if (!rearrange) return;
  RearrangeWidgets();
  // Cleared after the work, so several requests before a frame cost one arrangement, and a request
  // raised during the arrangement is taken as answered too.
  rearrange = false;
}

void ScrollViewHeightResizer::RearrangeWidgets() {
  const UIScreenController* screens = UIScreenController::Instance();
  const engine::ui::Root* root = screens ? screens->root.get() : nullptr;
  if (!root) {
    // Without the UI's height there is nothing to fit to; a later request tries again.
    engine::Log::Warning("Root is not set in the UIScreenController", &object());
    // Leaves isCalculated false, so clipping() and scrollPanelPosition() try the arrangement again
    // when they are next called.
    return;
  }
  const int uiHeight = root->manualHeight();
  // With a UI height of 1280 and 300 units of fixed parts the list gets 980.
  const float listHeight = static_cast<float>(uiHeight) - _staticObjectsHeight;

  if (engine::ui::Panel* panel = _scrollPanel.get()) {
    engine::Vector4 region = panel->baseClipRegion();
    region.w = listHeight;
    panel->setBaseClipRegion(region);
    // Back to the top of the list: the panel's place and its scroll agree again.
    Transform& t = panel->transform();
    // The panel's y is set to the negative of its clip offset: an offset of -120 puts the panel at
    // 120, so the two cancel out and the window stands at its unscrolled place.
    t.setLocalPosition({t.localPosition().x, -panel->clipOffset().y, t.localPosition().z});
  }
  if (SceneObject* grid = _grid.get()) {
    Transform& t = grid->transform();
    t.setLocalPosition({t.localPosition().x, 0, t.localPosition().z});
  }
  if (engine::ui::TouchArea* area = _scrollCollider.get()) {
    Transform& t = area->transform();
    // The half is an integer division, so an odd UI height loses its half unit: 1281 gives 640.
    t.setLocalPosition({t.localPosition().x, _centerOffset + static_cast<float>(uiHeight / 2), t.localPosition().z});
    t.setLocalScale({t.localScale().x, listHeight, t.localScale().z});
  }
  if (engine::ui::ScrollBar* bar = _scrollBar.get()) {
    // Widget heights are set in whole units, so the list height is rounded once and both bar parts
    // get the same number.
    const int barHeight = engine::math::RoundToInt(listHeight);
    if (engine::ui::Widget* background = bar->backgroundWidget.get()) background->setHeight(barHeight);
    if (engine::ui::Widget* foreground = bar->foregroundWidget()) foreground->setHeight(barHeight);
    Transform& t = bar->transform();
    t.setLocalPosition({t.localPosition().x, static_cast<float>(barHeight / 2), t.localPosition().z});
  }
  // Must come before isCalculated is set, because AddColliders() returns at once when that flag is
  // true.
  AddColliders();
  isCalculated = true;
}

void ScrollViewHeightResizer::AddColliders() {
  if (isCalculated || blockersAdded_) return;
  // The blockers meet the drag area's edges.
  const engine::ui::TouchArea* area = _scrollCollider.get();
  if (!area) return;
  blockersAdded_ = true;
  // Each blocker fills the gap between the drag area and the edge. With a screen height of 1000, a
  // centre c of 450 and a scale s of 700, the area spans 100 to 800: the top blocker is 200 high
  // around 900, the bottom one 100 high around 50.
  const float screenHeight = static_cast<float>(engine::Screen::height());
  const float c = area->transform().localPosition().y;
  const float s = area->transform().localScale().y;
  if (_addTopCollider) {
    const float b = screenHeight - (c + s * 0.5f);
    AddBlocker("TopScrollBlocker", screenHeight - b * 0.5f, b);
  }
  if (_addBottomcollider) {
    const float b = c - s * 0.5f;
    AddBlocker("BottomScrollBlocker", b * 0.5f, b);
  }
}

void ScrollViewHeightResizer::AddBlocker(const char* name, float y, float height) {
  SceneObject& blocker = SceneObject::Create(name, &object());
  blocker.setLayer(object().layer());
  blocker.transform().setLocalPosition({0, y, transform().localPosition().z});
  blocker.transform().setLocalScale({static_cast<float>(engine::Screen::width()), height, 1});
  engine::ui::TouchArea& box = blocker.AddComponent<engine::ui::TouchArea>();
  box.setFitsWidget(false);
  // The box is one unit in size and the object's scale stretches it to the screen's width and the
  // given height. The z scale is 1, so _zDepth in the centre is not stretched.
  box.setSize({1, 1, 1});
  box.setCenter({0, 0, _zDepth});
}

engine::Vector4 ScrollViewHeightResizer::clipping() {
  // Arranges on demand, so a caller that runs before OnStarted() gets the fitted region. Without a
  // panel the result is a default Vector4.
  if (!isCalculated) RearrangeWidgets();
  const engine::ui::Panel* panel = _scrollPanel.get();
  return panel ? panel->finalClipRegion() : engine::Vector4{};
}

Vector3 ScrollViewHeightResizer::scrollPanelPosition() {
  if (!isCalculated) RearrangeWidgets();
  const engine::ui::Panel* panel = _scrollPanel.get();
  return panel ? panel->transform().localPosition() : Vector3{};
}
