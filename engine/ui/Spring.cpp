// Platform layer, UI toolkit: the spring step, and the springs that pull an object or a scrolled
// panel to a target and tell when they arrive.
#include "engine/ui/Spring.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {
SpringPosition* gCurrentPosition = nullptr;
SpringPanel* gCurrentPanel = nullptr;

float FrameTime(bool ignoreTimeScale) {
  const TimeState& time = Runtime::Current().time;
  return static_cast<float>(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

// One step towards the target; true when it is close enough to snap onto it.
bool StepTowards(Vector3& value, const Vector3& target, float strength, float dt) {
  value = SpringStep(value, target, strength, dt);
  if ((target - value).SqrMagnitude() >= kSpringArrival * kSpringArrival) return false;
  value = target;
  return true;
}

// Disabled first, so a listener may start the spring again towards a new target.
template <class S>
void Arrive(S& spring, S*& current) {
  spring.setEnabled(false);
  S* outer = current;
  current = &spring;
  spring.onFinished.Raise();
  current = outer;
}
}  // namespace

Vector3 SpringStep(const Vector3& from, const Vector3& to, float strength, float dt) {
  const float share = 1.0f - std::exp(-strength * dt);
  return from + (to - from) * share;
}

SpringPosition* SpringPosition::current() { return gCurrentPosition; }

SpringPosition& SpringPosition::Begin(SceneObject& object, const Vector3& position, float strength) {
  SpringPosition* s = object.GetComponent<SpringPosition>();
  if (!s) s = &object.AddComponent<SpringPosition>();
  s->target = position;
  s->strength = strength;
  s->setEnabled(true);
  return *s;
}

void SpringPosition::OnFrame() {
  Transform& t = transform();
  Vector3 p = worldSpace ? t.position() : t.localPosition();
  const bool arrived = StepTowards(p, target, strength, FrameTime(ignoreTimeScale));
  if (worldSpace)
    t.setPosition(p);
  else
    t.setLocalPosition(p);
  if (arrived) Arrive(*this, gCurrentPosition);
}

SpringPanel* SpringPanel::current() { return gCurrentPanel; }

SpringPanel& SpringPanel::Begin(SceneObject& panelObject, const Vector3& position, float strength) {
  SpringPanel* s = panelObject.GetComponent<SpringPanel>();
  if (!s) s = &panelObject.AddComponent<SpringPanel>();
  s->target = position;
  s->strength = strength;
  s->setEnabled(true);
  return *s;
}

void SpringPanel::OnFrame() {
  Transform& t = transform();
  const Vector3 before = t.localPosition();
  Vector3 p = before;
  const bool arrived = StepTowards(p, target, strength, FrameTime(true));
  t.setLocalPosition(p);
  if (!panel_) panel_.reset(GetComponent<Panel>());
  if (Panel* panel = panel_.get()) {
    const Vector2 offset = panel->clipOffset();
    panel->setClipOffset({offset.x - (p.x - before.x), offset.y - (p.y - before.y)});
  }
  if (!scrollView_) scrollView_.reset(GetComponent<ScrollView>());
  if (ScrollView* view = scrollView_.get()) view->UpdateScrollbars(false);
  if (arrived) Arrive(*this, gCurrentPanel);
}

}  // namespace engine::ui
