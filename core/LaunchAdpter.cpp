// Run core: fitting the splash to the screen's shape.
#include "core/LaunchAdpter.h"

#include "engine/Screen.h"

LaunchAdpter::Widget LaunchAdpter::Fit(Widget laidOut, const Root& root, int screenWidth, int screenHeight) {
  // A degenerate layout or screen has no shape to fit: the splash keeps its size.
  if (laidOut.width <= 0 || laidOut.height <= 0 || screenWidth <= 0 || screenHeight <= 0) return laidOut;
  const float ratio = static_cast<float>(laidOut.height) / static_cast<float>(laidOut.width);
  Widget fitted;
  // Taller than 16:9: the root's height decides.
  if (static_cast<float>(screenHeight) / static_cast<float>(screenWidth) > 1.7777778f) {
    fitted.height = root.manualHeight;
    fitted.width = static_cast<int>(static_cast<float>(fitted.height) / ratio);
  } else {
    fitted.width = static_cast<int>(static_cast<float>(root.activeHeight) / static_cast<float>(screenHeight) *
                                    static_cast<float>(screenWidth));
    fitted.height = static_cast<int>(ratio * static_cast<float>(fitted.width));
  }
  return fitted;
}

void LaunchAdpter::OnStarted() {
  texture = Fit(texture, root, engine::Screen::width(), engine::Screen::height());
}
