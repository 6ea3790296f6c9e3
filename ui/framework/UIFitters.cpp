// UI framework: the screen-size fitters' arithmetic; the per-frame
// ones write only what changed.
#include "ui/framework/UIFitters.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIScreenController.h"

namespace {
engine::ui::Root* ScreenStackRoot() {
  UIScreenController* screens = UIScreenController::Instance();
  return screens ? screens->root.get() : nullptr;
}
}  // namespace

// ---- RenderQueueModifier -----------------------------------------------------------------------

bool RenderQueueModifier::DrawCallRenderQueue(const engine::ui::Widget& widget, int& queue) {
  // The result tells whether `queue` was written; on false it is left untouched. The value is the
  // starting queue of the widget's panel, so all widgets of one panel give the same number.
  if (!widget.isActiveAndEnabled()) return false;
  const engine::ui::Panel* panel = widget.panel();
  if (!panel || !panel->isActiveAndEnabled()) return false;
  queue = panel->startingRenderQueue();
  return true;
}

// The renderers are gathered once, at start; ones added under this object later are not moved.
// They are held by handle, and the per-frame loop skips any that has gone.
void RenderQueueModifier::OnStarted() {
  std::vector<engine::Renderer*> found;
  object().GetComponentsInChildren<engine::Renderer>(found);
  _renderers.clear();
  _renderers.reserve(found.size());
  for (engine::Renderer* r : found) _renderers.emplace_back(r);
}

void RenderQueueModifier::OnLateFrame() {
  const engine::ui::Widget* widget = m_target.get();
  int queue = 0;
  if (!widget || !DrawCallRenderQueue(*widget, queue)) return;
  // FRONT lands one kQueueStep above the panel's starting queue; any other type lands one step
  // below it.
  queue += m_type == RenderType::FRONT ? kQueueStep : -kQueueStep;
  // The materials are touched only when the panel's queue has moved since the last write, not on
  // every frame.
  if (queue == _lastQueue) return;
  _lastQueue = queue;
  for (const engine::Handle<engine::Renderer>& r : _renderers)
    if (engine::Renderer* renderer = r.get())
      if (const std::shared_ptr<engine::Material> own = renderer->material()) own->setRenderQueue(queue);
}

// ---- SetResolution -----------------------------------------------------------------------------

void SetResolution::OnCreated() {
  const int screenWidth = engine::Screen::width();
  const int screenHeight = engine::Screen::height();
  // Both heights are divisors below, and so is the screen's aspect, which a zero width would make
  // 0. On bad sizes the current resolution stays.
  if (width <= 0 || height <= 0 || screenWidth <= 0 || screenHeight <= 0) {
    engine::Log::Error("SetResolution: the configured and the screen's sizes must be above 0", &object());
    return;
  }
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // Keeps one configured side and derives the other from the screen's aspect. On a 2000 by 1000
  // screen (aspect 2), 800 by 600 is narrower, so the width stays and the height becomes 400. 1200
  // by 400 is wider, so the height stays and the width becomes 800. If the side to be kept is not
  // smaller than the screen's, both sizes pass unchanged.
  if (aspect < screenAspect && width < screenWidth)
    height = static_cast<int>(static_cast<float>(width) / screenAspect);
  else if (aspect >= screenAspect && height < screenHeight)
    width = static_cast<int>(screenAspect * static_cast<float>(height));
  engine::Screen::SetResolution(width, height, true);
}

// ---- SplashScaler ------------------------------------------------------------------------------

void SplashScaler::OnFrame() {
  // Setting repositionNow asks for one more pass; it is cleared here so that the work runs once
  // per request and not every frame.
  if (repositionNow) {
    repositionNow = false;
    passed = false;
  }
  if (passed) return;
  transform().setLocalPosition({0, 0, 0});
  if (engine::ui::Image* texture = _textureToScale.get())
    texture->setHeight(engine::math::RoundToInt(static_cast<float>(texture->width()) * Y_SCALE));
  // Set even when there is no texture, so one assigned later is scaled only after repositionNow is
  // set.
  passed = true;
}

// ---- UIHeightScaler ----------------------------------------------------------------------------

int UIHeightScaler::ManualHeightFor(int width, int height, bool outOfProportion, int current) {
  if (!outOfProportion) return kUiHeight;
  // A tall screen of few pixels keeps the height the root already has. The width test also guards
  // the division below.
  if (height <= kUiHeight || width <= 0) return current;
  // Picks the height at which the screen is kUiWidth units across: a screen twice as high as it is
  // wide gives about twice kUiWidth. The fraction is cut off.
  return static_cast<int>(static_cast<float>(height) / (static_cast<float>(width) / kUiWidth));
}

// Runs once, at creation, so a later change of screen size does not alter the root's height.
void UIHeightScaler::OnCreated() {
  engine::ui::Root* root = GetComponent<engine::ui::Root>();
  if (!root) {
    engine::Log::Error("UIHeightScaler is not on a UI root", &object());
    return;
  }
  root->setManualHeight(ManualHeightFor(engine::Screen::width(), engine::Screen::height(),
                                        UIBaseScreen::IsOutOfProportion(), root->manualHeight()));
}

// ---- PanelPixelFix -----------------------------------------------------------------------------

void PanelPixelFix::OnLateFrame() {
  engine::ui::Panel* fixed = panel.get();
  if (!fixed) return;
  using engine::math::RoundHalfEven;
  engine::Transform& t = fixed->transform();
  const engine::Vector3 at = t.localPosition();
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The depth in z is kept as it
  // is.
  const engine::Vector3 whole{RoundHalfEven(at.x), RoundHalfEven(at.y), at.z};
  if (whole != at) t.setLocalPosition(whole);
  const engine::Vector4& clip = fixed->baseClipRegion();
  const engine::Vector4 wholeClip{RoundHalfEven(clip.x), RoundHalfEven(clip.y), RoundHalfEven(clip.z),
                                  RoundHalfEven(clip.w)};
  // Written only if rounding changed something, so a panel already on whole values is not set
  // again each frame.
  if (wholeClip != clip) fixed->setBaseClipRegion(wholeClip);
}

// ---- UICameraScreenClipping --------------------------------------------------------------------

void UICameraScreenClipping::OnStarted() {
  _cam.reset(GetComponent<engine::Camera>());
  if (!_cam) {
    engine::Log::Error("The UICameraScreenClipping script is not attached to a Camera", &object());
    return;
  }
  CalculateClipping(false);
}

void UICameraScreenClipping::ClipFor(int width, int height, bool outOfProportion, bool popupSizedClip, float& x,
                                     float& w) {
  // Tall screens use fixed shares, centred: 0.05 + 0.9 + 0.05 and 0.085 + 0.83 + 0.085 both make
  // 1.
  if (outOfProportion) {
    x = popupSizedClip ? 0.085f : 0.05f;
    w = popupSizedClip ? 0.83f : 0.9f;
    return;
  }
  // The screen's width in units of a 480-high screen, whole.
  const int across = height > 0 ? width * 480 / height : 0;
  // Covers a zero height or width, and a screen so narrow that the whole-number division gives 0;
  // the full width is then used.
  if (across <= 0) {
    x = 0;
    w = 1;
    return;
  }
  w = static_cast<float>(popupSizedClip ? POPUP_WIDTH : SCREEN_WIDTH) / static_cast<float>(across);
  // Centres the strip: 960 by 640 gives 720 units across, so a 360-unit strip would get w 0.5 and
  // x 0.25.
  x = 0.5f - w / 2;
}

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
  // Only reported: the viewport is worked out from the screen size alone, so the calculation goes
  // on without a root.
  if (!ScreenStackRoot()) engine::Log::Error("UICameraScreenClipping: the screen stack has no UI root", &object());
  engine::Camera* cam = _cam.get();
  if (!cam) return;
  // Starts from the camera's current viewport because only x and width are replaced; its vertical
  // part has to survive.
  engine::Rect viewport = cam->rect();
  ClipFor(engine::Screen::width(), engine::Screen::height(), UIBaseScreen::IsOutOfProportion(), popupSizedClip,
          viewport.x, viewport.width);
  cam->setRect(viewport);
}

// ---- UIWidgetResizer ---------------------------------------------------------------------------

void UIWidgetResizer::OnEnabled() {
  engine::ui::Root* root = ScreenStackRoot();
  // Without a screen stack root, the root above this object serves instead.
  if (!root) root = GetComponentInParent<engine::ui::Root>();
  engine::ui::Widget* background = _anchorBackground.get();
  if (!root || !background) return;
  // Worked out again at each enabling, from the root's height at that moment: 1000 with 100 pixels
  // outside gives 900.
  background->setHeight(root->manualHeight() - _pixelsOutsideTheBackground);
}
