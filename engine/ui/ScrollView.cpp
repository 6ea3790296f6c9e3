// Platform layer, UI toolkit: the scroll view's drag, glide, bounds and spring back, and the
// items' hand-over of their drags.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Spring.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// Momentum is movement per 1/60 s; once the finger lifts it fades at kMomentumDecay per second,
// so a glide covers momentum * 60 / 9 units whatever the frame rate.
constexpr float kMomentumFrame = 60;
constexpr float kMomentumDecay = 9;
// Below this (units per 1/60 s) the glide has run out.
constexpr float kMomentumRest = 0.001f;
// A steady drag at the default amount (35) leaves one 60 Hz frame's worth of its movement as
// momentum: each drag adds e^(9/60) - 1 of itself while the held momentum fades as in a glide.
constexpr float kGainPerAmount = 0.16183424f / 35;
// The pull back inside the window, as strong as the list helpers' centring spring.
constexpr float kSpringStrength = 8;
// Closer than this (units) counts as inside the window.
constexpr float kInside = 0.01f;

// Widens `b` by the widgets of `object` and its active descendants, in the panel's space.
void Encapsulate(const SceneObject& object, const Matrix4x4& worldToPanel, Bounds& b, bool& any) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    const auto* w = dynamic_cast<const Widget*>(c.get());
    if (!w || !w->isActiveAndEnabled()) continue;
    const Matrix4x4 toPanel = worldToPanel * object.transform().localToWorldMatrix();
    const Rect r = w->localRect();
    const Vector3 corners[] = {{r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0},
                               {r.xMax(), r.yMin(), 0}};
    for (const Vector3& corner : corners) {
      const Vector3 p = toPanel.MultiplyPoint3x4(corner);
      if (any) {
        b.Encapsulate(p);
      } else {
        b = Bounds(p, {});
        any = true;
      }
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) Encapsulate(object.child(i), worldToPanel, b, any);
}

// The clipping window in the panel's space; a soft edge fades, so content must cover it inside that.
void Window(const Panel& p, Vector2& min, Vector2& max) {
  const Vector4 r = p.finalClipRegion();
  Vector2 half{r.z * 0.5f, r.w * 0.5f};
  if (p.clipping() == Panel::Clipping::SoftClip) {
    half.x = std::max(0.0f, half.x - p.clipSoftness().x);
    half.y = std::max(0.0f, half.y - p.clipSoftness().y);
  }
  min = {r.x - half.x, r.y - half.y};
  max = {r.x + half.x, r.y + half.y};
}

// How far content spanning [lo, hi] must move to cover the window [windowLo, windowHi]. Content
// shorter than the window rests at the start edge: the low one, or the high one for `startHigh`.
float AxisOffset(float lo, float hi, float windowLo, float windowHi, bool startHigh) {
  if (hi - lo <= windowHi - windowLo) return startHigh ? windowHi - hi : windowLo - lo;
  if (lo > windowLo) return windowLo - lo;
  if (hi < windowHi) return windowHi - hi;
  return 0;
}

// Size is the share of the content in the window; value the share of the range passed from the
// start (the high edge for `startHigh`). Content that fits shows a full bar at the start.
void SetBar(ScrollBar& bar, float lo, float hi, float windowLo, float windowHi, bool startHigh) {
  const float content = hi - lo, window = windowHi - windowLo;
  if (content <= window + kInside) {
    bar.setBarSize(1);
    bar.setValue(0);
    return;
  }
  const float shown = std::max(0.0f, std::min(hi, windowHi) - std::max(lo, windowLo));
  bar.setBarSize(shown / content);
  const float passed = startHigh ? hi - windowHi : windowLo - lo;
  bar.setValue(math::Clamp01(passed / (content - window)));
}
}  // namespace

ScrollView::ScrollView(const ScrollView& o)
    : Component(o),
      movement(o.movement),
      dragEffect(o.dragEffect),
      restrictWithinPanel(o.restrictWithinPanel),
      disableDragIfFits(o.disableDragIfFits),
      momentumAmount(o.momentumAmount),
      horizontalScrollBar(o.horizontalScrollBar),
      verticalScrollBar(o.verticalScrollBar) {}

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

bool ScrollView::canMoveHorizontally() const { return movement != Movement::Vertical; }
bool ScrollView::canMoveVertically() const { return movement != Movement::Horizontal; }

Bounds ScrollView::bounds() const {
  Bounds b;
  bool any = false;
  Encapsulate(object(), transform().worldToLocalMatrix(), b, any);
  return b;
}

const Bounds& ScrollView::ContentBounds() {
  if (!boundsValid_) {
    bounds_ = Bounds();
    hasContent_ = false;
    Encapsulate(object(), transform().worldToLocalMatrix(), bounds_, hasContent_);
    boundsValid_ = true;
  }
  return bounds_;
}

Vector3 ScrollView::KeepMovable(const Vector3& v) const {
  return {canMoveHorizontally() ? v.x : 0.0f, canMoveVertically() ? v.y : 0.0f, 0.0f};
}

Vector3 ScrollView::ConstrainOffset(const Panel& p, const Bounds& b) const {
  Vector2 min, max;
  Window(p, min, max);
  const Vector3 lo = b.Min(), hi = b.Max();
  return KeepMovable({AxisOffset(lo.x, hi.x, min.x, max.x, false), AxisOffset(lo.y, hi.y, min.y, max.y, true), 0});
}

bool ScrollView::ContentFits() {
  const Panel* p = panel();
  if (!p) return true;
  const Bounds& b = ContentBounds();
  Vector2 min, max;
  Window(*p, min, max);
  const Vector3 size = b.Size();
  if (canMoveHorizontally() && size.x > max.x - min.x + kInside) return false;
  if (canMoveVertically() && size.y > max.y - min.y + kInside) return false;
  return true;
}

void ScrollView::MoveContent(const Vector3& relative) {
  if (relative == Vector3{}) return;
  transform().setLocalPosition(transform().localPosition() + relative);
  if (Panel* p = panel()) {
    const Vector2 offset = p->clipOffset();
    p->setClipOffset({offset.x - relative.x, offset.y - relative.y});
  }
}

void ScrollView::MoveRelative(const Vector3& relative) {
  if (relative == Vector3{}) return;
  MoveContent(relative);
  UpdateScrollbars(false);
}

void ScrollView::MoveAbsolute(const Vector3& absolute) {
  const Transform& t = transform();
  MoveRelative(t.InverseTransformPoint(absolute) - t.InverseTransformPoint(Vector3{}));
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  const Panel* p = panel();
  if (!p) return;
  boundsValid_ = false;
  const Bounds& b = ContentBounds();
  if (!hasContent_) return;
  StopSpring();
  momentum_ = {};
  Vector2 min, max;
  Window(*p, min, max);
  const Vector3 lo = b.Min(), hi = b.Max();
  Vector3 offset;
  if (canMoveHorizontally()) {
    const float range = std::max(0.0f, (hi.x - lo.x) - (max.x - min.x));
    offset.x = min.x - math::Clamp01(x) * range - lo.x;
  }
  if (canMoveVertically()) {
    const float range = std::max(0.0f, (hi.y - lo.y) - (max.y - min.y));
    offset.y = max.y + math::Clamp01(y) * range - hi.y;
  }
  MoveContent(offset);
  if (updateScrollbars) UpdateScrollbars(false);
}

void ScrollView::ResetPosition() { SetDragAmount(0, 0, true); }

bool ScrollView::Restrict(bool instant) {
  const Panel* p = panel();
  if (!p) return false;
  const Bounds& b = ContentBounds();
  if (!hasContent_) return false;
  const Vector3 offset = ConstrainOffset(*p, b);
  if (offset.SqrMagnitude() <= kInside * kInside) return false;
  if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
    SpringPanel::Begin(object(), transform().localPosition() + offset, kSpringStrength);
    return true;
  }
  MoveContent(offset);
  // Content that hit an end stops there rather than pressing on into it.
  if (std::fabs(offset.x) > kInside) momentum_.x = 0;
  if (std::fabs(offset.y) > kInside) momentum_.y = 0;
  return true;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  boundsValid_ = false;
  const bool moved = Restrict(instant);
  if (moved) UpdateScrollbars(false);
  return moved;
}

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
  ScrollBar* horizontal = horizontalScrollBar.get();
  ScrollBar* vertical = verticalScrollBar.get();
  if (!horizontal && !vertical) return;
  const Panel* p = panel();
  if (!p) return;
  if (recalculateBounds) boundsValid_ = false;
  const Bounds& b = ContentBounds();
  Vector2 min, max;
  Window(*p, min, max);
  if (horizontal) SetBar(*horizontal, b.Min().x, b.Max().x, min.x, max.x, false);
  if (vertical) SetBar(*vertical, b.Min().y, b.Max().y, min.y, max.y, true);
}

void ScrollView::StopSpring() {
  if (SpringPanel* s = GetComponent<SpringPanel>()) s->setEnabled(false);
}

bool ScrollView::SpringRunning() const {
  const SpringPanel* s = GetComponent<SpringPanel>();
  return s && s->enabled();
}

void ScrollView::Press(bool pressed) {
  if (!isActiveAndEnabled()) return;
  if (pressed) {
    pressed_ = true;
    dragStarted_ = false;
    momentum_ = {};
    StopSpring();
    // The content may have changed since the last touch; drags and the glide reuse these bounds.
    boundsValid_ = false;
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  if (!dragStarted_) return;
  dragStarted_ = false;
  const Panel* p = panel();
  if (restrictWithinPanel && p && p->clips() && dragEffect == DragEffect::MomentumAndSpring) Restrict(false);
  onDragFinished.Raise();
}

void ScrollView::Drag(Vector2 screenDelta) {
  if (!pressed_ || !isActiveAndEnabled()) return;
  const Panel* p = panel();
  if (!p || (disableDragIfFits && ContentFits())) return;
  UiSystem& ui = Ui::System();
  Camera* cam = nullptr;
  if (const EventCamera* ec = ui.currentCamera()) cam = ec->GetComponent<Camera>();
  if (!cam) cam = ui.CameraFor(object());
  if (!cam) return;
  // The finger's pixels, taken at the panel's depth, into the panel's space.
  const Vector3 at = cam->WorldToScreenPoint(transform().position());
  const Vector3 from = cam->ScreenToWorldPoint(at);
  const Vector3 to = cam->ScreenToWorldPoint({at.x + screenDelta.x, at.y + screenDelta.y, at.z});
  const Vector3 offset = KeepMovable(transform().InverseTransformPoint(to) - transform().InverseTransformPoint(from));
  if (offset == Vector3{}) return;
  if (!dragStarted_) {
    dragStarted_ = true;
    moving_ = true;
    onDragStarted.Raise();
    if (!pressed_ || !isActiveAndEnabled()) return;
  }
  MoveContent(offset);
  if (dragEffect != DragEffect::None) momentum_ += offset * (momentumAmount * kGainPerAmount);
  if (restrictWithinPanel && p->clips() && dragEffect != DragEffect::MomentumAndSpring) Restrict(true);
  UpdateScrollbars(false);
}

void ScrollView::Glide(float dt) {
  moving_ = true;
  const float keep = std::exp(-kMomentumDecay * dt);
  const Vector3 step = momentum_ * (kMomentumFrame * (1 - keep) / kMomentumDecay);
  momentum_ *= keep;
  MoveContent(KeepMovable(step));
  const Panel* p = panel();
  if (restrictWithinPanel && p && p->clips()) Restrict(dragEffect != DragEffect::MomentumAndSpring);
  UpdateScrollbars(false);
  onMomentumMove.Raise();
}

void ScrollView::OnEnabled() {
  pressed_ = dragStarted_ = moving_ = false;
  momentum_ = {};
  UpdateScrollbars(true);
}

void ScrollView::OnFrame() {
  const float dt = Time::unscaledDeltaTime();
  if (pressed_) {
    // A finger whose release never reached us (its item went away) no longer holds the content.
    if (Ui::System().isPressing()) {
      momentum_ *= std::exp(-kMomentumDecay * dt);
      return;
    }
    Press(false);
  }
  if (momentum_.SqrMagnitude() > kMomentumRest * kMomentumRest) {
    Glide(dt);
    return;
  }
  momentum_ = {};
  if (!moving_) return;
  if (SpringRunning()) {
    UpdateScrollbars(false);
    return;
  }
  moving_ = false;
  UpdateScrollbars(false);
  onStoppedMoving.Raise();
}

ScrollView* DragScroll::View() {
  if (ScrollView* v = scrollView.get()) return v;
  ScrollView* found = GetComponentInParent<ScrollView>();
  scrollView.reset(found);
  return found;
}

void DragScroll::OnPress(bool pressed) {
  if (ScrollView* v = View()) v->Press(pressed);
}

void DragScroll::OnDrag(Vector2 delta) {
  if (ScrollView* v = View()) v->Drag(delta);
}

}  // namespace engine::ui
