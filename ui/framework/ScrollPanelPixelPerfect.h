// UI framework: keeps a scrolled list's vertical place on a snapping grid taken from the UI's and
// the screen's heights (whole pixels when the two agree), so its items rest crisp.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class ScrollView;
}

// On the scroll view's object.
class ScrollPanelPixelPerfect : public engine::Component {
 public:
  // Moves the content so its local y lies on the grid of 1 / _pixelFactor UI units (halves go to
  // the even neighbour).
  void Snap();

  // UI units per screen pixel: the UI root's active height over the screen's height.
  float _pixelFactor = 1;
  engine::Handle<engine::ui::ScrollView> dragPanel;

 protected:
  void OnStarted() override;
  void OnFrame() override { Snap(); }
};
