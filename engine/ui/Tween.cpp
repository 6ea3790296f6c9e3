// Platform layer, UI toolkit: tween timing (delay, styles, finish) and the tweened values of
// position, scale, rotation, alpha and colour.
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
// Moves a share between 0 and 1 along by frame time, eases it and writes the blended value to a
// transform, widget or panel. Each Begin finds or adds the tween, takes the present value as its
// start and launches it. From then on OnFrame uses up the delay and passes the rest to Advance,
// which either samples the new share or finishes the run. Sample is where easing meets the virtual
// Apply. gCurrent is shared by all tweens and set while a finished event is being raised.
Tween* gCurrent = nullptr;

// The ends are returned as given, so the last sample of a run lands exactly on its end value.
template <class V>
V Blend(const V& from, const V& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  // In floats `from + (to - from)` can miss `to` by a rounding error, which is why 1 is handled
  // apart.
  return from + (to - from) * t;
}

Color Blend(const Color& from, const Color& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Four parabolas of equal steepness that meet at height 1, each lifted so that its low point is
// nearer to 1. At t = 0.5 the second one applies: 0.5 - 1.5 / 2.75 is about -0.0455, which gives
// 0.0156 + 0.75 = 0.7656.
float BounceOut(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// The object's tween of that kind, added when it has none.
template <class T>
T& Prepare(SceneObject& object, float duration) {
  // A tween already there is taken over, so two of a kind don't write the same value. Its style,
  // method and delay stay as they were.
  T* tween = object.GetComponent<T>();
  if (!tween) tween = &object.AddComponent<T>();
  tween->duration = duration;
  return *tween;
}

// Plays the run from its start.
void Launch(Tween& tween) {
  // The direction comes first because ResetToBeginning picks 0 or 1 from it. The reset also
  // re-arms the delay of a tween that was already running.
  tween.PlayForward();
  tween.ResetToBeginning();
  // A zero-length run shows its end at once; its first frame still finishes it and tells.
  if (tween.duration <= 0) tween.Sample(1, true);
}
}  // namespace

float Ease(Tween::Method method, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (method) {
    case Tween::Method::Linear: return t;
    case Tween::Method::EaseIn: return 1 - std::cos(t * math::Pi * 0.5f);
    case Tween::Method::EaseOut: return std::sin(t * math::Pi * 0.5f);
    case Tween::Method::EaseInOut: return 0.5f - 0.5f * std::cos(t * math::Pi);
    // BounceOut turned round both ways: t = 0.5 gives 1 - 0.7656 = 0.2344.
    case Tween::Method::BounceIn: return 1 - BounceOut(1 - t);
    case Tween::Method::BounceOut: return BounceOut(t);
  }
  return t;
}

// --- Timing --------------------------------------------------------------------------------

Tween::Tween(const Tween& o)
    : Component(o),
      style(o.style),
      method(o.method),
      duration(o.duration),
      delay(o.delay),
      ignoreTimeScale(o.ignoreTimeScale),
      group(o.group),
      factor_(o.factor_),
      direction_(o.direction_) {}

Tween* Tween::current() { return gCurrent; }

void Tween::Play(bool forward) {
  // factor_ is left alone, so a run turned round halfway goes back from where it stands.
  direction_ = forward ? 1 : -1;
  setEnabled(true);
}

void Tween::Toggle() { Play(direction_ < 0); }

void Tween::ResetToBeginning() {
  started_ = false;
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
}

void Tween::Sample(float f, bool finished) { Apply(Ease(method, math::Clamp01(f)), finished); }

// Enabling again repeats the delay but keeps factor_.
void Tween::OnEnabled() { started_ = false; }

void Tween::OnFrame() {
  const TimeState& time = Runtime::Current().time;
  float dt = static_cast<float>(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
  // The delay is read on the first frame, not on enabling, so one set just after Begin returns
  // still counts.
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  // With a delay of 0.5 and frames of 0.2, the third frame leaves -0.1, so 0.1 goes to the run.
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // The part of the frame past the delay already counts towards the run.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  Advance(dt);
}

void Tween::Advance(float dt) {
  if (duration <= 0) {
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
  } else {
    factor_ += static_cast<float>(direction_) * dt / duration;
    switch (style) {
      case Style::Once: break;
      case Style::Loop:
        // Keeps the overshoot in either direction: 1.25 becomes 0.25 and -0.25 becomes 0.75.
        if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
        break;
      case Style::PingPong:
        // Reflects at the ends: 1.2 becomes 0.8 going back.
        if (factor_ > 1) {
          factor_ = 2 - factor_;
          direction_ = -1;
        }
        if (factor_ < 0) {
          factor_ = -factor_;
          direction_ = 1;
        }
        // A very long frame can still be outside after both reflections: 3.5 becomes -1.5, then
        // 1.5, and is held at 1.
        factor_ = math::Clamp01(factor_);
        break;
    }
  }
  // The end depends on the direction; a forward run standing at 0 has only begun.
  if (style == Style::Once && (direction_ > 0 ? factor_ >= 1 : factor_ <= 0)) {
    Finish();
    return;
  }
  Sample(factor_, false);
}

void Tween::Finish() {
  factor_ = direction_ > 0 ? 1.0f : 0.0f;
  Sample(factor_, true);
  // Disabled first, so a listener may play it again (the other way, or from the start).
  setEnabled(false);
  // A listener may finish another tween by sampling its own chain of events, so the outer one is
  // put back afterwards.
  Tween* outer = gCurrent;
  gCurrent = this;
  onFinished.Raise();
  gCurrent = outer;
}

// --- Values --------------------------------------------------------------------------------

TweenPosition& TweenPosition::Begin(SceneObject& object, float duration, const Vector3& to, bool worldSpace) {
  TweenPosition& t = Prepare<TweenPosition>(object, duration);
  t.worldSpace = worldSpace;
  // Read in the space Apply writes to, and before Launch, which with a zero duration already moves
  // the object to `to`.
  t.from = worldSpace ? object.transform().position() : object.transform().localPosition();
  t.to = to;
  Launch(t);
  return t;
}

void TweenPosition::Apply(float t, bool) {
  const Vector3 p = Blend(from, to, t);
  if (worldSpace)
    transform().setPosition(p);
  else
    transform().setLocalPosition(p);
}

TweenScale& TweenScale::Begin(SceneObject& object, float duration, const Vector3& to) {
  TweenScale& t = Prepare<TweenScale>(object, duration);
  t.from = object.transform().localScale();
  t.to = to;
  Launch(t);
  return t;
}

void TweenScale::Apply(float t, bool) { transform().setLocalScale(Blend(from, to, t)); }

TweenRotation& TweenRotation::Begin(SceneObject& object, float duration, const Vector3& toEuler) {
  TweenRotation& t = Prepare<TweenRotation>(object, duration);
  t.from = object.transform().localEulerAngles();
  t.to = toEuler;
  Launch(t);
  return t;
}

void TweenRotation::Apply(float t, bool) {
  // The ends are set as the angles given, also with quaternionLerp, so they don't pass through a
  // quaternion.
  if (t == 0 || t == 1) {
    transform().setLocalEulerAngles(t == 0 ? from : to);
    return;
  }
  if (quaternionLerp)
    transform().setLocalRotation(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), t));
  else
    transform().setLocalEulerAngles(Blend(from, to, t));
}

void TweenAlpha::Resolve() const {
  // A handle whose target has died is empty again, which makes the next call search anew.
  if (widget_ || panel_) return;
  if (Widget* w = GetComponent<Widget>())
    widget_.reset(w);
  else
    panel_.reset(GetComponent<Panel>());
}

float TweenAlpha::value() const {
  Resolve();
  if (const Widget* w = widget_.get()) return w->alpha();
  if (const Panel* p = panel_.get()) return p->alpha();
  return 1;
}

TweenAlpha& TweenAlpha::Begin(SceneObject& object, float duration, float to) {
  TweenAlpha& t = Prepare<TweenAlpha>(object, duration);
  t.from = t.value();
  t.to = to;
  Launch(t);
  return t;
}

void TweenAlpha::Apply(float t, bool) {
  Resolve();
  const float a = Blend(from, to, t);
  if (Widget* w = widget_.get())
    w->setAlpha(a);
  else if (Panel* p = panel_.get())
    p->setAlpha(a);
}

Widget* TweenColor::Target() const {
  if (!widget_) widget_.reset(GetComponent<Widget>());
  return widget_.get();
}

Color TweenColor::value() const {
  const Widget* w = Target();
  return w ? w->color() : Color::White();
}

TweenColor& TweenColor::Begin(SceneObject& object, float duration, const Color& to) {
  TweenColor& t = Prepare<TweenColor>(object, duration);
  t.from = t.value();
  t.to = to;
  Launch(t);
  return t;
}

void TweenColor::Apply(float t, bool) {
  // Without a widget nothing is written, yet the run still goes on and finishes.
  if (Widget* w = Target()) w->setColor(Blend(from, to, t));
}

}  // namespace engine::ui
