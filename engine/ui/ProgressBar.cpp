// Platform layer, UI toolkit: progress bar values and steps, the scroll bar's thumb, and the
// slider that follows the finger.
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// Keeps a bar's value and applies it to its widgets. Each change goes through setValue, which
// clamps and snaps, then calls the virtual ForceUpdate, then raises onChange, so listeners see
// widgets that already match. ScrollBar overrides ForceUpdate to size and move a thumb, and Slider
// turns a touch position into a value for setValue. gCurrent names the bar whose onChange is
// running.
ProgressBar* gCurrent = nullptr;
// The least size a widget keeps (Widget::setWidth raises smaller ones to it).
constexpr int kLeastSize = 2;

void SetLength(Widget& w, bool horizontal, int length) {
  if (horizontal)
    w.setWidth(length);
  else
    w.setHeight(length);
}
}  // namespace

// onChange is left out, so a copy starts without listeners. The full lengths are copied, not
// measured again, because the foreground may be shrunk to the present value.
ProgressBar::ProgressBar(const ProgressBar& o)
    : Component(o),
      backgroundWidget(o.backgroundWidget),
      fillDirection(o.fillDirection),
      numberOfSteps(o.numberOfSteps),
      value_(o.value_),
      foreground_(o.foreground_),
      fullWidth_(o.fullWidth_),
      fullHeight_(o.fullHeight_) {}

ProgressBar* ProgressBar::current() { return gCurrent; }

void ProgressBar::setValue(float v) {
  v = math::Clamp01(v);
  // With 5 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5. One step or none leaves the value
  // continuous, and a single step would divide by 0.
  if (numberOfSteps > 1) {
    const float last = static_cast<float>(numberOfSteps - 1);
    v = math::RoundHalfEven(v * last) / last;
  }
  // Compared after snapping, so a drag within one step raises nothing.
  if (v == value_) return;
  value_ = v;
  ForceUpdate();
  // A listener may change another bar, so the outer one is put back afterwards instead of null.
  ProgressBar* outer = gCurrent;
  gCurrent = this;
  onChange.Raise();
  gCurrent = outer;
}

float ProgressBar::alpha() const {
  if (const Widget* fg = foreground_.get()) return fg->alpha();
  if (const Widget* bg = backgroundWidget.get()) return bg->alpha();
  return 1;
}

void ProgressBar::setAlpha(float a) {
  if (Widget* fg = foreground_.get()) fg->setAlpha(a);
  if (Widget* bg = backgroundWidget.get()) bg->setAlpha(a);
}

void ProgressBar::setForegroundWidget(Widget* w) {
  // Setting the same widget again must not measure it, or its shrunk length would become the full
  // one.
  if (foreground_.get() == w) return;
  foreground_.reset(w);
  if (w) {
    fullWidth_ = w->width();
    fullHeight_ = w->height();
  }
  ForceUpdate();
}

void ProgressBar::ForceUpdate() {
  Widget* fg = foreground_.get();
  if (!fg) return;
  if (auto* sprite = dynamic_cast<Sprite*>(fg); sprite && sprite->type() == Sprite::Type::Filled) {
    const Sprite::FillDirection along = sprite->fillDirection();
    // Other fill shapes keep their own direction and invert settings and take only the amount.
    if (along == Sprite::FillDirection::Horizontal || along == Sprite::FillDirection::Vertical) {
      sprite->setFillDirection(horizontal() ? Sprite::FillDirection::Horizontal : Sprite::FillDirection::Vertical);
      sprite->setInvert(inverted());
    }
    sprite->setFillAmount(value_);
    return;
  }
  const int full = horizontal() ? fullWidth_ : fullHeight_;
  // A full length of 200 at 0.25 gives 50. At 0.005 it gives 1, which the widget would raise to 2,
  // so it is turned off instead.
  const int length = math::RoundToInt(static_cast<float>(full) * value_);
  fg->setEnabled(length >= kLeastSize);
  SetLength(*fg, horizontal(), length);
}

void ScrollBar::setBarSize(float s) {
  s = math::Clamp01(s);
  if (s == barSize_) return;
  barSize_ = s;
  ForceUpdate();
}

void ScrollBar::ForceUpdate() {
  Widget* thumb = foreground_.get();
  if (!thumb) return;
  const bool h = horizontal();
  const Widget* track = backgroundWidget.get();
  // With no track there is nothing to place the thumb along, so only its length is set.
  if (!track) {
    SetLength(*thumb, h, math::RoundToInt(static_cast<float>(h ? fullWidth_ : fullHeight_) * barSize_));
    return;
  }
  const Rect r = track->localRect();
  const float trackLength = h ? r.width : r.height;
  const int length = std::max(kLeastSize, math::RoundToInt(trackLength * barSize_));
  SetLength(*thumb, h, length);
  // The thumb's low edge along the track, then its pivot from there, in the track's space.
  const float travel = std::max(0.0f, trackLength - static_cast<float>(length));
  // A track of 300 with barSize 0.25 has a thumb of 75 and travel of 225. Value 0.4 puts the low
  // edge 90 along it, or 135 when inverted.
  const float low = (h ? r.x : r.y) + (inverted() ? 1 - value_ : value_) * travel;
  const Vector2 share = PivotShare(thumb->pivot());
  const float pivot = low + static_cast<float>(length) * (h ? share.x : share.y);
  const Transform& trackSpace = track->transform();
  // Goes through the track's space so that only the coordinate along the track changes.
  Vector3 at = trackSpace.InverseTransformPoint(thumb->transform().position());
  if (h)
    at.x = pivot;
  else
    at.y = pivot;
  thumb->transform().setPosition(trackSpace.TransformPoint(at));
}

void Slider::OnPress(bool pressed) {
  if (pressed) SetFromScreen(Ui::System().currentTouchPosition());
}

void Slider::OnDrag(Vector2) { SetFromScreen(Ui::System().currentTouchPosition()); }

void Slider::SetFromScreen(Vector2 screenPoint) {
  // The whole length the value spans: the background, else the foreground at its full size.
  const Widget* along = backgroundWidget.get();
  Rect r;
  if (along) {
    r = along->localRect();
  } else if ((along = foreground_.get())) {
    // localRect would give the shrunk foreground, so the rectangle is rebuilt from the full size
    // around its pivot.
    const Vector2 share = PivotShare(along->pivot());
    const float w = static_cast<float>(fullWidth_), h = static_cast<float>(fullHeight_);
    r = {-share.x * w, -share.y * h, w, h};
  } else {
    return;
  }
  UiSystem& ui = Ui::System();
  Camera* cam = nullptr;
  if (const EventCamera* ec = ui.currentCamera()) cam = ec->GetComponent<Camera>();
  // Falls back to the camera for the widget's object when the current event camera gives none.
  // With neither, the value stays.
  if (!cam) cam = ui.CameraFor(along->object());
  if (!cam) return;
  const Transform& t = along->transform();
  // A screen point needs a depth to become a world point; the widget's own depth puts it level
  // with the bar.
  const float depth = cam->WorldToScreenPoint(t.position()).z;
  const Vector3 local = t.InverseTransformPoint(cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth}));
  const bool h = horizontal();
  const float length = h ? r.width : r.height;
  if (length <= 0) return;
  // May fall outside 0..1 when the finger passes an end; setValue clamps it.
  float share = (h ? local.x - r.x : local.y - r.y) / length;
  if (inverted()) share = 1 - share;
  setValue(share);
}

}  // namespace engine::ui
