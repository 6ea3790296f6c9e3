// UI framework: the vertical snap of a scrolled list to the grid the UI's and the screen's
// heights give, moving the content while its window stays.
#include "ui/framework/ScrollPanelPixelPerfect.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"

void ScrollPanelPixelPerfect::OnStarted() {
  // Without a root the list keeps whole UI units.
  if (const engine::ui::Root* root = engine::ui::Root::First())
    _pixelFactor = root->activeHeight() / static_cast<float>(engine::Screen::height());
  dragPanel.reset(GetComponent<engine::ui::ScrollView>());
}

void ScrollPanelPixelPerfect::Snap() {
  engine::ui::ScrollView* view = dragPanel.get();
  if (!view || _pixelFactor <= 0) return;
  const float y = transform().localPosition().y;
  const float snapped = engine::math::RoundHalfEven(y * _pixelFactor) / _pixelFactor;
  if (snapped != y) view->MoveRelative({0, snapped - y, 0});
}
