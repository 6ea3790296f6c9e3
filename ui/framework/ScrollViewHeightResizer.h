// UI framework: fits a vertical list to the UI's height (window, drag area, scroll bar) with
// optional touch blockers above and below it.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine::ui {
class Panel;
class ScrollBar;
class TouchArea;
}  // namespace engine::ui

class ScrollViewHeightResizer : public engine::Component {
 public:
  // Sizes the window, the drag area and the bar to the UI height less the fixed parts, then adds
  // the blockers. A missing reference skips the steps that need it.
  void RearrangeWidgets();
  // The blockers above and below the list, once.
  void AddColliders();

  float Height() const { return _staticObjectsHeight; }
  void Height(float value) { _staticObjectsHeight = value; }
  // The window's final clip region (centre x, centre y, width, height); arranges first when no
  // arrangement has been made.
  engine::Vector4 clipping();
  // The window panel's local position, likewise.
  engine::Vector3 scrollPanelPosition();

  engine::Handle<engine::ui::ScrollBar> _scrollBar;
  // The area that takes the list's drags; its height is its size times its object's scale in y,
  // so it is authored 1 unit high.
  engine::Handle<engine::ui::TouchArea> _scrollCollider;
  engine::Handle<engine::ui::Panel> _scrollPanel;
  // The object holding the items.
  engine::Handle<engine::SceneObject> _grid;
  // UI units taken by the screen's fixed parts.
  float _staticObjectsHeight = 0;
  // Where the drag area's centre sits above the list's middle.
  float _centerOffset = 0;
  bool _addTopCollider = false;
  bool _addBottomcollider = false;
  // The blockers' depth (z of their centres).
  float _zDepth = 0;

  // Anyone may ask for a new arrangement on the next frame.
  bool rearrange = false;
  bool isCalculated = false;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  void AddBlocker(const char* name, float y, float height);

  bool blockersAdded_ = false;
};
