// Platform layer, UI toolkit: the root's virtual screen size and its cameras.
#include "engine/ui/Root.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Turns the screen's pixel size into a size in UI units and fits the UI cameras to it.
// activeHeight makes the choice from the scaling mode and limits, and activeWidth follows from it
// by the screen's aspect. The setters here and OnEnabled end in UpdateLayout, which hands half
// that height to the cameras. A screen without height counts as square, which avoids dividing by
// 0.
float ScreenAspect() {
  const int h = Screen::height();
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}
}  // namespace

Root* Root::First() {
  const auto& roots = Ui::System().roots();
  return roots.empty() ? nullptr : roots.front();
}

void Root::setManualWidth(int w) {
  // At least 1, because activeHeight divides by the manual height and by an aspect made from both
  // sizes.
  manualWidth_ = std::max(1, w);
  UpdateLayout();
}
void Root::setManualHeight(int h) {
  manualHeight_ = std::max(1, h);
  UpdateLayout();
}
void Root::setFitWidth(bool f) {
  fitWidth_ = f;
  UpdateLayout();
}
void Root::setFitHeight(bool f) {
  fitHeight_ = f;
  UpdateLayout();
}
void Root::setMinimumHeight(int h) {
  minimumHeight_ = std::max(1, h);
  UpdateLayout();
}
void Root::setMaximumHeight(int h) {
  maximumHeight_ = std::max(1, h);
  UpdateLayout();
}

// When the maximum lies below the minimum, the minimum wins; std::clamp needs its limits in order.
float Root::activeHeight() const {
  if (scaling_ == Scaling::Flexible)
    return static_cast<float>(std::clamp(Screen::height(), minimumHeight_, std::max(minimumHeight_, maximumHeight_)));
  const float aspect = ScreenAspect();
  const float manualAspect = static_cast<float>(manualWidth_) / static_cast<float>(manualHeight_);
  const float widthFit = static_cast<float>(manualWidth_) / aspect;
  // For 720 x 1280 on a 1080 x 2400 screen, the aspect 0.45 is under 0.5625, so the height is 720
  // / 0.45 = 1600 and the full width fits.
  if (fitWidth_ && fitHeight_) return aspect < manualAspect ? widthFit : static_cast<float>(manualHeight_);
  if (fitWidth_) return widthFit;
  return static_cast<float>(manualHeight_);
}

float Root::activeWidth() const { return activeHeight() * ScreenAspect(); }

float Root::pixelSizeAdjustment() const { return GetPixelSizeAdjustment(Screen::height()); }

float Root::GetPixelSizeAdjustment(int height) const {
  if (height <= 0) return 1;
  if (scaling_ == Scaling::Flexible) {
    if (height < minimumHeight_) return static_cast<float>(minimumHeight_) / static_cast<float>(height);
    // A height of 2048 with a maximum of 1536 gives 0.75 units per pixel.
    if (height > maximumHeight_) return static_cast<float>(maximumHeight_) / static_cast<float>(height);
    return 1;
  }
  return activeHeight() / static_cast<float>(height);
}

void Root::UpdateLayout() {
  // A root that is off leaves the cameras alone; OnEnabled catches up later.
  if (!isActiveAndEnabled()) return;
  std::vector<EventCamera*> cameras;
  object().GetComponentsInChildren<EventCamera>(cameras, true);
  // Orthographic size is half the height of the view, so 1280 units need 640.
  const float half = activeHeight() * 0.5f;
  for (EventCamera* e : cameras) {
    if (e->kind() != EventCamera::Kind::UI) continue;
    if (Camera* cam = e->GetComponent<Camera>()) {
      cam->setOrthographic(true);
      cam->setOrthographicSize(half);
    }
  }
}

void Root::OnEnabled() {
  Ui::System().Add(*this);
  UpdateLayout();
}

void Root::OnDisabled() {
  // The runtime or the UI system may already be gone at shutdown, so both are looked up and tested
  // first.
  if (Runtime* rt = Runtime::TryCurrent())
    if (UiSystem* s = rt->Find<UiSystem>()) s->Remove(*this);
}

}  // namespace engine::ui
